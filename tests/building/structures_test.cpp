// The building types with behaviour of their own: walls that fill gaps and take their shape from
// their neighbours, repair depots, enemy portals, and the support buildings.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "building/Controller/ConstructionController.h"
#include "building/Controller/PortalController.h"
#include "building/Controller/RepairDepotController.h"
#include "building/Controller/WallController.h"
#include "building/View/BuildingNuclearTowerView.h"
#include "building/View/BuildingPortalView.h"
#include "building/View/BuildingView.h"
#include "building/View/BuildingWallView.h"
#include "world/Controller/MiniMapController.h"
#include "building/Tool/WallCollisionSignaler.h"
#include "core/Extension/GameExtension.h"
#include "core/Extension/GameExtensionHooks.h"
#include "core/Extension/ModelExtension.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/GraphicsConfigModel.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/ConstructionModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Basic/SuperWeaponModel.h"
#include "core/Model/Basic/UnitsModel.h"
#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Event/ConstructionEvent.h"
#include "core/Model/Event/InitEvent.h"
#include "core/Model/Event/MissionEvent.h"
#include "core/Model/Event/UpgradeEvent.h"
#include "core/Model/Library/Library.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "core/Tool/TemplateList.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/LocalizationManager.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "harness/CoreTestFixture.h"

namespace {

using Controller::ConstructionController;
using Controller::PortalController;
using Controller::RepairDepotController;
using Controller::WallController;
using Extension::GameExtension;
using Model::Basic::BuildingModel;
using Model::Basic::ConstructionModel;
using Model::Basic::GamePlayModel;
using Model::Basic::MissionModel;
using Model::Enum::BuildingType;
using Model::Enum::GamePhaseType;
using Model::Enum::MissionType;
using Model::Enum::ObjectType;
using Model::Enum::WallType;
using Model::Strings::SceneTransforms;
using View::Buildings::BuildingPortalView;
using View::Buildings::BuildingView;
using View::Buildings::BuildingWallView;
using engine::Vector3;
using namespace Model::Event;

// The game scene's building layers and containers with the construction controller and the
// controllers of walls, depots, portals and the minimap (with a stand-in panel).
class StructuresTest : public vexmoor::test::CoreTestFixture {
protected:
    // Cuts the shipped scene down to what the building tests need and loads the result. Objects
    // are picked by name, so renaming one of them in the scene file silently drops it here. A
    // failed assertion in SetUp makes the test framework skip the test body, which is why the
    // tests use construction_ and walls_ without checking them again.
    void SetUp() override {
        nlohmann::json doc = engine::Assets::ReadJson("Scenes/default.json");
        nlohmann::json objects = nlohmann::json::array();
        for (auto& o : doc["objects"]) {
            const std::string name = o["name"];
            if (name == "Game") {
                nlohmann::json comps = nlohmann::json::array();
                // Of the real components of the game object just the tilemap one is kept, with its
                // data from the scene file. The five controllers under test are then added by type
                // name, without settings.
                for (auto& c : o["components"])
                    if (c["type"] == "TilemapSuperController") comps.push_back(c);
                for (const char* c : {"ConstructionController", "WallController", "RepairDepotController", "PortalController",
                                      "MiniMapController"})
                    comps.push_back({{"type", c}});
                objects.push_back({{"name", "Game"}, {"components", comps}});
            } else if (name == "Main Camera") {
                // The camera is copied before it is trimmed: its children go and the first
                // component stays, so the order of the components in the scene file matters here.
                nlohmann::json cam = o;
                cam.erase("children");
                cam["components"] = nlohmann::json::array({o["components"][0]});
                objects.push_back(cam);
            } else if (name == "Grid_Building" || name == "Building" || name == "FX" || name == "Resource" || name == "Enemy" ||
                       name == "MiniMapCamera") {
                objects.push_back(o);
            }
        }
        objects.push_back({{"name", "Display_MiniMap"}, {"components", nlohmann::json::array()}});
        LoadScene(nlohmann::json{{"objects", objects}}.dump());
        Step(1);
        auto& game = SceneTransforms::GAME()->gameObject();
        construction_ = game.GetComponent<ConstructionController>();
        walls_ = game.GetComponent<WallController>();
        ASSERT_NE(construction_, nullptr);
        ASSERT_NE(walls_, nullptr);
        mission_ = std::make_shared<MissionModel>();
        mission_->missionType = MissionType::SURVIVE_ALL_WAVES;
        mission_->maxConstructionLevel = 10;
        GamePlayModel::MISSION = mission_;
        ClearRaises();
    }
    // These are static stores that outlive the fixture, so whatever a test leaves in them would
    // reach the next one. Campaign level, mission level, game phase and inventory tab are not
    // reset here; tests that change those put them back themselves.
    void TearDown() override {
        ConstructionModel::Reset();
        Model::Basic::UnitsModel::enemies.clear();
        GamePlayModel::MISSION = nullptr;
        engine::Random::ClearScript();
    }

