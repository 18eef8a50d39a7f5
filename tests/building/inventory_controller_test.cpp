/*
 * Drives the inventory controller by setting static game levels and raising game events, then
 * checks which buildings, turrets, upgrades and research entries its model lists. Most tests load
 * that controller alone; the last one runs the whole game scene. An event first changes a level in
 * GamePlayModel and requests a scan, and the scan rebuilds the lists at the end of the frame.
 * Tests therefore either call ScanOnce directly or step time before they read the lists. Levels,
 * mission and the registry of constructed buildings are static, so each test sets the ones it
 * relies on.
 */
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "building/Controller/InventoryController.h"
#include "building/Model/InventoryModel.h"
#include "core/Design/TurretSO.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/ConstructionModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Basic/SuperWeaponModel.h"
#include "core/Model/Basic/TurretModel.h"
#include "core/Model/Basic/TurretResearchModel.h"
#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Enum/EnumInfo.h"
#include "core/Model/Event/BattleEvents.h"
#include "core/Model/Event/ConstructionEvent.h"
#include "core/Model/Event/FeatureEvent.h"
#include "core/Model/Event/MissionEvent.h"
#include "core/Model/Event/UpgradeEvent.h"
#include "core/Model/Event/WeaponEvent.h"
#include "harness/CoreTestFixture.h"

namespace {

using Controller::InventoryController;
using Model::Basic::BuildingModel;
using Model::Basic::ConstructionModel;
using Model::Basic::GamePlayModel;
using Model::Basic::MissionModel;
using Model::Basic::TurretModel;
using Model::Basic::UpgradeModel;
using namespace Model::Event;

// Common ground for the tests that run with the one controller loaded. It gives short access to
// the model and turns its lists into name sets, which compare without regard to order.
class InventoryControllerTest : public vexmoor::test::CoreTestFixture {
protected:
    // The controller can be found only after it is loaded and a frame has run. Raises are cleared
    // last, so the counts in a test start at zero and leave out what loading caused.
    void SetUp() override {
        LoadControllers({"InventoryController"});
        Step();
        controller = InventoryController::Find();
        ASSERT_NE(controller, nullptr);
        ConstructionModel::constructedBuildings.clear();
        ClearRaises();
    }
    // The registry is static and would otherwise carry placed buildings into the next test.
    void TearDown() override { ConstructionModel::constructedBuildings.clear(); }

    // Refers to the live model, so each call sees the latest lists. Needs the controller that
    // SetUp found.
    Model::Basic::InventoryModel& inv() { return *controller->inventory; }
    // Lets a requested scan run and its cool-down pass.
    void FinishScan() { StepSeconds(1.2f); }

    // A set hides duplicates, so a test that cares about them must also compare the size of the
    // list itself.
    std::set<std::string> Buildings() {
        std::set<std::string> out;
        for (const auto& b : inv().availableBuildings) out.insert(Model::Enum::ToName(b->buildingType));
        return out;
    }
    std::set<std::string> Turrets() {
        std::set<std::string> out;
        for (const auto& t : inv().availableTurrets) out.insert(Model::Enum::ToName(t->turretType));
        return out;
    }
    std::set<std::string> Upgrades() {
        std::set<std::string> out;
        for (const auto& u : inv().availableUpgrades) out.insert(Model::Enum::ToName(u->upgradeType));
        return out;
    }
    // Registers the new building at once, and it stays registered when a test raises its
    // destruction. Both kinds come back as BuildingModel pointers; the turret is still a
    // TurretModel underneath, which is what the controller can tell them apart by.
    static std::shared_ptr<BuildingModel> Placed(int reach, bool turret = false) {
        std::shared_ptr<BuildingModel> b = turret ? std::make_shared<TurretModel>() : std::make_shared<BuildingModel>();
        b->constructionLevelReach = reach;
        ConstructionModel::constructedBuildings.push_back(b);
        return b;
    }
    // Only builds the model; the caller must store it in GamePlayModel and raise the start event.
    static std::shared_ptr<MissionModel> Mission(int startCon, int startUp, int maxCon, int maxUp) {
        auto m = std::make_shared<MissionModel>();
        m->startConstructionLevel = startCon;
        m->startUpgradeLevel = startUp;
        m->maxConstructionLevel = maxCon;
        m->maxUpgradeLevel = maxUp;
        return m;
    }

