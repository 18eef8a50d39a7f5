/*
 * Drives the mission flow by raising events and reads the outcome from static model state and from
 * the fixture's record of raises. One fixture loads the whole scene to test start-up, the other
 * loads just the game controller. A typical test prepares the static models, raises a start event,
 * advances simulated time and then checks counts, order or mission fields. The static state and
 * the record outlast a single case, so loops that count raises clear the record first and set
 * again the values they depend on.
 */
#include <memory>

#include "harness/CoreTestFixture.h"
#include "core/Controller/GameController.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/ConstructionModel.h"
#include "core/Model/Basic/GameConfigModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Data/NewGameData.h"
#include "core/Model/Event/EnergyEvent.h"
#include "core/Model/Event/GameEvent.h"
#include "core/Model/Event/MenuEvent.h"
#include "core/Model/Event/MissionEvent.h"
#include "core/Model/Event/SkirmishEvent.h"
#include "core/Model/Event/WaveEvent.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/CanvasGroup.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Time.h"

namespace {

using namespace Model::Basic;
using namespace Model::Event;
using Model::Enum::BuildingType;
using Model::Enum::MissionType;
using Model::Enum::ResourceType;
using vexmoor::test::CoreTestFixture;

// Sets nothing but the type. Several tests rely on the remaining defaults, such as a time to
// survive of 0.
std::shared_ptr<MissionModel> MakeMission(MissionType type) {
    auto m = std::make_shared<MissionModel>();
    m->missionType = type;
    return m;
}

void PlaceHeadquarters() {
    auto hq = std::make_shared<BuildingModel>();
    hq->buildingType = BuildingType::HEADQUARTERS;
    ConstructionModel::constructedBuildings.push_back(hq);
}

// Start-up through the real scene.
class StartUpTest : public CoreTestFixture {};

// Follows the chain from the first-start check to the running tutorial by the positions of the
// recorded raises.
TEST_F(StartUpTest, AFirstStartOpensTheTutorialMission) {
    LoadGameScene();
    Step();
    EXPECT_TRUE(GameConfigModel::FIRSTSTART);
    // The fallback of 1 makes a missing entry fail as well: only a stored 0 passes.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("FIRST_START", 1), 0);
    // Only the settings menu's switches, loaded when it is enabled, come before the check.
    const int check = IndexOf("SavegameEvent.CHECK_FIRST_START");
    // IndexOf gives -1 for an event that was not raised. The loop below would then run zero times
    // and pass without checking a thing, hence the ASSERT.
    ASSERT_GE(check, 0);
    for (int i = 0; i < check; ++i) {
        const std::string& e = raises()[static_cast<std::size_t>(i)].event;
        EXPECT_TRUE(e.rfind("SavegameEvent.", 0) == 0 || e == "SettingsEvent.MUSIC_CHANGED") << e;
    }
    const int first = IndexOf("SavegameEvent.FIRST_START");
    const int selected = IndexOf("MissionEvent.MISSION_SELECTED");
    const int started = IndexOf("MissionEvent.MISSION_STARTED");
    const int gameNew = IndexOf("GameEvent.GAME_NEW");
    const int gameStarted = IndexOf("GameEvent.GAME_STARTED");
    // As check is at least 0 and a missing event gives -1, this strict chain also proves that all
    // six events were raised.
    EXPECT_TRUE(check < first && first < selected && selected < started && started < gameNew && gameNew < gameStarted);
    EXPECT_EQ(CountOf("MenuEvent.MENU_MAIN"), 0);
    EXPECT_EQ(CountOf("SavegameEvent.LOAD_GAME"), 0);
    EXPECT_EQ(CountOf("AdEvents.SHOW_REGULAR"), 0);
    EXPECT_EQ(raises()[static_cast<std::size_t>(started)].args[0]["missionType"], "TUTORIAL");
    ASSERT_TRUE(GamePlayModel::MISSION);
    EXPECT_EQ(GamePlayModel::MISSION->missionType, MissionType::TUTORIAL);
    EXPECT_EQ(Model::Strings::SceneTransforms::CORNERS.size(), 4u);
}

TEST_F(StartUpTest, ALaterStartLoadsTheProgressAndOpensTheMainMenu) {
    // Has to be stored before the scene loads, because the start-up reads it to choose between the
    // tutorial and the menu.
    engine::PlayerPrefs::SetInt("FIRST_START", 0);
    LoadGameScene();
    Step();
    EXPECT_FALSE(GameConfigModel::FIRSTSTART);
    EXPECT_LT(IndexOf("SavegameEvent.LOAD_GAME"), IndexOf("MenuEvent.MENU_MAIN"));
    EXPECT_EQ(CountOf("SavegameEvent.FIRST_START"), 0);
    EXPECT_EQ(CountOf("MissionEvent.MISSION_SELECTED"), 0);
    ASSERT_TRUE(GamePlayModel::MISSION);
    // The menu backdrop's build turns the idle mission into the main-menu mission.
    EXPECT_EQ(GamePlayModel::MISSION->missionType, MissionType::MAIN_MENU);
}

TEST_F(StartUpTest, QuittingSavesTheProgress) {
    engine::PlayerPrefs::SetInt("FIRST_START", 0);
    LoadGameScene();
    Step();
    world().ApplicationQuit();
    // The record covers the whole test, so a count of 1 also shows that the start-up itself saved
    // nothing.
    EXPECT_EQ(CountOf("SavegameEvent.SAVE_GAME"), 1);
}

// The game controller alone: missions are started by raising their start event.
class GameFlowTest : public CoreTestFixture {
protected:
    // The one step lets the controller get through its first frame before a test raises anything.
    void SetUp() override {
        LoadControllers({"GameController"});
        Step();
    }
    void Start(const std::shared_ptr<MissionModel>& m) { MissionEvent::MISSION_STARTED.Raise(m); }
};

// Level 1 expects no ad at all, index -1. For levels 2 and 3 the request must be the very next
// raise after GAME_STARTED, with nothing in between.
TEST_F(GameFlowTest, TheInterstitialIsAskedForFromMissionLevelTwoRightAfterTheStart) {
    for (int level : {1, 2, 3}) {
        SCOPED_TRACE(level);
        ClearRaises();
        GamePlayModel::MISSIONLEVEL = level;
        Start(MakeMission(MissionType::SURVIVE_ALL_WAVES));
        const int ad = IndexOf("AdEvents.SHOW_REGULAR");
        if (level == 1) {
            EXPECT_EQ(ad, -1);
        } else {
            EXPECT_EQ(ad, IndexOf("GameEvent.GAME_STARTED") + 1);
        }
    }
}

// The drawn seed is the draw times 10000: 0.25 gives 2500, and a draw of 1 gives 10000, so the
// upper end is included. A loaded mission keeps the stored 1234. ApplyMission is called directly,
// so no event or routine takes part.
TEST_F(GameFlowTest, TheSeedIsTheStoredMapSeedForALoadedMissionElseADraw) {
    struct Case {
        bool wasLoaded;
        float draw;
        int seed;
    };
    for (const Case& c : {Case{true, 0.9f, 1234}, Case{false, 0.5f, 5000}, Case{false, 1.f, 10000}, Case{false, 0.f, 0},
                          Case{false, 0.25f, 2500}}) {
        GamePlayModel::MAPSEED = 1234;
        engine::Random::ClearScript();
        if (!c.wasLoaded) ScriptRandom({c.draw});
        const auto draws = engine::Random::DrawCount();
        MissionModel m;
        m.wasLoaded = c.wasLoaded;
        Model::Data::NewGameData data;
        Controller::GameController::ApplyMission(m, data);
        EXPECT_EQ(data.seed, c.seed) << c.wasLoaded << " " << c.draw;
        // A loaded mission must not draw at all: an extra draw would shift every later value of
        // the random sequence.
        EXPECT_EQ(engine::Random::DrawCount() - draws, c.wasLoaded ? 0u : 1u);
        EXPECT_TRUE(data.useLandscapeFromSO);
    }
}

// What is left to gain is the amount minus the starting stock, 500 - 200 = 300, while the energy
// and the time start at their full 40 and 90.
TEST_F(GameFlowTest, TheMissionCountersAreSetAtTheStart) {
    auto m = MakeMission(MissionType::GAIN_RESOURCE_AMOUNT);
    m->resourceToGain = ResourceType::MATERIALS;
    m->resourceAmount = 500;
    m->startMaterials = 200;
    m->energyAmount = 40;
    m->timeToSurvive = 90;
    Start(m);
    // Compares pointers: the controller works on the caller's own object, which is why the fields
    // can be read through m.
    EXPECT_EQ(GamePlayModel::MISSION, m);
    EXPECT_EQ(m->resourceAmountLeft, 300);
    EXPECT_EQ(m->energyAmountLeft, 40);
    EXPECT_EQ(m->timeToSurviveLeft, 90);
    EXPECT_TRUE(Logged("GameController::ApplyMission resourceamount 500 / startresource: 200 / left300"));
    ASSERT_EQ(CountOf("GameEvent.GAME_NEW"), 1);
}

TEST_F(GameFlowTest, TheFirstCheckComesFiveSecondsAfterTheStart) {
    Start(MakeMission(MissionType::SURVIVE_ALL_WAVES));  // no headquarters: the check fails
    // The two steps add up to 5.1 s and enclose the check at 5 s from both sides.
    StepSeconds(4.9f);
    EXPECT_EQ(CountOf("MissionEvent.MISSION_FAILED"), 0);
    StepSeconds(0.2f);
    EXPECT_EQ(CountOf("MissionEvent.MISSION_FAILED"), 1);
    EXPECT_NEAR(raises()[static_cast<std::size_t>(IndexOf("MissionEvent.MISSION_FAILED"))].time, 5.f, 0.02f);
    // The failure stopped the routines: no second check follows.
    StepSeconds(6.f);
    EXPECT_EQ(CountOf("MissionEvent.MISSION_FAILED"), 1);
}

// With 0 s to survive, the SURVIVE_TIME case is won and lost in the same check, and only the
// failure may be reported. The SKIRMISH case shows that the failure event depends on the type.
TEST_F(GameFlowTest, AFailureSuppressesTheCompletionOfThatPass) {
    struct Case {
        MissionType type;
        const char* failure;
    };
    for (const Case& c : {Case{MissionType::SURVIVE_TIME, "MissionEvent.MISSION_FAILED"},
                          Case{MissionType::SKIRMISH, "SkirmishEvent.SKIRMISH_FAILED"}}) {
        ClearRaises();
        auto m = MakeMission(c.type);  // a survive-time mission of 0 s is won at the first check
        Start(m);
        StepSeconds(5.1f);
        EXPECT_EQ(CountOf(c.failure), 1) << c.failure;
        EXPECT_EQ(CountOf("MissionEvent.MISSION_COMPLETE"), 0) << c.failure;
    }
}

TEST_F(GameFlowTest, AWonMissionCompletesAtTheCheck) {
    PlaceHeadquarters();
    auto m = MakeMission(MissionType::SURVIVE_TIME);
    // The 3 s are over before the check at 5 s, so stepping 5.1 s is enough to see the completion.
    m->timeToSurvive = 3;
    Start(m);
    StepSeconds(5.1f);
    EXPECT_EQ(CountOf("MissionEvent.MISSION_FAILED"), 0);
    EXPECT_EQ(CountOf("MissionEvent.MISSION_COMPLETE"), 1);
}

// 1.05 s give one tick. The 10 s under pause add none and don't reach the five-second check
// either. The 2 s afterwards bring the time to 3, while the time left goes from 2 to 1 and then
// stays at 0 instead of becoming -1.
TEST_F(GameFlowTest, TheTimersStandStillWhilePaused) {
    PlaceHeadquarters();
    auto m = MakeMission(MissionType::SURVIVE_ALL_WAVES);
    m->timeToSurvive = 2;
    Start(m);
    StepSeconds(1.05f);
    EXPECT_EQ(GamePlayModel::MISSIONTIME, 1);
    EXPECT_EQ(m->timeToSurviveLeft, 1);
    GameEvent::PAUSE.Raise();
    EXPECT_EQ(engine::Time::timeScale, 0.f);
    StepSeconds(10.f);
    EXPECT_EQ(GamePlayModel::MISSIONTIME, 1);
    EXPECT_EQ(CountOf("MissionEvent.MISSION_COMPLETE") + CountOf("MissionEvent.MISSION_FAILED"), 0);
    GameEvent::UNPAUSE.Raise();
    StepSeconds(2.f);
    EXPECT_EQ(GamePlayModel::MISSIONTIME, 3);
    EXPECT_EQ(m->timeToSurviveLeft, 0) << "the time left stops at 0";
}

// The second start comes at 2.5 s and resets the count. A surviving old timer would tick at 0.5,
// 1.5 and 2.5 s of the new mission and make it 6 instead of 3.
TEST_F(GameFlowTest, AMissionStartedWithoutARestartEndsTheOldMissionsRoutines) {
    PlaceHeadquarters();
    Start(MakeMission(MissionType::SURVIVE_ALL_WAVES));
    StepSeconds(2.5f);
    Start(MakeMission(MissionType::SURVIVE_ALL_WAVES));
    StepSeconds(3.05f);
    EXPECT_EQ(GamePlayModel::MISSIONTIME, 3) << "one timer counts the new mission";
}

TEST_F(GameFlowTest, EnergyChangesCountAgainstTheMissionsEnergyAmount) {
    struct Case {
        int value;
        int left;
    };
    auto m = MakeMission(MissionType::GAIN_ENERGY_AMOUNT);
    m->energyAmount = 100;
    Start(m);
    // The last value exceeds the 100 asked for, yet the rest stays at 0 and doesn't go negative.
    for (const Case& c : {Case{30, 70}, Case{100, 0}, Case{120, 0}}) {
        EnergyEvent::ENERGY_CHANGED.Raise(c.value);
        EXPECT_EQ(m->energyAmountLeft, c.left) << c.value;
    }
    auto menu = MakeMission(MissionType::MAIN_MENU);
    menu->energyAmount = 100;
    menu->energyAmountLeft = 55;
    // Assigned directly, since a start would set the amount left anew and overwrite the 55 that
    // must stay untouched.
    GamePlayModel::MISSION = menu;
    EnergyEvent::ENERGY_CHANGED.Raise(10);
    EXPECT_EQ(menu->energyAmountLeft, 55);
}

// Identity is what counts here: even a mission that already has the type NONE is replaced by a new
// object.
TEST_F(GameFlowTest, TheMainMenuKeepsTheMenuMissionAndReplacesAnyOther) {
    for (MissionType type : {MissionType::MAIN_MENU, MissionType::SURVIVE_TIME, MissionType::NONE}) {
        auto m = MakeMission(type);
        GamePlayModel::MISSION = m;
        MenuEvent::MENU_MAIN.Raise();
        ASSERT_TRUE(GamePlayModel::MISSION);
        if (type == MissionType::MAIN_MENU) {
            EXPECT_EQ(GamePlayModel::MISSION, m);
        } else {
            EXPECT_NE(GamePlayModel::MISSION, m);
            EXPECT_EQ(GamePlayModel::MISSION->missionType, MissionType::NONE);
        }
    }
    GamePlayModel::MISSION = nullptr;
    MenuEvent::MENU_MAIN.Raise();
    ASSERT_TRUE(GamePlayModel::MISSION) << "the start-up's missing mission becomes an idle one";
}

TEST_F(GameFlowTest, TheMainMenuStopsTheRunningMissionsRoutines) {
    PlaceHeadquarters();
    Start(MakeMission(MissionType::SURVIVE_TIME));
    MenuEvent::MENU_MAIN.Raise();
    // Six seconds pass the first check, at which this 0 s mission would otherwise end.
    StepSeconds(6.f);
    EXPECT_EQ(GamePlayModel::MISSIONTIME, 0);
    EXPECT_EQ(CountOf("MissionEvent.MISSION_COMPLETE"), 0);
}

TEST_F(GameFlowTest, TheEndOfTheWavesCompletesSomeMissionTypes) {
    struct Case {
        MissionType type;
        bool completes;
    };
    for (const Case& c : {Case{MissionType::TUTORIAL, true}, Case{MissionType::SURVIVE_ALL_WAVES, true},
                          Case{MissionType::SURVIVE_TIME, true}, Case{MissionType::GAIN_RESOURCE_AMOUNT, true},
                          Case{MissionType::PROTECT_BUILDING, true}, Case{MissionType::SAVE_THE_WRECK, true},
                          Case{MissionType::BUILD_CERTAIN_BUILDING, false}, Case{MissionType::DESTROY_ALL_PORTALS, false},
                          Case{MissionType::SKIRMISH, false}}) {
        ClearRaises();
        GamePlayModel::MISSION = MakeMission(c.type);
        // Any value but 0 would do: it proves that the time is reset even for the types that don't
        // complete.
        GamePlayModel::MISSIONTIME = 42;
        WaveEvent::END_OF_WAVES.Raise();
        EXPECT_EQ(GamePlayModel::MISSIONTIME, 0);
        EXPECT_EQ(CountOf("MissionEvent.MISSION_COMPLETE"), c.completes ? 1 : 0) << Model::Enum::ToName(c.type);
    }
}

// The controller answers the skirmish event just as it answers a mission start, with the same
// mission object and one GAME_STARTED.
TEST_F(GameFlowTest, ASkirmishStartIsAMissionStart) {
    auto m = MakeMission(MissionType::SKIRMISH);
    SkirmishEvent::SKIRMISH_STARTED.Raise(m);
    EXPECT_EQ(GamePlayModel::MISSION, m);
    EXPECT_EQ(CountOf("GameEvent.GAME_STARTED"), 1);
}

TEST_F(GameFlowTest, TheBuildingInFocusIsAssignedOnceItStands) {
    PlaceHeadquarters();
    auto m = MakeMission(MissionType::PROTECT_BUILDING);
    m->buildingInFocus = BuildingType::RADAR_STATION;
    Start(m);
    EXPECT_TRUE(ConstructionModel::constructedBuildings.empty()) << "the registry starts anew";
    Step(3);
    EXPECT_EQ(m->assignedBuildingInFocus, nullptr);
    auto radar = std::make_shared<BuildingModel>();
    radar->buildingType = BuildingType::RADAR_STATION;
    // Added after the start, because the start has emptied the registry. The three steps before it
    // show that the search goes on while the building is missing.
    ConstructionModel::constructedBuildings.push_back(radar);
    Step();
    EXPECT_EQ(m->assignedBuildingInFocus, radar);
}

TEST_F(GameFlowTest, TheHarvestCountWaitsForTheHiddenLoadingScreen) {
    auto* group = Create("Loading_Screen")->AddComponent<engine::CanvasGroup>();
    // Half transparent still counts as showing; the count begins once alpha is 0.
    group->alpha = 0.5f;
    auto m = MakeMission(MissionType::HARVEST_ALL_EXOGAS);
    // A marker value: as long as it stays 99, no count has been made. The test creates no exogas,
    // so the real count is 0.
    m->resourceAmount = 99;
    m->resourceAmountLeft = 99;
    Start(m);
    StepSeconds(3.f);
    EXPECT_EQ(m->resourceAmount, 99) << "no count while the loading screen shows";
    group->alpha = 0.f;
    StepSeconds(1.1f);
    EXPECT_EQ(m->resourceAmount, 0) << "counted 1 s after the screen was hidden";
}

}  // namespace