    // Builds at once, without going through a construction request event. The automated flag
    // matters for walls: an automated wall fills no gaps, so tests pass true when they want
    // exactly the walls they name.
    std::shared_ptr<BuildingModel> Put(BuildingType type, Vector3 at, bool automated = false) {
        return construction_->ConstructAndPlaceDirectly(type, at, false, true, automated);
    }
    template <class V = BuildingView>
    V* ViewOf(const std::shared_ptr<BuildingModel>& m) {
        // Gives null when there is no model, when the model has no object, or when the object has
        // no component of type V.
        return m && m->buildingObject ? m->buildingObject->GetComponent<V>() : nullptr;
    }
    // Whole-number x and y of the registered buildings of a type, in registering order.
    std::vector<std::pair<int, int>> CellsOf(BuildingType type) {
        // The casts cut towards zero, which is exact for the whole-number cells used here. The
        // order is kept because some tests check which building was registered first.
        std::vector<std::pair<int, int>> out;
        for (const auto& b : ConstructionModel::constructedBuildings)
            if (b->buildingType == type) {
                const Vector3 p = b->buildingObject->transform().position();
                out.emplace_back(static_cast<int>(p.x), static_cast<int>(p.y));
            }
        return out;
    }
    // Each call speaks for the same giver, so a later call changes the existing web instead of
    // adding a second one. Web(0) therefore takes the power away again. The step lets the change
    // be worked through before the test goes on.
    void Web(int energy) {
        ConstructionEvent::ENERGY_GIVER_UPDATE.Raise(giver_, energy);
        Step(1);
    }
    // Counts the raises of one event that carry this very building. The name is compared first and
    // the object test comes before the id lookup, so events with other kinds of arguments are
    // passed over without being read as a building.
    int RaisesFor(const std::string& event, const std::shared_ptr<BuildingModel>& m) const {
        int n = 0;
        for (const auto& r : raises()) n += r.event == event && r.args[0].is_object() && r.args[0]["id"] == m->id;
        return n;
    }

    ConstructionController* construction_ = nullptr;
    WallController* walls_ = nullptr;
    std::shared_ptr<MissionModel> mission_;
    std::shared_ptr<BuildingModel> giver_ = std::make_shared<BuildingModel>();
};

// ---------------------------------------------------------------------------------------------
// Walls.

TEST(WallPieces, EachPatternOfNeighboursHasItsPiece) {
    // The flags stand in the order south, north, east, west, the same as the parameters of
    // WalltypeByNeighbours. Swapping two of them would still compile.
    struct Case {
        bool s, n, e, w;
        WallType type;
    };
    // All 16 combinations of the four flags are listed. Corners are named after the two sides
    // without a neighbour: north and west give CORNER_SE. A piece with three neighbours is named
    // after the arm that has none opposite it: north, east and west give SIDE_N. A wall on its own
    // lies east to west.
    const Case cases[] = {
        {false, false, false, false, WallType::STRAIGT_EW}, {false, false, true, false, WallType::STRAIGT_EW},
        {false, false, false, true, WallType::STRAIGT_EW},  {false, false, true, true, WallType::STRAIGT_EW},
        {false, true, false, false, WallType::STRAIGT_SN},  {true, false, false, false, WallType::STRAIGT_SN},
        {true, true, false, false, WallType::STRAIGT_SN},   {false, true, false, true, WallType::CORNER_SE},
        {false, true, true, false, WallType::CORNER_SW},    {true, false, false, true, WallType::CORNER_NE},
        {true, false, true, false, WallType::CORNER_NW},    {false, true, true, true, WallType::SIDE_N},
        {true, false, true, true, WallType::SIDE_S},        {true, true, false, true, WallType::SIDE_W},
        {true, true, true, false, WallType::SIDE_E},        {true, true, true, true, WallType::CROSS},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuildingWallView::WalltypeByNeighbours(c.s, c.n, c.e, c.w), c.type)
            << "S " << c.s << " N " << c.n << " E " << c.e << " W " << c.w;
}

TEST_F(StructuresTest, PlacedWallFillsTheGapsUpToTheFarthestWallWithinFourCellsEachCellOnce) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> standing;  // offsets from the new wall
        std::vector<std::pair<int, int>> filled;
    };
    // The order of the filled cells is part of the expectation: each direction runs outwards from
    // the new wall, and east comes before north even where the northern wall was placed first. A
    // wall standing in between is kept and skipped: with walls at -2 and -4, the cells -1 and -3
    // are filled. The farthest reach is four cells, so a wall five away fills nothing.
    const Case cases[] = {
        {"three east", {{3, 0}}, {{1, 0}, {2, 0}}},
        {"next to it", {{1, 0}}, {}},
        {"five away", {{5, 0}}, {}},
        {"two away", {{2, 0}}, {{1, 0}}},
        {"four away", {{4, 0}}, {{1, 0}, {2, 0}, {3, 0}}},
        {"two and four west", {{-2, 0}, {-4, 0}}, {{-1, 0}, {-3, 0}}},
        {"three and four south", {{0, -3}, {0, -4}}, {{0, -1}, {0, -2}}},
        {"north and east", {{0, 3}, {2, 0}}, {{1, 0}, {0, 1}, {0, 2}}},
        // The automated wall at (1, 0) would find (1, 3); automated walls fill nothing.
        {"automated walls fill nothing", {{3, 0}, {1, 3}}, {{1, 0}, {2, 0}}},
    };
    const int ox = 10, oy = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case's walls go with the map.
        InitEvent::FULL_MAP_SET_UP.Raise();
        Step(2);
        // Mission and building lists are set again after the map event has run its steps, so every
        // case starts with the fixture's mission and with no walls registered.
        GamePlayModel::MISSION = mission_;
        ConstructionModel::Reset();
        // The standing walls are automated, or they would close the gaps among themselves: the
        // pair at -2 and -4 would already have filled -3 before the new wall came.
        for (auto [dx, dy] : c.standing) Put(BuildingType::WALL, Vector3(ox + dx, oy + dy, 0.f), true);
        ClearRaises();
        auto placed = Put(BuildingType::WALL, Vector3(ox, oy, 0.f));
        ASSERT_NE(placed, nullptr);
        std::vector<std::pair<int, int>> expected;
        for (auto [dx, dy] : c.standing) expected.emplace_back(ox + dx, oy + dy);
        expected.emplace_back(ox, oy);
        for (auto [dx, dy] : c.filled) expected.emplace_back(ox + dx, oy + dy);
        EXPECT_EQ(CellsOf(BuildingType::WALL), expected) << "the filled cells follow the wall, in order, each once";
        // Put builds directly and raises no request, so the count holds just the cells that the
        // new wall asked for.
        EXPECT_EQ(CountOf("ConstructionEvent.CONSTRUCTION_REQUEST_DIRECT"), static_cast<int>(c.filled.size()));
        ASSERT_FALSE(walls_->wallModel.empty());
        if (!c.filled.empty()) {
            EXPECT_NE(walls_->wallModel.front()->buildingModel(), placed) << "the walls it made are listed before it";
        }
    }
}

