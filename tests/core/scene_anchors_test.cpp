/*
 * Builds a JSON scene from the anchor names, then checks that the accessors it calls find the
 * object of exactly their name, or give null once that object is renamed. The last test needs no
 * scene: it ties animation names to their indexes, because a reordered list would make code that
 * reads by number play the wrong state.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/Model/Strings/AnimNames.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "harness/CoreTestFixture.h"

namespace {

using Model::Strings::SceneTransforms;

class SceneAnchorsTest : public vexmoor::test::CoreTestFixture {
protected:
    // A scene with one object for each anchor name, optionally renamed.
    void BuildScene(const std::string& rename = "", const std::string& to = "") {
        std::string objects;
        for (auto name : SceneTransforms::Names()) {
            std::string n(name);
            if (n == rename) n = to;
            // The comma goes in front of each object but the first, so the list stays valid JSON.
            // Names are pasted in unescaped.
            objects += (objects.empty() ? "" : ",") + std::string("{\"name\": \"") + n + "\"}";
        }
        LoadScene("{\"objects\": [" + objects + "]}");
    }
};

TEST_F(SceneAnchorsTest, AnchorsAreFoundByExactName) {
    ASSERT_EQ(SceneTransforms::Names().size(), 36u);
    BuildScene();
    // Stops the test here on null, since the next line dereferences the result.
    ASSERT_NE(SceneTransforms::GAME(), nullptr);
    EXPECT_EQ(SceneTransforms::GAME()->gameObject().name(), "Game");
    EXPECT_EQ(SceneTransforms::BUILDINGS()->gameObject().name(), "Building");
    EXPECT_EQ(SceneTransforms::VEGETATIONDECALMAP()->gameObject().name(), "Vegetationmap");
    EXPECT_EQ(SceneTransforms::FXCONTAINER()->gameObject().name(), "FX");
    EXPECT_EQ(SceneTransforms::GARBAGE()->gameObject().name(), "Garbage");
    // The corner list stays empty until the start-up fills it.
    EXPECT_TRUE(SceneTransforms::CORNERS.empty());
}

TEST_F(SceneAnchorsTest, ARenamedObjectBreaksItsAnchorOnly) {
    BuildScene("Building", "Buildings");
    // Drops what was logged during loading, so the count below covers the two lookups only.
    engine::Debug::ClearEntries();
    EXPECT_EQ(SceneTransforms::BUILDINGS(), nullptr);
    // Asked a second time on purpose: two misses must leave one log entry.
    EXPECT_EQ(SceneTransforms::BUILDINGS(), nullptr);
    EXPECT_EQ(LogCount("SceneTransforms: NO SCENE OBJECT NAMED Building"), 1);
    EXPECT_NE(SceneTransforms::ENEMIES(), nullptr);
}

TEST_F(SceneAnchorsTest, AnimationStatesReadByPosition) {
    // The energy web plays 0 and 1, the range display 2 and 3.
    EXPECT_EQ(Model::Strings::AnimNames::ByIndex(0), "Tilemap_Active_Animation");
    EXPECT_EQ(Model::Strings::AnimNames::ByIndex(1), "Tilemap_Passive_Animation");
    EXPECT_EQ(Model::Strings::AnimNames::ByIndex(2), "Turret_Range_Display_Animation_Active");
    EXPECT_EQ(Model::Strings::AnimNames::ByIndex(3), "Turret_Range_Display_Animation_Passive");
    EXPECT_EQ(Model::Strings::AnimNames::ByIndex(16), "Exobubble_Vanish_Animation");
    // One past the last name checked above gives an empty name rather than a failure.
    EXPECT_EQ(Model::Strings::AnimNames::ByIndex(17), "");
}

}  // namespace