    // Looked up in SetUp and not owned here.
    InventoryController* controller = nullptr;
};

// The design data: buildings and turrets by construction level, upgrades by research level.
TEST_F(InventoryControllerTest, ScanListsWhatTheLevelsUnlockInTheDesignData) {
    // The two levels to set, and the complete lists expected for them, so an extra item fails as
    // well as a missing one.
    struct Case {
        int con, up;
        std::set<std::string> buildings, turrets, upgrades;
    };
    const std::set<std::string> level1 = {"HEADQUARTERS", "POWER_PLANT", "COLLECTOR", "RADAR_STATION", "WALL", "WIND_TURBINE"};
    // Unlocks are cumulative: each level starts from the set of the one below and adds to it.
    std::set<std::string> level2 = level1;
    level2.insert({"RECYCLE_STATION", "RESEARCH_LAB"});
    std::set<std::string> level3 = level2;
    level3.insert({"OIL_STATION", "REPAIR_DEPOT"});
    const std::vector<Case> cases = {
        {1, 1, level1, {"MACHINEGUN", "PAK"}, {"HQ_DEFENSE", "HQ_ENERGY", "HQ_RESOURCE"}},
        {2, 2, level2, {"MACHINEGUN", "PAK", "GAU", "FLAK2000", "FLAMETHROWER"},
         {"HQ_DEFENSE", "HQ_ENERGY", "HQ_RESOURCE", "TURRET_DEFENSE", "TURRET_DAMAGE"}},
        {3, 3, level3,
         {"MACHINEGUN", "PAK", "GAU", "FLAK2000", "FLAMETHROWER", "CANNON", "SAMSITE", "ARTILLERY", "ENERGY", "MINE"},
         {"HQ_DEFENSE", "HQ_ENERGY", "HQ_RESOURCE", "TURRET_DEFENSE", "TURRET_DAMAGE", "SWPN_DAMAGE"}},
        // Lowered again: the items that need more go.
        {1, 1, level1, {"MACHINEGUN", "PAK"}, {"HQ_DEFENSE", "HQ_ENERGY", "HQ_RESOURCE"}},
    };
    // Upgrades are rescanned only while this is set; without it the upgrade list would not follow
    // the levels.
    GamePlayModel::RESEARCHING = true;
    // All cases share one inventory and their order matters: the last one finds the lists filled
    // for level 3 and must shrink them.
    for (const auto& c : cases) {
        SCOPED_TRACE("levels " + std::to_string(c.con) + "/" + std::to_string(c.up));
        GamePlayModel::SetCONSTRUCTIONLEVEL(c.con);
        GamePlayModel::UPGRADELEVEL = c.up;
        // Scans immediately, without the wait for the end of the frame or the cool-down that a
        // request goes through.
        inv().ScanOnce();
        EXPECT_EQ(Buildings(), c.buildings);
        EXPECT_EQ(Turrets(), c.turrets);
        EXPECT_EQ(Upgrades(), c.upgrades);
        // Catches an item listed twice, which the name sets above would swallow.
        EXPECT_EQ(inv().availableBuildings.size(), c.buildings.size());
        EXPECT_EQ(inv().availableTurrets.size(), c.turrets.size());
    }
    // Every listed upgrade carries its command.
    for (const auto& u : inv().availableUpgrades) EXPECT_NE(u->view, nullptr);
}

TEST_F(InventoryControllerTest, ListedItemsKeepTheirModelAndUpgradesWaitForResearch) {
    GamePlayModel::SetCONSTRUCTIONLEVEL(1);
    GamePlayModel::UPGRADELEVEL = 2;
    GamePlayModel::RESEARCHING = true;
    inv().ScanOnce();
    auto firstBuilding = inv().availableBuildings.front();
    // A copy of the list holding the same pointers, so the later comparison demands the same
    // objects in the same order.
    auto upgrades = inv().availableUpgrades;
    firstBuilding->constComplete = true;  // state the HUD keeps in the model
    inv().ScanOnce();
    // Compares pointers: a second scan has to keep the listed object and not swap in a fresh one,
    // or the flag set above would be lost.
    EXPECT_EQ(inv().availableBuildings.front(), firstBuilding);
    EXPECT_TRUE(inv().availableBuildings.front()->constComplete);

    // Without a powered research building the list stays exactly as it is, also when the level falls.
    GamePlayModel::RESEARCHING = false;
    // With research on, falling from 2 would remove upgrades such as TURRET_DAMAGE, so an
    // unchanged list shows that the scan left it alone.
    GamePlayModel::UPGRADELEVEL = 0;
    inv().ScanOnce();
    EXPECT_EQ(inv().availableUpgrades, upgrades);
}

TEST_F(InventoryControllerTest, ConstructionLevelRulesRaiseCapAndForce) {
    // Current level, maximum and the level reported by the event, then the level and the number of
    // messages expected afterwards. A message goes with each actual change, including a forced
    // drop.
    struct Case {
        int level, max, reached;
        bool forced;
        int expected, toasts;
    };
    const std::vector<Case> cases = {
        {4, 10, 12, false, 10, 1},  // capped at the maximum
        {10, 10, 10, false, 10, 0},  // nothing to raise
        {4, 10, 6, false, 6, 1},
        {5, 10, 3, false, 5, 0},  // never lowered unforced
        {4, 10, 12, true, 12, 1},  // forced goes above the maximum
        {5, 10, 1, true, 1, 1},  // and below the current level
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " -> " + std::to_string(c.reached) + (c.forced ? " forced" : ""));
        GamePlayModel::SetCONSTRUCTIONLEVEL(c.level);
        GamePlayModel::MAXCONSTRUCTIONLEVEL = c.max;
        // A known value to look for in the argument of the upgrade event below.
        GamePlayModel::UPGRADELEVEL = 3;
        ClearRaises();
        ConstructionEvent::CONST_LVL_UPDATED.Raise(c.reached, c.forced);
        EXPECT_EQ(GamePlayModel::CONSTRUCTIONLEVEL(), c.expected);
        EXPECT_EQ(CountOf("MiniMessageEvent.MINIMESSAGE_CAST"), c.toasts);
        // Always: the buildings are told the upgrade level, and a scan is requested.
        const int up = IndexOf("UpgradeEvent.UPGRADE_LVL_UPDATED");
        // Stops here if the event is missing, because the index is used on the next line.
        ASSERT_GE(up, 0);
        EXPECT_EQ(raises()[up].args[0].get<int>(), 3);
        EXPECT_TRUE(inv().checking);
        // Without this wait the request of the next case would fall into the cool-down and be
        // dropped.
        FinishScan();
    }
}