TEST_F(StructuresTest, WallsTakeTheirShapeFromTheirNeighboursAndLetGoOfALostOne) {
    // North is y + 1 and east is x + 1. With neighbours on those two sides the centre wall should
    // become CORNER_SW, while the northern one sees a single neighbour to its south and becomes
    // STRAIGT_SN.
    auto centre = Put(BuildingType::WALL, {10.f, 10.f, 0.f}, true);
    auto north = Put(BuildingType::WALL, {10.f, 11.f, 0.f}, true);
    auto east = Put(BuildingType::WALL, {11.f, 10.f, 0.f}, true);
    auto* view = ViewOf<BuildingWallView>(centre);
    ASSERT_NE(view, nullptr);
    // The shape is not settled when Put returns, so the test steps until it is, up to a limit. The
    // checks below read flags that belong to the same settled state.
    EXPECT_TRUE(StepUntil([&] { return view->wallType == WallType::CORNER_SW; }, 120));
    EXPECT_TRUE(view->northConnected && view->eastConnected);
    EXPECT_FALSE(view->southConnected || view->westConnected);
    EXPECT_EQ(ViewOf<BuildingWallView>(north)->wallType, WallType::STRAIGT_SN);
    ASSERT_TRUE(view->currentWall);
    EXPECT_EQ(view->currentWall->name(), "WALLCORNERSW");
    EXPECT_GE(CountOf("ConstructionEvent.WALLS_UPDATED"), 1);

    // The northern neighbour falls: that side is free again and the shape follows, without
    // waiting for the end of its destruction.
    north->hp = 0;
    // With the northern side free, the eastern neighbour alone remains, which gives STRAIGT_EW.
    // The limit is much shorter than the one above because the change must not wait for the fallen
    // wall to be removed.
    EXPECT_TRUE(StepUntil([&] { return view->wallType == WallType::STRAIGT_EW; }, 30));
    EXPECT_FALSE(view->northConnected);
    EXPECT_TRUE(view->eastConnected) << "a neighbour that only changed its piece still counts";
    // The fallen wall has left the controller's list already: three were placed and two remain,
    // although its destruction is still running.
    EXPECT_EQ(walls_->wallModel.size(), 2u);
    StepSeconds(1.5f);  // the fallen wall is gone now
    EXPECT_EQ(view->wallType, WallType::STRAIGT_EW) << "settled";
    EXPECT_TRUE(ViewOf<BuildingWallView>(east)->westConnected);
}

