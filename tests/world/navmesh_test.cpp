/*
 * Checks when the navigation controller builds its meshes and whether units can walk on them. The
 * first fixture uses a hand-made scene with two ground surfaces and one air surface, and compares
 * the service's build count and point queries before and after an event. A full map event builds
 * the surfaces, while a placed building rebuilds one ground surface and opens a three-second
 * window that defers later placements. The second fixture generates real maps from the game
 * scene's objects and asks for paths from outside the border to the centre.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Data/LoadingScreenData.h"
#include "core/Model/Event/ConstructionEvent.h"
#include "core/Model/Event/InitEvent.h"
#include "engine/GameObject.h"
#include "engine/NavMeshAgent.h"
#include "engine/NavMeshObstacle.h"
#include "engine/NavigationService.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "harness/CoreTestFixture.h"
#include "world/Controller/NavMeshController.h"
#include "world/View/Unit/MoveOnNavMeshView.h"

namespace {

using Controller::NavMeshController;
using Model::Basic::BuildingModel;
using Model::Basic::GamePlayModel;
using Model::Basic::MissionModel;
using Model::Enum::MissionType;
using namespace Model::Event;

// Two ground surfaces of their own agent types, west and east, and an air surface over both,
// so a query per agent type tells which surface a build changed.
constexpr const char* kScene = R"({"objects": [
  {"name": "Game", "components": [{"type": "NavMeshController"}]},
  {"name": "Objects", "children": [
    {"name": "GroundMesh", "children": [
      {"name": "West", "position": [-10, 0, 0], "components": [
        {"type": "NavMeshSurface", "agentTypeID": 0, "collect": "Volume", "size": [16, 16, 4], "agentRadius": 0.2}]},
      {"name": "Wrap", "children": [
        {"name": "East", "position": [10, 0, 0], "components": [
          {"type": "NavMeshSurface", "agentTypeID": 1, "collect": "Volume", "size": [16, 16, 4], "agentRadius": 0.2}]}]}
    ]},
    {"name": "AirMesh", "components": [
      {"type": "NavMeshSurface", "agentTypeID": 2, "air": true, "collect": "Volume", "size": [40, 16, 4], "agentRadius": 0.2}]}
  ]}
]})";

// The build count and the current mission are shared state, so tests compare counts by difference,
// and the mission is replaced for each test.
class NavMeshTest : public vexmoor::test::CoreTestFixture {
protected:
    void SetUp() override {
        LoadScene(kScene);
        // The controller looks up its surfaces when it starts, so a frame must pass before a test
        // uses it.
        Step(1);
        controller_ = engine::World::Current().FindObjectsOfType<NavMeshController>().front();
        GamePlayModel::MISSION = std::make_shared<MissionModel>();
        // Drops events raised while loading, so a test sees only those it caused.
        ClearRaises();
    }
    // The time scale is global. Restoring it here keeps a pause from reaching the next test, even
    // if a test stops early.
    void TearDown() override { engine::Time::timeScale = 1.f; }

    // Whether the mesh of the agent type holds a point near the position.
    static bool OnMesh(int agentType, engine::Vector3 p) {
        // The reach of 0.3 is small on purpose: the middle of a 2 x 2 hole lies 1 unit from its
        // edge, so a query there finds nothing once the hole is cut.
        engine::Vector3 hit;
        return engine::World::Current().Service<engine::NavigationService>().SamplePosition(p, 0.3f, agentType, hit);
    }
    static int Builds() { return engine::World::Current().Service<engine::NavigationService>().buildCount(); }

    // A placed building that cuts a 2 x 2 hole into the ground.
    std::shared_ptr<BuildingModel> Place(engine::Vector3 at) {
        // The object, its obstacle and the model's link to it must be complete before the raise,
        // because a rebuild happens inside the raise and cuts the hole from what it finds then.
        auto* go = Create("Building");
        go->transform().setPosition(at);
        auto* obstacle = go->AddComponent<engine::NavMeshObstacle>();
        obstacle->setSize({2.f, 2.f, 4.f});
        auto model = std::make_shared<BuildingModel>();
        model->buildingObject = go;
        ConstructionEvent::BLD_PLACED.Raise(model);
        return model;
    }

    // Keeps the recorded events whose name starts with the loading prefix, in raise order, each
    // with its current step. A step of -1 means that the event's data had no such field.
    std::vector<std::pair<std::string, int>> Loading() const {
        std::vector<std::pair<std::string, int>> out;
        for (const auto& r : raises())
            if (r.event.rfind("LoadingEvent.", 0) == 0) out.emplace_back(r.event, r.args[0].value("currentStep", -1));
        return out;
    }

    // Borrowed from the loaded scene and set again for each test; the fixture does not own it.
    NavMeshController* controller_ = nullptr;
};

// East sits one level deeper, under Wrap, so looking at direct children alone would miss it. The
// order also fixes the indices: West is 0 and East is 1.
TEST_F(NavMeshTest, FindsGroundSurfacesDepthFirstAndTheAirSurface) {
    ASSERT_EQ(controller_->surfaces().size(), 2u);
    EXPECT_EQ(controller_->surfaces()[0]->gameObject().name(), "West");
    EXPECT_EQ(controller_->surfaces()[1]->gameObject().name(), "East");
    ASSERT_NE(controller_->airSurface(), nullptr);
    EXPECT_TRUE(controller_->airSurface()->air());
}

TEST_F(NavMeshTest, FullBuildRunsItsOwnTwoStepSequenceAndSkipsTheMenuBackdrop) {
    struct Case {
        MissionType type;
        bool builds;
    };
    // The menu case must come first, while the meshes are still empty. After a real build, the
    // points would be found whether or not the menu had skipped its own.
    for (const Case c : {Case{MissionType::MAIN_MENU, false}, Case{MissionType::SURVIVE_ALL_WAVES, true}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        ClearRaises();
        GamePlayModel::MISSION->missionType = c.type;
        const int before = Builds();
        InitEvent::FULL_MAP_SET_UP.Raise();
        // All within the raise, without a frame in between.
        EXPECT_EQ(Loading(), (std::vector<std::pair<std::string, int>>{
                                 {"LoadingEvent.INIT", 0}, {"LoadingEvent.PROGRESS", 1}, {"LoadingEvent.COMPLETE", 2}}));
        // Three builds are the two ground surfaces and the air surface. The menu builds none, yet
        // still goes through the whole loading sequence.
        EXPECT_EQ(Builds() - before, c.builds ? 3 : 0);
        EXPECT_EQ(OnMesh(0, {-10, 0, 0}), c.builds);
        EXPECT_EQ(OnMesh(1, {10, 0, 0}), c.builds);
        EXPECT_EQ(OnMesh(2, {0, 0, 0}), c.builds);
        EXPECT_EQ(controller_->loadingData()->steps, 2);
        // The step count stays for the next map; the current step starts again.
        controller_->loadingData()->currentStep = 0;
    }
}

TEST_F(NavMeshTest, PlacementRebuildsOnlyTheNearestGroundSurface) {
    InitEvent::FULL_MAP_SET_UP.Raise();
    // Shows that the point was walkable first, so its absence after the placement comes from the
    // new hole.
    ASSERT_TRUE(OnMesh(1, {12, 2, 0}));
    const int before = Builds();
    Place({12, 2, 0});
    EXPECT_EQ(Builds() - before, 1);
    EXPECT_FALSE(OnMesh(1, {12, 2, 0}));
    // The air surface is never rebuilt by a placement.
    EXPECT_TRUE(OnMesh(2, {12, 2, 0}));
    EXPECT_TRUE(controller_->refreshing());
}

TEST_F(NavMeshTest, TieGoesToTheSurfaceListedFirst) {
    // The surfaces stand at x -10 and 10, so x 0 is equally far from both and the first one wins.
    // At x 0.01 East is nearer, 9.99 against 10.01 along x. The point at -30 lies outside both
    // volumes and still gets West, so there is no distance limit.
    EXPECT_EQ(controller_->ChangedSurface({0, 5, 0}), 0);
    EXPECT_EQ(controller_->ChangedSurface({0.01f, 5, 0}), 1);
    EXPECT_EQ(controller_->ChangedSurface({-30, 0, 0}), 0);
}

TEST_F(NavMeshTest, WindowOfThreeSecondsDefersPlacementsAndBuildsThemWhenItCloses) {
    InitEvent::FULL_MAP_SET_UP.Raise();
    const int start = Builds();
    // The first placement builds West at once and opens the window.
    Place({-12, 0, 0});
    EXPECT_EQ(Builds() - start, 1);
    StepSeconds(1.f);
    Place({12, 0, 0});
    // Inside the window nothing is built at once...
    EXPECT_EQ(Builds() - start, 1);
    EXPECT_TRUE(OnMesh(1, {12, 0, 0}));
    // 1 + 2.2 = 3.2 s since the first placement, just past the three-second window.
    StepSeconds(2.2f);
    // ...but the deferred placement is built when the window closes, not dropped for good.
    EXPECT_FALSE(controller_->refreshing());
    // Only East is added to the count: the deferred build covers the surface that changed, not
    // every surface.
    EXPECT_EQ(Builds() - start, 2);
    EXPECT_FALSE(OnMesh(1, {12, 0, 0}));
    // A placement 4 s after the first rebuilds at once again.
    StepSeconds(0.8f);
    // Building at once here also shows that the deferred build did not open a new window. The spot
    // lies clear of the first hole, which spans x -13 to -11.
    Place({-8, 4, 0});
    EXPECT_EQ(Builds() - start, 3);
    EXPECT_FALSE(OnMesh(0, {-8, 4, 0}));
}

TEST_F(NavMeshTest, PausedGameFreezesTheWindow) {
    InitEvent::FULL_MAP_SET_UP.Raise();
    Place({-12, 0, 0});
    engine::Time::timeScale = 0.f;
    // Five seconds would be more than enough to close the window if it did not follow the scaled
    // game time.
    StepSeconds(5.f);
    EXPECT_TRUE(controller_->refreshing());
    const int before = Builds();
    Place({-8, 4, 0});
    EXPECT_EQ(Builds(), before);
    engine::Time::timeScale = 1.f;
    // None of the paused time counted, so the full three seconds are still needed; 3.2 covers
    // them, and the placement made during the pause is then built.
    StepSeconds(3.2f);
    EXPECT_FALSE(controller_->refreshing());
    EXPECT_FALSE(OnMesh(0, {-8, 4, 0}));
}

TEST_F(NavMeshTest, PlacementWithoutAnObjectOrBeforeAnySurfaceChangesNothing) {
    const int before = Builds();
    auto model = std::make_shared<BuildingModel>();
    // The first raise carries a model whose building object was never set, the second no model at
    // all. Neither may build, open the window or log an error.
    ConstructionEvent::BLD_PLACED.Raise(model);
    ConstructionEvent::BLD_PLACED.Raise(std::shared_ptr<BuildingModel>());
    EXPECT_EQ(Builds(), before);
    EXPECT_FALSE(controller_->refreshing());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(NavMeshTest, UnitBodyFollowsAnEnabledAgentOnly) {
    InitEvent::FULL_MAP_SET_UP.Raise();
    for (const bool enabled : {false, true}) {
        SCOPED_TRACE(enabled);
        auto* body = Create("Unit");
        body->transform().setPosition({-10, 0, 0});
        auto* child = Create("Agent", &body->transform());
        auto* agent = child->AddComponent<engine::NavMeshAgent>();
        child->AddComponent<View::Unit::MoveOnNavMeshView>();
        Step(1);
        // The destination is set before the agent is switched on or off, so the disabled one has
        // somewhere to go and still must not move its body. The target lies inside the West
        // surface, which spans x -18 to -2.
        agent->SetDestination({-4, 3, 0});
        agent->setEnabled(enabled);
        StepSeconds(1.f);
        const engine::Vector3 p = body->transform().position();
        // Only movement is checked, not arrival.
        EXPECT_EQ(p != engine::Vector3(-10, 0, 0), enabled);
        // The agent sits on a child object. Its local position must stay zero, so that the body
        // carries it along instead of the child walking away from its parent.
        EXPECT_EQ(child->transform().localPosition(), engine::Vector3::zero());
    }
}

}  // namespace

#include <nlohmann/json.hpp>

#include "core/Model/Basic/GraphicsConfigModel.h"
#include "core/Model/Data/NewGameData.h"
#include "core/Model/Event/GameEvent.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/Assets.h"
#include "engine/NavMeshPath.h"

namespace {

using Model::Data::NewGameData;
using Model::Enum::WorldType;
using Model::Strings::SceneTransforms;

// Generated maps from the game scene's own map objects and navigation surfaces.
class GeneratedMapNavTest : public vexmoor::test::CoreTestFixture {
protected:
    // Cuts the game scene down to what map generation and navigation need. The Game object is
    // rebuilt with two of its components, so the scene's other controllers on it do not run.
    void SetUp() override {
        nlohmann::json doc = engine::Assets::ReadJson("Scenes/default.json");
        nlohmann::json objects = nlohmann::json::array();
        nlohmann::json components = nlohmann::json::array();
        for (auto& o : doc["objects"]) {
            const std::string name = o["name"];
            if (name == "Game") {
                for (auto& c : o["components"])
                    if (c["type"] == "TilemapSuperController" || c["type"] == "NavMeshController") components.push_back(c);
                continue;
            }
            // The corner objects are matched by prefix; the path test later uses their positions
            // as starting points.
            if (name == "Grid" || name == "Grid_Building" || name == "Environment" || name == "Resource" || name == "Enemy" ||
                name == "Projectile" || name == "Objects" || name.rfind("Corner", 0) == 0)
                objects.push_back(o);
        }
        // A fatal failure during set-up keeps the test body from running, so a changed scene is
        // reported here rather than as missing paths.
        ASSERT_EQ(components.size(), 2u) << "the scene's game object lacks the map builder or the navigation controller";
        objects.insert(objects.begin(), nlohmann::json{{"name", "Game"}, {"components", components}});
        LoadScene(nlohmann::json{{"objects", objects}}.dump());
        Step(1);
        GamePlayModel::MISSION = std::make_shared<MissionModel>();
    }

    // The blocks of a map: how many, which of them, and their kind.
    struct Layout {
        const char* name;
        Model::Enum::LandType land;
        int hillCount;
        bool hill1, hill2, hill3, hill4;
    };

    // Starts a new game and waits until its map is finished. Without a layout, the land type and
    // hills keep the defaults of the new game data.
    void Build(int seed, WorldType world, const Layout* layout = nullptr) {
        // Needed because several maps are built in one test: an event left from the previous map
        // would end the wait below at once, and the paths would be checked on the old mesh.
        ClearRaises();
        auto d = std::make_shared<NewGameData>();
        d->seed = seed;
        d->worldType = world;
        if (layout) {
            d->landType = layout->land;
            d->hillCount = layout->hillCount;
            d->hill1 = layout->hill1;
            d->hill2 = layout->hill2;
            d->hill3 = layout->hill3;
            d->hill4 = layout->hill4;
        }
        GameEvent::GAME_NEW.Raise(d);
        // The navigation build runs inside this event, so the mesh is ready as soon as the wait
        // ends.
        ASSERT_TRUE(StepUntil([&] { return CountOf("InitEvent.FULL_MAP_SET_UP") > 0; }, 400));
    }
};

// Every opening lets ground units through: from each side of the band beyond the border where
// the waves spawn, and from the scene's corners, a complete path leads into the innermost block.
// The seeds include openings in block corners, which alone would leave units standing outside.
TEST_F(GeneratedMapNavTest, GroundUnitsReachTheCentreFromEverySideOfEveryWorld) {
    const engine::Vector3 centre(20.25f, 16.2f, 0.f);
    // The rectangle's y is used as its upper edge: north adds to it, and south subtracts the
    // height from it.
    const engine::Rect& map = Model::Basic::GraphicsConfigModel::MAP;
    // The spawn band as the waves place units: three units beyond the map's outline.
    const float west = map.x - 5.f, east = map.x + map.width + 5.f, north = map.y + 7.f, south = map.y - map.height - 9.f;
    std::vector<engine::Vector3> spawns;
    // Three points on each of the four sides, near both ends and in the middle, give 12 starts.
    // They are worked out once and used for every map.
    for (float t : {0.1f, 0.5f, 0.9f}) {
        spawns.emplace_back(west, south + t * (north - south), 0.f);
        spawns.emplace_back(east, south + t * (north - south), 0.f);
        spawns.emplace_back(west + t * (east - west), north, 0.f);
        spawns.emplace_back(west + t * (east - west), south, 0.f);
    }
    using Model::Enum::LandType;
    // A skirmish's four plateaus and the kinds of map the campaign missions use.
    const Layout layouts[] = {
        {"four plateaus", LandType::HILL, 4, true, true, true, true},
        {"two plateaus", LandType::HILL, 2, true, false, false, false},
        {"horizontal valleys", LandType::VALLEY_HORIZONTAL, 3, true, false, true, true},
        {"vertical valleys", LandType::VALLEY_VERTICAL, 4, true, true, true, false},
    };
    auto& nav = engine::World::Current().Service<engine::NavigationService>();
    for (const Layout& layout : layouts) {
        for (WorldType world : {WorldType::DESERT, WorldType::JUNGLE_COAST, WorldType::MOUNTAIN, WorldType::VOLCANO, WorldType::SNOW}) {
            // Four layouts, five worlds and six seeds make 120 maps, so the trace names all three
            // values to identify a failing one.
            for (int seed : {2, 3, 4, 5, 17, 4242}) {
                SCOPED_TRACE(std::string(layout.name) + ", world " + std::to_string(static_cast<int>(world)) + ", seed " +
                             std::to_string(seed));
                Build(seed, world, &layout);
                // An empty mesh would make every path fail, so it is reported first as its own
                // cause.
                ASSERT_GT(engine::World::Current().FindObjectsOfType<NavMeshController>().front()->surfaces().at(0)->polygonCount(), 0);
                // A fresh copy for each map, so the corners are not added again and again; with
                // them there are 16 starts.
                std::vector<engine::Vector3> from = spawns;
                for (engine::Transform* corner : {SceneTransforms::CORNER1(), SceneTransforms::CORNER2(), SceneTransforms::CORNER3(),
                                                  SceneTransforms::CORNER4()}) {
                    ASSERT_NE(corner, nullptr);
                    from.push_back(corner->position());
                }
                for (const engine::Vector3& p : from) {
                    engine::NavMeshPath path;
                    ASSERT_TRUE(nav.CalculatePath(p, centre, 0, path)) << p.x << ", " << p.y;
                    // A path can be returned without reaching its goal, so success of the call
                    // alone proves little. The status must be complete, and the last corner must
                    // lie within 1 unit of the centre. This check does not stop the test, so the
                    // remaining starts are still tried.
                    EXPECT_EQ(path.status(), engine::NavMeshPathStatus::Complete) << "from " << p.x << ", " << p.y;
                    // Must stop the test when it fails, since the next line reads the last corner,
                    // which an empty list does not have.
                    ASSERT_FALSE(path.corners().empty());
                    EXPECT_LT(engine::Vector3::Distance(path.corners().back(), centre), 1.f);
                }
            }
        }
    }
}

}  // namespace