TEST_F(InventoryControllerTest, UpgradeLevelAboveTheMaximumIsIgnoredNotCapped) {
    struct Case {
        int level, max, reached;
        bool forced;
        int expected;
    };
    // Unforced, 7 over a maximum of 5 leaves the level at 3, whereas a construction level would be
    // cut down to its maximum. Exactly 5 is accepted, and a forced raise passes in both
    // directions.
    for (const Case& c : std::vector<Case>{{3, 5, 7, false, 3}, {3, 5, 5, false, 5}, {3, 5, 2, false, 3},
                                           {3, 5, 7, true, 7}, {3, 5, 1, true, 1}}) {
        SCOPED_TRACE(std::to_string(c.reached));
        GamePlayModel::UPGRADELEVEL = c.level;
        GamePlayModel::MAXUPGRADELEVEL = c.max;
        UpgradeEvent::UPGRADE_LVL_UPDATED.Raise(c.reached, c.forced);
        EXPECT_EQ(GamePlayModel::UPGRADELEVEL, c.expected);
    }
}

TEST_F(InventoryControllerTest, DestructionLowersToTheHighestRemainingBuilding) {
    GamePlayModel::SetCONSTRUCTIONLEVEL(5);
    Placed(3);
    // Reaches exactly the current level, so its loss is what could lower it.
    auto top = Placed(5);
    Placed(4, true);
    auto turret = Placed(8, true);

    // A turret changes nothing, whatever it reached.
    BattleEvents::BUILDING_DESTROYED.Raise(std::static_pointer_cast<BuildingModel>(turret));
    EXPECT_EQ(GamePlayModel::CONSTRUCTIONLEVEL(), 5);

    // The fallen building still in the registry does not count; turrets that stay do.
    BattleEvents::BUILDING_DESTROYED.Raise(top);
    EXPECT_EQ(GamePlayModel::CONSTRUCTIONLEVEL(), 5);  // the registered turret reaches 8: not lowered
    // Takes the turrets out, so that only plain buildings decide the next result.
    ConstructionModel::constructedBuildings.clear();
    auto only = Placed(5);
    Placed(3);
    // The fallen building is still registered with 5; counting it would keep the level at 5
    // instead of 3.
    BattleEvents::BUILDING_DESTROYED.Raise(only);
    EXPECT_EQ(GamePlayModel::CONSTRUCTIONLEVEL(), 3);
    // Lowering through destruction is silent: neither a message nor a level event was raised in
    // any step so far.
    EXPECT_EQ(CountOf("MiniMessageEvent.MINIMESSAGE_CAST"), 0);
    EXPECT_EQ(CountOf("ConstructionEvent.CONST_LVL_UPDATED"), 0);

    ConstructionModel::constructedBuildings.clear();
    auto last = Placed(3);
    BattleEvents::BUILDING_DESTROYED.Raise(last);
    // With no other building left the level falls to 1, not to 0.
    EXPECT_EQ(GamePlayModel::CONSTRUCTIONLEVEL(), 1);
}