TEST_F(StructuresTest, WallPreviewShowsNoPieceAndIsNoWallOfTheMap) {
    Put(BuildingType::WALL, {11.f, 10.f, 0.f}, true);
    // The preview is made straight from the template and never passes through the construction
    // controller. That is how it differs from the walls that Put places, beside the SUGGEST state
    // set below.
    engine::GameObject* go = Model::Library::Library::Instantiate(TemplateId::BUILDING_WALL, SceneTransforms::BUILDINGS());
    ASSERT_NE(go, nullptr);
    go->transform().setPosition({10.f, 10.f, -1.5f});
    auto* preview = go->GetComponent<BuildingWallView>();
    preview->SwitchState(Model::Enum::BuildingStateType::SUGGEST);
    // The wall at (11, 10) is a direct eastern neighbour. Ten steps give the preview the chance to
    // connect to it, so the checks below mean that it declined to and not that it had no time.
    Step(10);
    EXPECT_FALSE(preview->currentWall);
    EXPECT_FALSE(preview->eastConnected);
    // The one entry is the wall placed at the start; a preview that joined the list would make it
    // two.
    EXPECT_EQ(walls_->wallModel.size(), 1u);
    EXPECT_EQ(CountOf("ConstructionEvent.CONSTRUCTION_REQUEST_DIRECT"), 0);
}

TEST_F(StructuresTest, ResearchedWallHealsItselfEverySecondOnlyInsideTheWeb) {
    Web(12);  // the web covers world x -10 to 49, y 0 to 32
    // Both walls get the same upgrade and the same damage, and differ in their place alone: y = 4
    // lies within the web, y = -8 below its southern edge at 0.
    auto inside = Put(BuildingType::WALL, {2.f, 4.f, 0.f}, true);
    auto outside = Put(BuildingType::WALL, {2.f, -8.f, 0.f}, true);
    for (const auto& wall : {inside, outside}) {
        ASSERT_FALSE(wall->featureModels->empty());
        auto upgrade = std::make_shared<Model::Basic::UpgradeModel>();
        // The upgrade finds its wall through the id of a feature, so the id is taken from the
        // wall's own first feature.
        upgrade->id = wall->featureModels->front()->id;
        upgrade->value = 200;
        // Read anew for each wall right before the raise, so the expected growth of 200 is
        // measured against the current maximum, whatever the earlier raise did.
        const int before = wall->maxHp;
        UpgradeEvent::UPGRADE_PERFORMED.Raise(upgrade);
        EXPECT_EQ(wall->maxHp, before + 200);
        EXPECT_EQ(wall->hp, wall->maxHp);
        EXPECT_TRUE(wall->featureModels->front()->upgradePerformed);
    }
    engine::Transform* mark = Extension::VexmoorExtension::FindDeepChild(&ViewOf(inside)->transform(), "SelfHealingFeature");
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->gameObject().activeSelf()) << "the healing mark shows";
    inside->hp = outside->hp = 100;
    StepSeconds(3.05f);
    // Healing comes in pulses a second apart, and the time to the first one depends on where the
    // wall's own clock stands. In 3.05 seconds two or three pulses can fall, hence a range and not
    // one number.
    EXPECT_GE(inside->hp, 100 + 2 * GamePlayModel::REPAIRPOWER);
    EXPECT_LE(inside->hp, 100 + 3 * GamePlayModel::REPAIRPOWER);
    // The upgrade was performed on this wall too, so being outside the web is what keeps it from
    // healing.
    EXPECT_EQ(outside->hp, 100);
}

// ---------------------------------------------------------------------------------------------
// Repair depots.

TEST_F(StructuresTest, DepotsRepairOnlyWhilePoweredAndAnUnpoweredOneCountsForNothing) {
    Web(12);
    // The radar station is the building to be repaired and the portal the one to be left alone.
    // Both are damaged to the same 100 hit points further down, after the mission start.
    auto damaged = Put(BuildingType::RADAR_STATION, {6.f, 6.f, 0.f});
    auto portal = Put(BuildingType::PORTAL, {20.f, 20.f, 0.f});
    auto powered = Put(BuildingType::REPAIR_DEPOT, {2.f, 4.f, 0.f});  // inside from its first second
    auto unpowered = Put(BuildingType::REPAIR_DEPOT, {2.f, -8.f, 0.f});
    MissionEvent::MISSION_STARTED.Raise(mission_);
    damaged->hp = 100;
    portal->hp = 100;
    StepSeconds(1.05f);
    EXPECT_EQ(GamePlayModel::REPAIRDEPOTS, 1) << "the one in the web, though it never reported a gain";
    EXPECT_EQ(unpowered->subline, engine::LocalizationManager::GetTerm("buildings/no_energy") + " \n" + unpowered->reSubline);
    // A depot that never had power still reports the loss, and does so once instead of at every
    // check.
    EXPECT_EQ(RaisesFor("BattleEvents.BUILDING_LOST_ENERGY", unpowered), 1);
    // The first round is only tested for having helped. Its result is the base for the exact test
    // that follows, where two seconds with one powered depot must give exactly two repairs.
    const int afterFirst = damaged->hp;
    EXPECT_GT(afterFirst, 100);
    StepSeconds(2.f);
    EXPECT_EQ(damaged->hp, afterFirst + 2 * GamePlayModel::REPAIRPOWER);
    EXPECT_EQ(portal->hp, 100) << "portals are never repaired";

    // Losing the unpowered depot leaves the powered one counted.
    ViewOf(unpowered)->SilentTermination();
    Step(1);
    // The unpowered depot was never counted, so its end must not be subtracted: taking one off for
    // every lost depot would leave 0 here.
    EXPECT_EQ(GamePlayModel::REPAIRDEPOTS, 1);
    // The web goes: no more repairs.
    Web(0);
    // The loss of power is noticed at the depot's next check, so the test waits beyond that. The
    // hit points are read only after this wait, because a last repair may still fall into it.
    StepSeconds(2.1f);
    EXPECT_EQ(GamePlayModel::REPAIRDEPOTS, 0);
    const int unpoweredHp = damaged->hp;
    StepSeconds(2.f);
    EXPECT_EQ(damaged->hp, unpoweredHp);
}

