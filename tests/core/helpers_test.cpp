/*
 * Runs the string, transform, enum and list helpers on small hand-made inputs and compares the
 * results with literal values, then does the same for the static game state. The helper tests
 * build what they need on the spot through the harness: objects, a scripted random sequence, a log
 * to search. The game state lives in statics that outlast a test, so its fixture resets them on
 * both sides of each test. There the path under test is from the statics through Instance() to a
 * snapshot, and from a loaded model back through AssignSimple.
 */
#include <climits>
#include <memory>
#include <string>

#include "core/Extension/StringExtension.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Enum/BuildingType.h"
#include "core/Model/Enum/DestFXType.h"
#include "core/Model/Enum/FeatureType.h"
#include "core/Model/Enum/MissionType.h"
#include "core/Model/Enum/TurretType.h"
#include "harness/Harness.h"

namespace {

using Extension::StringExtension;
using Extension::VexmoorExtension;
using Model::Basic::GamePlayModel;
using namespace Model::Enum;

class HelpersTest : public vexmoor::test::Harness {};

TEST_F(HelpersTest, FindDeepChildTriesDirectChildrenFirstThenEachSubtreeInOrder) {
    // The tree is Root with First, Second and Target below it, First/Inner/Target, and
    // Second/Inner2/Deep. The direct Target is created last on purpose: a plain depth-first walk
    // would reach the one under First/Inner before it.
    auto* root = Create("Root");
    auto* first = Create("First", &root->transform());
    auto* deep = Create("Target", &Create("Inner", &first->transform())->transform());
    auto* second = Create("Second", &root->transform());
    auto* onlyDeep = Create("Deep", &Create("Inner2", &second->transform())->transform());
    auto* direct = Create("Target", &root->transform());
    EXPECT_EQ(VexmoorExtension::FindDeepChild(&root->transform(), "Target"), &direct->transform());
    EXPECT_EQ(VexmoorExtension::FindDeepChild(&first->transform(), "Target"), &deep->transform());
    EXPECT_EQ(VexmoorExtension::FindDeepChild(&root->transform(), "Deep"), &onlyDeep->transform());
    // A name with a slash is a path from the starting transform, so the result is Inner2, the
    // parent of Deep.
    EXPECT_EQ(VexmoorExtension::FindDeepChild(&root->transform(), "Second/Inner2"), onlyDeep->transform().parent());
    EXPECT_EQ(VexmoorExtension::FindDeepChild(&root->transform(), "Missing"), nullptr);
}

TEST_F(HelpersTest, ToTimeWritesMinutesAndSecondsWithTheirColour) {
    const engine::Color white(1, 1, 1, 1), yellow(1, 0.922f, 0.016f, 1), red(1, 0, 0, 1);
    struct Case {
        int seconds;
        const char* text;
        engine::Color color;
    };
    // Minutes are padded to two digits but not cut to them: 6000 / 60 gives 100, written in full.
    // The colour cases fix 9 as red, 45 and 59 as yellow, and 60 upwards as white.
    for (const Case& c : {Case{59, "00:59", yellow}, Case{45, "00:45", yellow}, Case{9, "00:09", red}, Case{60, "01:00", white},
                          Case{75, "01:15", white}, Case{600, "10:00", white}, Case{6000, "100:00", white}}) {
        EXPECT_EQ(VexmoorExtension::ToTime(c.seconds), c.text);
        EXPECT_EQ(VexmoorExtension::ToTimeColor(c.seconds), c.color) << c.seconds;
    }
}

// Minutes round down and the seconds keep their sign; the extremes of int must neither overflow
// nor lose digits.
TEST_F(HelpersTest, ToTimeOfNegativeAndExtremeValuesIsWellDefined) {
    const engine::Color white(1, 1, 1, 1), red(1, 0, 0, 1);
    struct Case {
        int seconds;
        const char* text;
        engine::Color color;
    };
    // Minutes are floored while seconds are the C++ remainder, which takes the sign of the
    // dividend. For -61 the floor of -61/60 is -2 and the remainder -1, hence "-02:-01"; -60
    // divides evenly and gives "-01:00". INT_MIN is -2147483648, which leaves -8 and floors to
    // -35791395. Zero is still red, but the negative values are white.
    for (const Case& c : {Case{0, "00:00", red}, Case{-1, "-01:-01", white}, Case{-59, "-01:-59", white},
                          Case{-60, "-01:00", white}, Case{-61, "-02:-01", white},
                          Case{INT_MAX, "35791394:07", white}, Case{INT_MIN, "-35791395:-08", white},
                          Case{INT_MIN + 1, "-35791395:-07", white}}) {
        EXPECT_EQ(VexmoorExtension::ToTime(c.seconds), c.text) << c.seconds;
        EXPECT_EQ(VexmoorExtension::ToTimeColor(c.seconds), c.color) << c.seconds;
    }
}

TEST_F(HelpersTest, VectorEqualsXYOnlyComparesRoundedXAndY) {
    // Halves round to the even neighbour, so 2.5 becomes 2 and matches 2.4; the z values 9 and -3
    // play no part.
    EXPECT_TRUE(VexmoorExtension::VectorEqualsXYOnly({2.5f, 0.4f, 9.f}, {2.4f, 0.f, -3.f}, 0));
    EXPECT_FALSE(VexmoorExtension::VectorEqualsXYOnly({3.5f, 0.f, 0.f}, {2.6f, 0.f, 0.f}, 0));  // 4 against 3
    // The last argument is the largest difference still accepted, inclusive: 4 against 3 differs
    // by 1 and passes.
    EXPECT_TRUE(VexmoorExtension::VectorEqualsXYOnly({3.5f, 0.f, 0.f}, {2.6f, 0.f, 0.f}, 1));
    EXPECT_EQ(VexmoorExtension::RoundToInt({2.5f, 3.5f, -0.5f}), engine::Vector3Int(2, 4, 0));
}

TEST_F(HelpersTest, RandomSignTakesOneDrawAndGivesTheValueOrItsNegation) {
    // A draw below 0.5 gives the negation and one from 0.5 up the value itself, so 0.49 turns 3
    // into -3 and 0.5 leaves it. The int and the float form share this rule.
    ScriptRandom({0.49f, 0.5f, 0.f, 1.f});
    EXPECT_EQ(VexmoorExtension::GetRandomPosNeg(3), -3);
    EXPECT_EQ(VexmoorExtension::GetRandomPosNeg(3), 3);
    EXPECT_EQ(VexmoorExtension::GetRandomPosNeg(1.5f), -1.5f);
    EXPECT_EQ(VexmoorExtension::GetRandomPosNeg(1.5f), 1.5f);
    // Four calls have used up four scripted values, which proves one draw per call; a second draw
    // would shift the results of later random calls.
    EXPECT_EQ(engine::Random::ScriptRemaining(), 0u);
}

TEST_F(HelpersTest, ToEnumIgnoresCaseAndLogsAnUnknownName) {
    EXPECT_EQ(VexmoorExtension::ToEnum<BuildingType>("headquarters"), BuildingType::HEADQUARTERS);
    // The enumerator has a trailing underscore because INFINITY is a macro of the C math header;
    // its text name has none.
    EXPECT_EQ(VexmoorExtension::ToEnum<TurretType>("Infinity"), TurretType::INFINITY_);
    EXPECT_EQ(VexmoorExtension::ToEnum<BuildingType>("castle"), BuildingType::NONE);
    EXPECT_TRUE(Logged("VexmoorExtension:ToEnum castle is no member of BuildingType"));
}

TEST_F(HelpersTest, EnumerationValuesKeepTheirContract) {
    EXPECT_EQ(static_cast<int>(TurretType::ARTILLERY), 0);
    EXPECT_EQ(static_cast<int>(TurretType::FLAK4000), 33);
    // NONE is not 0 here: a zero-initialised TurretType means ARTILLERY, so an unset turret has to
    // be given NONE explicitly.
    EXPECT_EQ(static_cast<int>(TurretType::NONE), 100);
    EXPECT_EQ(static_cast<int>(DestFXType::DESTFX_FLAK), 28);
    EXPECT_EQ(static_cast<int>(DestFXType::NONE), 1000);
    EXPECT_EQ(static_cast<int>(BuildingType::ANY), 11);
    EXPECT_EQ(static_cast<int>(MissionType::NONE), 14);
    EXPECT_EQ(static_cast<int>(FeatureType::LVLUP_TURRET_FLAK4000), 41);
    EXPECT_EQ(ToName(TurretType::INFINITY_), "INFINITY");
}

TEST_F(HelpersTest, CloneCopiesTheListNotItsItems) {
    std::vector<std::shared_ptr<Model::Basic::BuildingModel>> list{std::make_shared<Model::Basic::BuildingModel>()};
    // Growing the copy must leave the source at one entry, while both first entries point to the
    // same model.
    auto copy = VexmoorExtension::Clone(list);
    copy.push_back(nullptr);
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(copy[0], list[0]);
}

TEST_F(HelpersTest, ToSingleLineJoinsLabelledLines) {
    // The colon and blank after a label vanish and the line break becomes one blank.
    EXPECT_EQ(StringExtension::ToSingleLine("Damage: 10\nRange: 4"), "Damage10 Range4");
    EXPECT_TRUE(StringExtension::IsNullOrEmpty(nullptr));
    EXPECT_TRUE(StringExtension::IsNullOrEmpty(std::string()));
}

// The snapshot of the game state.
class GamePlayModelTest : public vexmoor::test::Harness {
protected:
    // Values left by an earlier test would otherwise show up in the expected defaults.
    void SetUp() override { GamePlayModel::ResetStatics(); }
    void TearDown() override { GamePlayModel::ResetStatics(); }
};

TEST_F(GamePlayModelTest, ASnapshotBeforeAnyMissionHoldsTheStaticFirstValues) {
    auto s = GamePlayModel::Instance();
    EXPECT_EQ(s->repairpower, 5) << "the static's value, not the new instance's 10";
    EXPECT_EQ(GamePlayModel().repairpower, 10);
    EXPECT_EQ(s->missionLevel, 1);
    EXPECT_EQ(s->campaignLevel, 1);
    EXPECT_EQ(s->gamephase, GamePhaseType::IDLE);
    EXPECT_EQ(s->currentinventory, ObjectType::NONE);
    EXPECT_EQ(s->selection, nullptr);
    EXPECT_FALSE(s->distraction);
    // The flag is derived from the list when a snapshot is made, so Instance() is called again to
    // see the new entry.
    GamePlayModel::DISTRACTION.push_back(std::make_shared<Model::Basic::BuildingModel>());
    EXPECT_TRUE(GamePlayModel::Instance()->distraction);
}

TEST_F(GamePlayModelTest, AssignSimpleTakesOnlyTheTwoLevels) {
    GamePlayModel loaded;
    loaded.missionLevel = 3;
    loaded.campaignLevel = 2;
    loaded.mapSeed = 77;
    loaded.upgradelevel = 9;
    GamePlayModel::AssignSimple(loaded);
    EXPECT_EQ(GamePlayModel::MISSIONLEVEL, 3);
    EXPECT_EQ(GamePlayModel::CAMPAIGNLEVEL, 2);
    // The loaded 77 and 9 must not arrive; both statics stay at their reset values.
    EXPECT_EQ(GamePlayModel::MAPSEED, 0);
    EXPECT_EQ(GamePlayModel::UPGRADELEVEL, 1);
    GamePlayModel::SetCONSTRUCTIONLEVEL(4);
    EXPECT_EQ(GamePlayModel::CONSTRUCTIONLEVEL(), 4);
    EXPECT_EQ(GamePlayModel::CONSTRUCTIONLEVEL_X, 4);
}

TEST_F(GamePlayModelTest, TheSnapshotTextListsItsFieldsLineByLine) {
    const std::string text = GamePlayModel::Instance()->ToString();
    // Searching backwards from position 0 can match at the very start alone, so this is a test for
    // a prefix.
    EXPECT_EQ(text.rfind("constructionlevel: 1\nupgradelevel: 1\n", 0), 0u);
    // The line breaks on both sides make the match cover a whole line, not part of a longer one.
    EXPECT_NE(text.find("\nrecycling: False\n"), std::string::npos);
    EXPECT_NE(text.find("\nincoming: [0, 0, 0]\n"), std::string::npos);
    EXPECT_NE(text.find("\ngamephase: IDLE\n"), std::string::npos);
    EXPECT_EQ(text.back(), '\n');
}

}  // namespace
