/*
 * Loads the effects showcase scene and drives it through a static module index, the space key and
 * scene changes, then checks which effect set is active and which title is shown. The index is
 * static and outlives a world, so the fixture sets it to 0 before and after each test. After
 * changing it, the tests run a frame before they look at the sets.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/Tool/LoadScene.h"
#include "core/Tool/NotYetActive.h"
#include "core/Tool/QuantityControllerScript.h"
#include "engine/Assets.h"
#include "engine/TextLabel.h"
#include "harness/Harness.h"

namespace {

class ShowcaseTest : public vexmoor::test::Harness {
protected:
    ShowcaseTest() { QuantityControllerScript::activeModule = 0; }
    ~ShowcaseTest() override { QuantityControllerScript::activeModule = 0; }

    void LoadShowcase() {
        auto text = engine::Assets::ReadText("Scenes/effects_showcase.json");
        ASSERT_TRUE(text.has_value());
        LoadScene(*text, "Scenes/effects_showcase.json");
        // One frame after loading, the first set and its title are expected to be in place.
        Step();
    }
    // Hidden sets are not found by name in the world, so look below their parent.
    bool Shown(const char* name) {
        engine::Transform* set = world().Find("Showcase")->transform().Find(name);
        // A set that isn't found counts as not shown, the same as an inactive one.
        return set && set->gameObject().activeSelf();
    }
    std::string Title() { return world().Find("CurParticleText")->GetComponent<engine::TextLabel>()->text(); }
};

TEST_F(ShowcaseTest, TheSpaceKeyStepsThroughTheSetsAndWrapsAround) {
    LoadShowcase();
    EXPECT_TRUE(Errors().empty());
    EXPECT_TRUE(Shown("Sparks"));
    EXPECT_FALSE(Shown("Smoke"));
    EXPECT_EQ(Title(), "Sparks");

    // Index 2 is the last set, so the key press below has to go from 2 back to 0.
    QuantityControllerScript::activeModule = 2;
    Step();
    EXPECT_TRUE(Shown("Embers"));
    EXPECT_FALSE(Shown("Sparks"));
    PressKey(engine::KeyCode::Space);
    Step();
    EXPECT_EQ(QuantityControllerScript::activeModule, 0);
    EXPECT_TRUE(Shown("Sparks"));
    EXPECT_FALSE(Shown("Embers"));
    EXPECT_EQ(Title(), "Sparks");

    // The hint is faint outside the start scene.
    auto* hint = world().Find("Hint")->GetComponent<engine::TextLabel>();
    EXPECT_FLOAT_EQ(hint->color.a, 0.1f);
}

TEST_F(ShowcaseTest, AnIndexLeftByALargerShowcaseStartsOver) {
    // Set before loading and past the last index, 2, so the scene must fall back to set 0 on its
    // own.
    QuantityControllerScript::activeModule = 7;
    LoadShowcase();
    EXPECT_TRUE(Shown("Sparks"));
    EXPECT_EQ(Title(), "Sparks");
}

TEST_F(ShowcaseTest, LoadLevelStartsTheNextShowcaseAtItsFirstSet) {
    LoadShowcase();
    QuantityControllerScript::activeModule = 1;
    auto* loader = Create("Button")->AddComponent<::LoadScene>();
    loader->targetScene = "no_such_showcase";
    loader->LoadLevel();
    EXPECT_TRUE(Logged("LoadScene: NO SCENE NAMED no_such_showcase"));
    EXPECT_NE(world().Find("Showcase"), nullptr) << "the running scene stays";

    loader = Create("Button")->AddComponent<::LoadScene>();
    loader->targetScene = "effects_showcase";
    // Set to 1 again, so that the 0 expected below can only come from this call.
    QuantityControllerScript::activeModule = 1;
    loader->LoadLevel();
    // Checked before the frame is run: the index is already reset when LoadLevel returns, and the
    // new scene starts from it.
    EXPECT_EQ(QuantityControllerScript::activeModule, 0);
    Step();
    EXPECT_EQ(world().FindObjectsOfType<QuantityControllerScript>().size(), 1u) << "the old scene is gone";
    EXPECT_EQ(world().Find("Button"), nullptr);
    EXPECT_TRUE(Shown("Sparks"));
    EXPECT_EQ(::LoadScene::LoadedSceneName(), "effects_showcase");
}

}  // namespace