TEST_F(StructuresTest, DepotsComeWithTheMapOnlyWhereTheMissionAllowsAndLeaveSilentlyWithTheNextMap) {
    // Two conditions are tested one at a time. First the mission forbids depots, then the mission
    // allows them but is the main menu. Either one alone must keep the map free of them.
    mission_->hasRepairDepots = false;
    InitEvent::FULL_MAP_SET_UP.Raise();
    Step(3);
    EXPECT_TRUE(CellsOf(BuildingType::REPAIR_DEPOT).empty());
    mission_->missionType = MissionType::MAIN_MENU;
    mission_->hasRepairDepots = true;
    InitEvent::FULL_MAP_SET_UP.Raise();
    Step(3);
    EXPECT_TRUE(CellsOf(BuildingType::REPAIR_DEPOT).empty());

    mission_->missionType = MissionType::SURVIVE_ALL_WAVES;
    InitEvent::FULL_MAP_SET_UP.Raise();  // the headquarters stands at (0, 0)
    // Three depots; the first draw falls on the headquarters and is drawn again a frame later.
    ScriptRandom({0.9f, 0.85f, 0.95f, 18.f / 76.f, 46.f / 56.f, 0.5f, 0.5f});
    // The numbers are scripted after the map event, so they serve the placement that happens
    // during these steps. A cell that is already taken costs another frame for the new draw, which
    // is why a single step would be too few.
    Step(4);
    auto cells = CellsOf(BuildingType::REPAIR_DEPOT);
    ASSERT_EQ(cells.size(), 3u);
    // Checked before sorting, as sorting loses the order in which the depots were registered.
    EXPECT_EQ(cells[0], std::make_pair(20, 18));
    std::sort(cells.begin(), cells.end());
    // std::unique compares neighbouring entries only, so it finds every duplicate just because the
    // cells were sorted first. Returning the end means that nothing was dropped.
    EXPECT_EQ(std::unique(cells.begin(), cells.end()), cells.end()) << "distinct cells";
    // The models are held here before the event takes the depots out of the list; afterwards there
    // would be nothing left to look them up by.
    std::vector<std::shared_ptr<BuildingModel>> depots;
    for (const auto& b : ConstructionModel::constructedBuildings)
        if (b->buildingType == BuildingType::REPAIR_DEPOT) depots.push_back(b);
    ClearRaises();
    InitEvent::MAIN_MAP_SET_UP.Raise();
    for (const auto& d : depots) {
        // No step runs between the raise and this check, so the depots must leave within the event
        // itself. Each still announces its destruction once.
        EXPECT_FALSE(ConstructionModel::Contains(d->id)) << "gone at once, without the destruction wait";
        EXPECT_EQ(RaisesFor("BattleEvents.BUILDING_DESTROYED", d), 1);
    }
}

// ---------------------------------------------------------------------------------------------
// Portals.

std::shared_ptr<const BuildingPortalView::Groups> OneGroup(std::vector<TemplateId> first, std::vector<TemplateId> second = {}) {
    auto groups = std::make_shared<BuildingPortalView::Groups>();
    for (auto* t : {&first, &second}) {
        // An empty list adds no group, so calling this with one list gives exactly one group and
        // with two lists gives two, in that order.
        if (t->empty()) continue;
        auto g = std::make_shared<Tool::TemplateList>();
        g->templates = *t;
        groups->push_back(g);
    }
    return groups;
}

// Counts what hangs below the enemy container, leaving out objects already marked for destruction,
// since those can still be among the children for a while.
int Spawned() {
    int n = 0;
    for (engine::Transform* t : SceneTransforms::ENEMIES()->children()) n += !t->gameObject().isDestroying();
    return n;
}