TEST_F(InventoryControllerTest, OneScanPerFrameAndRequestsDuringTheCoolDownAreDropped) {
    // High enough that none of the levels raised below is capped.
    GamePlayModel::MAXCONSTRUCTIONLEVEL = 10;
    GamePlayModel::SetCONSTRUCTIONLEVEL(1);
    ConstructionEvent::CONST_LVL_UPDATED.Raise(2, false);
    ConstructionEvent::CONST_LVL_UPDATED.Raise(3, false);
    EXPECT_EQ(CountOf("InventoryEvent.UPDATED"), 0);  // waits for the end of the frame
    Step();
    EXPECT_EQ(CountOf("InventoryEvent.UPDATED"), 1);
    // CANNON needs level 3, so the single scan read the level when it ran and not when it was
    // first requested.
    EXPECT_EQ(Turrets().count("CANNON"), 1u);  // saw the level of the second change

    // Half a second after the scan the cool-down is still running; 0.8 seconds more takes it past
    // its end.
    StepSeconds(0.5f);
    ConstructionEvent::CONST_LVL_UPDATED.Raise(4, false);
    StepSeconds(0.8f);
    EXPECT_EQ(CountOf("InventoryEvent.UPDATED"), 1);
    EXPECT_EQ(Turrets().count("TESLA"), 0u);  // dropped: the lists follow at the next request
    // The level has been 4 since the dropped request, so a plain request is enough to bring TESLA
    // in.
    controller->CheckInventory();
    Step();
    EXPECT_EQ(Turrets().count("TESLA"), 1u);
}

TEST_F(InventoryControllerTest, MissionStartSetsLevelsTwiceAndResetsResearch) {
    // Leftovers from an earlier game, here a listed building and a damage level of 4, which the
    // mission start has to clear.
    inv().availableBuildings.push_back(std::make_shared<BuildingModel>());
    Model::Basic::TurretResearchModel::TURRET_DAMAGE_LEVEL = 4;
    // Four different values, so that a mix-up of start and maximum levels would show.
    auto mission = Mission(2, 3, 6, 7);
    GamePlayModel::MISSION = mission;
    GamePlayModel::MAXMINES = 40;
    MissionEvent::MISSION_STARTED.Raise(mission);
    EXPECT_TRUE(inv().availableBuildings.empty());
    EXPECT_EQ(Model::Basic::TurretResearchModel::TURRET_DAMAGE_LEVEL, 0);
    EXPECT_EQ(GamePlayModel::MAXCONSTRUCTIONLEVEL, 6);
    EXPECT_EQ(GamePlayModel::MAXUPGRADELEVEL, 7);
    EXPECT_EQ(GamePlayModel::CONSTRUCTIONLEVEL(), 2);
    EXPECT_EQ(GamePlayModel::UPGRADELEVEL, 3);
    EXPECT_EQ(CountOf("MiniMessageEvent.MINIMESSAGE_CAST"), 2);

    // Levels raised in the first second go back to the start levels.
    ConstructionEvent::CONST_LVL_UPDATED.Raise(5, false);
    EXPECT_EQ(GamePlayModel::CONSTRUCTIONLEVEL(), 5);
    StepSeconds(1.1f);
    EXPECT_EQ(GamePlayModel::CONSTRUCTIONLEVEL(), 2);
    // Two messages at the start, one for the raise to 5 and two when the start levels are applied
    // again.
    EXPECT_EQ(CountOf("MiniMessageEvent.MINIMESSAGE_CAST"), 5);
    EXPECT_EQ(GamePlayModel::MAXMINES, 0);
    EXPECT_EQ(CountOf("InventoryEvent.UPDATED"), 1);
}