TEST_F(StructuresTest, PortalStrengthGrowsWithCampaignAndMissionAndLimitsTheGroups) {
    struct Case {
        int campaign, mission;
        float r;
        int strength, groups;
    };
    // The strengths in the table fit 5 * campaign + mission: 5 * 4 + 5 = 25 and 5 * 5 + 9 = 34.
    // The number of groups is strength times r, with halves rounded to the even number, and stops
    // at one less than the number of land groups. The land list needs more than four entries, or
    // that limit would cut the case that expects 4.
    const int land = static_cast<int>(Extension::ModelExtension::ENEMYGROUPSLAND().size());
    ASSERT_GT(land, 4);
    const Case cases[] = {
        {1, 1, 0.5f, 6, 3},  {1, 1, 0.25f, 6, 2},  // 1.5 rounds to 2
        {1, 1, 0.75f, 6, 4},                       // 4.5 rounds to 4
        {1, 1, 0.f, 6, 0},   {4, 5, 1.f, 25, std::min(25, land - 1)}, {5, 9, 1.f, 34, std::min(34, land - 1)},
    };
    for (const Case& c : cases) {
        GamePlayModel::CAMPAIGNLEVEL = c.campaign;
        GamePlayModel::MISSIONLEVEL = c.mission;
        SCOPED_TRACE(testing::Message() << c.campaign << ":" << c.mission << " r " << c.r);
        EXPECT_EQ(PortalController::Strength(), c.strength);
        auto groups = PortalController::GroupsFor(c.strength, c.r);
        ASSERT_EQ(static_cast<int>(groups.size()), c.groups);
        // Compares the shared pointers and not their contents, so the portal must hand out the
        // very groups of the list.
        for (std::size_t i = 0; i < groups.size(); ++i)
            EXPECT_EQ(groups[i], Extension::ModelExtension::ENEMYGROUPSLAND()[i].shared()) << "the first groups, in order";
    }
    // TearDown leaves these two alone, so they go back to 1 here for the tests that follow.
    GamePlayModel::CAMPAIGNLEVEL = GamePlayModel::MISSIONLEVEL = 1;
}

TEST_F(StructuresTest, PortalSpawnsOnlyDuringWavesAndNeverFromTheLastGroup) {
    auto portal = Put(BuildingType::PORTAL, {20.f, 20.f, 0.f});
    auto* view = ViewOf<BuildingPortalView>(portal);
    ASSERT_NE(view, nullptr);
    // A placed portal has strength 1 and no groups until Init gives it both. Spawning before that
    // does nothing.
    EXPECT_EQ(view->strength, 1);
    view->SpawnEnemy();
    EXPECT_EQ(Spawned(), 0) << "no groups yet";
    // Any template stands in for an enemy here.
    view->Init(6, OneGroup({TemplateId::BIGBOMB}, {TemplateId::FOCUSLINERENDERER}));
    for (GamePhaseType phase : {GamePhaseType::IDLE, GamePhaseType::BUILDUP, GamePhaseType::WAVE}) {
        GamePlayModel::GAMEPHASE = phase;
        // Taken anew in each phase, so every phase is judged by its own change. Outside a wave the
        // call must leave the counter alone as well, or idle calls would use up part of the next
        // burst.
        const int before = Spawned(), counter = view->counter;
        view->SpawnEnemy();
        const bool wave = phase == GamePhaseType::WAVE;
        EXPECT_EQ(Spawned(), before + (wave ? 1 : 0)) << Model::Enum::ToName(phase);
        EXPECT_EQ(view->counter, counter + (wave ? 1 : 0));
    }
    // Repeated so that a choice that sometimes took the second group would have several chances to
    // show.
    for (int i = 0; i < 5; ++i) view->SpawnEnemy();
    for (engine::Transform* t : SceneTransforms::ENEMIES()->children()) {
        EXPECT_EQ(t->gameObject().name(), "BIGBOMB") << "with two groups, always the first";
        // Enemies start at the portal's x and y but on the depth of the enemy layer, not on that
        // of the building.
        EXPECT_EQ(t->position(), Vector3(20.f, 20.f, Model::Basic::GraphicsConfigModel::Z_ENEMIES));
    }
    GamePlayModel::GAMEPHASE = GamePhaseType::IDLE;
}

TEST_F(StructuresTest, PortalSendsBurstsOfTenAndRestsLongerWhileEnemiesRemain) {
    GamePlayModel::GAMEPHASE = GamePhaseType::WAVE;
    ScriptRandom(std::vector<float>(200, 0.f));  // every wait at its shortest: 10 s
    auto portal = Put(BuildingType::PORTAL, {20.f, 20.f, 0.f});
    auto* view = ViewOf<BuildingPortalView>(portal);
    // A single group is first and last at once, and the portal does spawn from it: leaving out the
    // last group applies when there are several.
    view->Init(6, OneGroup({TemplateId::BIGBOMB}));
    const float dt = 0.1f;
    // With waits of 10 seconds the ten spawns fall at t = 10, 20 and so on up to 100. The burst is
    // then complete, and stopping at 105 leaves some slack for the step size.
    StepSeconds(105.f, dt);
    EXPECT_EQ(Spawned(), 10);
    // An enemy still on the map at the end of the rest doubles it.
    auto* enemy = Create("Enemy_Left");
    Model::Basic::UnitsModel::enemies.push_back(&enemy->transform());
    // The rest from t = 100 would end at 220. The enemy is still listed then, so a second rest of
    // 120 seconds follows, up to 340. It has to stay until after 220 and is removed at 235.
    StepSeconds(130.f, dt);  // t = 235
    EXPECT_EQ(Spawned(), 10) << "resting";
    world().Destroy(enemy);
    StepSeconds(100.f, dt);  // t = 335
    EXPECT_EQ(Spawned(), 10) << "the second rest";
    StepSeconds(20.f, dt);  // t = 355: the rest ended at 340, the next spawn came at 350
    EXPECT_EQ(Spawned(), 11);
    // The counter covers the current burst and not the portal's whole life: after eleven spawns it
    // stands at 1.
    EXPECT_EQ(view->counter, 1);
    GamePlayModel::GAMEPHASE = GamePhaseType::IDLE;
}

TEST_F(StructuresTest, PortalMissionGetsItsPortalsAtFreeCellsAndIsWonWhenTheyAreGone) {
    mission_->missionType = MissionType::DESTROY_ALL_PORTALS;
    mission_->numPortals = 3;
    mission_->hasRepairDepots = false;
    GamePlayModel::CAMPAIGNLEVEL = 4;
    GamePlayModel::MISSIONLEVEL = 5;
    // A fixed seed makes the portal cells the same in every run.
    engine::Random::InitState(7);
    InitEvent::FULL_MAP_SET_UP.Raise();
    Step(3);
    auto cells = CellsOf(BuildingType::PORTAL);
    ASSERT_EQ(cells.size(), 3u);
    std::sort(cells.begin(), cells.end());
    EXPECT_EQ(std::unique(cells.begin(), cells.end()), cells.end()) << "distinct cells";
    for (const auto& b : ConstructionModel::constructedBuildings)
        if (b->buildingType == BuildingType::PORTAL) {
            // Campaign 4 and mission 5 give 5 * 4 + 5 = 25, so the portals got their strength from
            // the levels and no longer have the 1 they are placed with.
            EXPECT_EQ(ViewOf<BuildingPortalView>(b)->strength, 25);
        }
    EXPECT_TRUE(Logged("init portal with strengrth 25"));
    EXPECT_FALSE(GameExtension::HasMissionCompletedCondition(mission_));
    // Walks over a copy, because ending a portal takes it out of the list of constructed
    // buildings, which would upset a loop over the list itself.
    for (const auto& b : std::vector<std::shared_ptr<BuildingModel>>(ConstructionModel::constructedBuildings))
        if (b->buildingType == BuildingType::PORTAL) ViewOf(b)->SilentTermination();
    Step(1);
    EXPECT_TRUE(GameExtension::HasMissionCompletedCondition(mission_));
    GamePlayModel::CAMPAIGNLEVEL = GamePlayModel::MISSIONLEVEL = 1;
}

// ---------------------------------------------------------------------------------------------
// Support buildings.

TEST_F(StructuresTest, EachTypeAimsAtItsOwnFocusPoint) {
    // dx and dy are the distance from the object's own place to the model's position, the point
    // that others aim at.
    struct Case {
        BuildingType type;
        float dx, dy;
    };
    const Case cases[] = {
        {BuildingType::RESEARCH_LAB, -0.2f, 0.2f},   {BuildingType::RADAR_STATION, -0.3f, 0.2f},
        {BuildingType::NUCLEAR_TOWER, -0.22f, 0.2f}, {BuildingType::AIR_SUPPORT_TOWER, 0.2f, 0.2f},
        {BuildingType::DISTRACTION_BEACON, -0.25f, -0.2f}, {BuildingType::WRECK, 0.5f, 0.2f},
        {BuildingType::PORTAL, 0.3f, 0.2f},          {BuildingType::REPAIR_DEPOT, -0.48f, -0.52f},
        {BuildingType::WALL, -0.25f, -0.1f},
    };
    float x = -8.f;
    for (const Case& c : cases) {
        SCOPED_TRACE(Model::Enum::ToName(c.type));
        auto m = Put(c.type, {x, 20.f, 0.f}, true);
        // Four cells apart, so the buildings stand clear of one another, from x = -8 for the first
        // to 24 for the ninth.
        x += 4.f;
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->buildingType, c.type);
        Step(1);
        // The object's place is read back instead of using x, so the check measures the offset
        // alone, whatever the placement did to the coordinates.
        const Vector3 at = m->buildingObject->transform().position();
        EXPECT_NEAR(m->position.x - at.x, c.dx, 1e-4f);
        EXPECT_NEAR(m->position.y - at.y, c.dy, 1e-4f);
    }
}