TEST_F(InventoryControllerTest, ResearchableListsTakeEachEntryOnce) {
    auto feature = std::make_shared<UpgradeModel>();
    feature->id = "lab1";
    feature->name = "Double exogas";
    // Same content in another object: the second entry must be recognised by its values, not by
    // its address.
    auto twin = std::make_shared<UpgradeModel>(*feature);
    auto levelup = std::make_shared<UpgradeModel>();
    levelup->id = "gun1";
    levelup->name = "Cannon";
    // This field decides the list: an entry that has it goes to the turret level-ups, one without
    // it to the building features.
    levelup->turretLevelup = std::make_shared<Design::TurretSO>();
    FeatureEvent::BUILDING_FEATURE_RESEARCHABLE.Raise(feature);
    FeatureEvent::BUILDING_FEATURE_RESEARCHABLE.Raise(twin);
    FeatureEvent::BUILDING_FEATURE_RESEARCHABLE.Raise(levelup);
    EXPECT_EQ(inv().researchableBuildingFeatures.size(), 1u);
    EXPECT_EQ(inv().researchableTurretLevelups.size(), 1u);
    UpgradeEvent::REMOVABLE_FEATURE_PERFORMED.Raise(levelup);
    EXPECT_TRUE(inv().researchableTurretLevelups.empty());

    auto nuke = std::make_shared<Model::Basic::SuperWeaponModel>();
    nuke->superWeaponType = Model::Enum::SuperWeaponType::NUCLEAR_MISSILE;
    // Adding compares the content, so this copy is refused; removing compares the object, so it
    // cannot take out the original either.
    auto other = std::make_shared<Model::Basic::SuperWeaponModel>(*nuke);
    WeaponEvent::SUPERWEAPON_READY_FOR_RESEARCH.Raise(nuke);
    WeaponEvent::SUPERWEAPON_READY_FOR_RESEARCH.Raise(other);
    ASSERT_EQ(inv().researchableSuperweapons.size(), 1u);
    // Same type, another object: the listed one stays.
    WeaponEvent::SUPERWEAPON_RESEARCHED.Raise(other);
    EXPECT_EQ(inv().researchableSuperweapons.size(), 1u);
    WeaponEvent::SUPERWEAPON_RESEARCHED.Raise(nuke);
    EXPECT_TRUE(inv().researchableSuperweapons.empty());
}

// Through the real scene: the first start opens the tutorial mission, whose levels the inventory
// applies; the map's completion fills the bar's lists; the debug panel's forced raise gets through.
class InventorySceneTest : public vexmoor::test::CoreTestFixture {};

// Uses the controller the scene itself creates, with no level set by the test.
TEST_F(InventorySceneTest, TheGameSceneRunsTheInventory) {
    LoadGameScene();
    ASSERT_TRUE(StepUntil([&] { return CountOf("InitEvent.FULL_MAP_SET_UP") > 0; }, 600));
    auto* controller = InventoryController::Find();
    ASSERT_NE(controller, nullptr);
    // The checks below read the mission, so a missing one ends the test here.
    ASSERT_TRUE(GamePlayModel::MISSION);
    EXPECT_EQ(GamePlayModel::CONSTRUCTIONLEVEL(), GamePlayModel::MISSION->startConstructionLevel);
    EXPECT_EQ(GamePlayModel::MAXUPGRADELEVEL, GamePlayModel::MISSION->maxUpgradeLevel);
    // The lists can still be empty when the map event arrives, as a scan fills them in a later
    // frame.
    ASSERT_TRUE(StepUntil([&] { return !controller->inventory->availableBuildings.empty(); }, 180));
    EXPECT_FALSE(controller->inventory->availableTurrets.empty());

    const int level = GamePlayModel::CONSTRUCTIONLEVEL();
    // Forced, so the step up by one holds even if the mission's maximum is already reached.
    ConstructionEvent::CONST_LVL_UPDATED.Raise(level + 1, true);
    EXPECT_EQ(GamePlayModel::CONSTRUCTIONLEVEL(), level + 1);
    // Checked last, so it covers loading, the scans and the forced raise.
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