TEST_F(StructuresTest, RadarStationShowsTheMinimapWhilePoweredAndItsLossHidesIt) {
    auto* minimap = SceneTransforms::GAME()->gameObject().GetComponent<Controller::MiniMapController>();
    engine::GameObject* panel = minimap ? minimap->panel() : nullptr;
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->activeSelf());
    Web(12);
    auto radar = Put(BuildingType::RADAR_STATION, {2.f, 4.f, 0.f});
    // No step has run since Put, so the panel has to open with the placement and not with the
    // first energy check.
    EXPECT_TRUE(panel->activeSelf()) << "placed";
    StepSeconds(1.05f);
    EXPECT_EQ(RaisesFor("BattleEvents.BUILDING_GAINED_ENERGY", radar), 1);
    Web(0);
    // Energy is checked at intervals, so each change of the web needs a wait before its effect can
    // be seen.
    StepSeconds(2.1f);
    EXPECT_FALSE(panel->activeSelf()) << "out of the web";
    Web(12);
    StepSeconds(2.1f);
    EXPECT_TRUE(panel->activeSelf()) << "back in it";
    // The web is on again at this point. The panel closing now can therefore only come from the
    // loss of the station and not from a loss of power.
    ViewOf(radar)->SilentTermination();
    Step(1);
    EXPECT_FALSE(panel->activeSelf()) << "destroyed";
}

TEST_F(StructuresTest, NuclearTowerDefinesItsWeaponFromTheNorthEdgeAndOpensItsTabWhilePowered) {
    Web(12);
    auto tower = Put(BuildingType::NUCLEAR_TOWER, {2.f, 10.f, 0.f});
    ASSERT_FALSE(tower->superWeaponModels->empty());
    // The offset counts from the tower, which stands at y = 10, so the weapon starts at y = 45. A
    // tower placed elsewhere would get another offset.
    EXPECT_EQ(tower->superWeaponModels->front()->spawnPosOffset, Vector3(0.f, 35.f, 0.f));
    // Counted before the second tower is placed, which would add an announcement of its own.
    EXPECT_EQ(CountOf("WeaponEvent.SUPERWEAPON_DEFINED"), 1);
    EXPECT_EQ(CountOf("WeaponEvent.SUPERWEAPON_READY_FOR_RESEARCH"), 0) << "the core's announcement is replaced";
    auto unpowered = Put(BuildingType::NUCLEAR_TOWER, {2.f, -8.f, 0.f});
    StepSeconds(1.2f);  // both silent selections have run
    EXPECT_EQ(RaisesFor("UIEvent.TOGGLE_SWPN_MENU", tower), 1);
    EXPECT_EQ(RaisesFor("UIEvent.TOGGLE_SWPN_MENU", unpowered), 0);

    // The same loss of power is played twice, once with each tab open. Only an open superweapon
    // tab has to be left, since it belongs to the tower that lost its power; with the building tab
    // open no menu event may come.
    for (ObjectType tab : {ObjectType::BUILDING, ObjectType::SUPERWEAPON}) {
        GamePlayModel::CURRENTINVENTORY = tab;
        // Power has to return first, or the second pass would have no loss to observe. The record
        // is cleared after that, so IndexOf cannot find the events of the first pass or of the
        // return.
        Web(12);
        StepSeconds(2.1f);
        ClearRaises();
        Web(0);
        StepSeconds(2.1f);
        const int lost = IndexOf("BattleEvents.BUILDING_LOST_ENERGY");
        ASSERT_GE(lost, 0);
        const int toggled = IndexOf("UIEvent.TOGGLE_MENU");
        if (tab == ObjectType::SUPERWEAPON) {
            ASSERT_GE(toggled, 0);
            EXPECT_LT(toggled, lost) << "the tab changes first";
            EXPECT_EQ(raises()[static_cast<std::size_t>(toggled)].args[0], "BUILDING");
        } else {
            EXPECT_EQ(toggled, -1);
        }
    }
    // Static state that TearDown does not reset.
    GamePlayModel::CURRENTINVENTORY = ObjectType::NONE;
}

TEST_F(StructuresTest, WreckAndPortalIgnoreTheWeb) {
    for (BuildingType type : {BuildingType::WRECK, BuildingType::PORTAL}) {
        SCOPED_TRACE(Model::Enum::ToName(type));
        auto outside = Put(type, {2.f, -8.f, 0.f});
        // No web was raised in this test, so a building that checks its energy would have reported
        // the loss in this time and put the no-energy text before its subline, as the unpowered
        // depot does.
        StepSeconds(2.1f);
        EXPECT_EQ(outside->subline, outside->reSubline);
        EXPECT_EQ(RaisesFor("BattleEvents.BUILDING_LOST_ENERGY", outside) + RaisesFor("BattleEvents.BUILDING_GAINED_ENERGY", outside), 0);
        // Frees the cell, because the next type is placed at the same spot.
        ViewOf(outside)->SilentTermination();
        Step(1);
    }
}

}  // namespace
