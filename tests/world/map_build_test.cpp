/*
 * Builds whole maps through the frame loop and checks their terrain, layers, resources and events.
 * The fixture loads the map's objects from the default scene; a GAME_NEW event carrying seed,
 * world and land type then starts a build that spreads over several frames and ends with
 * FULL_MAP_SET_UP. Results are read back as sorted text dumps, counts of live children and the
 * list of recorded events. The random generator is shared and seeded at the start of a build, so
 * most tests first pick a seed whose layout fits, and the recorded events must be cleared before a
 * second build is awaited.
 */
#include <algorithm>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <cmath>

#include "core/Extension/GameExtension.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/GraphicsConfigModel.h"
#include "core/Model/Event/ConstructionEvent.h"
#include "core/Model/Basic/ResourceModel.h"
#include "core/View/Generic/ObjectView.h"
#include "engine/BoxCollider2D.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Data/NewGameData.h"
#include "core/Model/Event/GameEvent.h"
#include "core/Model/Event/InitEvent.h"
#include "core/Model/Event/LoadingEvent.h"
#include "core/Model/Event/MenuEvent.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/Assets.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tilemap.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "harness/CoreTestFixture.h"
#include "building/View/Resources/MaterialView.h"
#include "world/Controller/TilemapSuperController.h"
#include "world/Tool/ObjectCircler.h"
#include "world/View/Terrain/OpeningCoverView.h"
#include "world/View/Terrain/TerrainWallView.h"

namespace {

using Controller::TilemapSuperController;
using Model::Basic::GamePlayModel;
using Model::Data::NewGameData;
using Model::Enum::LandType;
using Model::Enum::WorldType;
using Model::Strings::SceneTransforms;
using namespace Model::Event;

// The map's own objects from the game scene, with a game object that carries only the builder
// (or the game controller first, as in the scene, for the backdrop).
class MapBuildTest : public vexmoor::test::CoreTestFixture {
protected:
    // Keeps only the named map containers and replaces the scene's game object with a new one that
    // holds the builder component, copied with its scene settings. It returns void because gtest's
    // ASSERT macros leave the function with a plain return.
    void LoadMapScene(bool withGameController = false) {
        nlohmann::json doc = engine::Assets::ReadJson("Scenes/default.json");
        nlohmann::json objects = nlohmann::json::array();
        nlohmann::json builder;
        for (auto& o : doc["objects"]) {
            if (o["name"] == "Game") {
                for (auto& c : o["components"])
                    if (c["type"] == "TilemapSuperController") builder = c;
                // The original game object is never copied, so none of its other components run in
                // these tests.
                continue;
            }
            const std::string name = o["name"];
            if (name == "Grid" || name == "Grid_Building" || name == "Environment" || name == "Resource" ||
                name == "Enemy" || name == "Projectile")
                objects.push_back(o);
        }
        ASSERT_FALSE(builder.is_null()) << "the scene's game object has no map builder";
        nlohmann::json components = nlohmann::json::array();
        // Component order matters here: the game controller goes in ahead of the builder.
        if (withGameController) components.push_back({{"type", "GameController"}});
        components.push_back(builder);
        objects.insert(objects.begin(), nlohmann::json{{"name", "Game"}, {"components", components}});
        LoadScene(nlohmann::json{{"objects", objects}}.dump());
        Step(1);
        auto* game = SceneTransforms::GAME();
        ASSERT_NE(game, nullptr);
        builder_ = game->gameObject().GetComponent<TilemapSuperController>();
        ASSERT_NE(builder_, nullptr);
        // Loading and the first frame may raise events of their own. Clearing them lets the tests
        // count from zero.
        ClearRaises();
    }

    static std::shared_ptr<NewGameData> Data(int seed, WorldType world = WorldType::DESERT, LandType land = LandType::HILL) {
        auto d = std::make_shared<NewGameData>();
        d->seed = seed;
        d->worldType = world;
        d->landType = land;
        return d;
    }

    // Whether the smallest block of a non-volcano build from this seed fails its size test: the
    // second and fourth size draws are both 3.
    static bool SmallestBlockFails(int seed) {
        // The draws must follow the build's own order, so the first and third are made and thrown
        // away just to move the generator on. Draws of 2, 3, 2, 3 fail, while 3, 3, 3, 2 fit. As a
        // side effect the shared generator is reseeded.
        engine::Random::InitState(static_cast<std::uint32_t>(seed));
        engine::Random::Range(2, 4);
        const int b = engine::Random::Range(2, 4);
        engine::Random::Range(2, 4);
        const int d = engine::Random::Range(2, 4);
        return b == 3 && d == 3;
    }
    // Tries seeds upward and returns the first that matches, so the same arguments give the same
    // seed on every run. The loop has no upper bound and ends only with a match.
    static int SeedWhere(bool fails, int from = 1) {
        for (int s = from;; ++s)
            if (SmallestBlockFails(s) == fails) return s;
    }

    // Waits for the recorded completion event, so a caller building a second map must call
    // ClearRaises first; otherwise the old event ends the wait at once. The 400 frames leave room
    // for rebuilds after layouts that do not fit. The extra frame at the end lets new objects have
    // their first frame and destroyed ones go.
    void Build(std::shared_ptr<NewGameData> data) {
        GameEvent::GAME_NEW.Raise(data);
        ASSERT_TRUE(StepUntil([&] { return CountOf("InitEvent.FULL_MAP_SET_UP") > 0; }, 400));
        Step(1);
    }

    // Every tile-map layer, terrain wall and cover, in a stable order.
    std::string Dump(const std::string& onlyLayer = "") const {
        std::vector<std::string> lines;
        auto maps = engine::World::Current().FindObjectsOfType<engine::Tilemap>();
        for (auto* m : maps) {
            // Objects marked for destruction can still be found until the engine removes them, and
            // would mix the last map into this one.
            if (m->gameObject().isDestroying()) continue;
            if (!onlyLayer.empty() && m->gameObject().name() != onlyLayer) continue;
            for (const auto& [cell, tile] : m->orderedCells()) {
                // A line reads layer, cell, tile name, sprite path. The spaces round the tile name
                // let tests search for a whole name such as " magma ".
                std::ostringstream s;
                s << m->gameObject().name() << " " << cell.x << "," << cell.y << " " << tile->name << " "
                  << (tile->sprite ? tile->sprite->path : "-");
                lines.push_back(s.str());
            }
        }
        // Walls and covers belong to no layer, so they are left out when a single layer is asked
        // for.
        if (onlyLayer.empty())
            for (engine::Transform* t : SceneTransforms::ENVIRONMENT()->children()) {
                if (t->gameObject().isDestroying()) continue;
                std::ostringstream s;
                const auto p = t->position();
                s << t->gameObject().name() << " " << p.x << "," << p.y;
                if (auto* box = t->gameObject().GetComponent<engine::BoxCollider>())
                    s << " " << box->size().x << "x" << box->size().y;
                lines.push_back(s.str());
            }
        std::sort(lines.begin(), lines.end());
        std::string out;
        for (const auto& l : lines) out += l + "\n";
        return out;
    }

    // Each comparison adds 0 or 1 to the count. Children already marked for destruction are not
    // counted.
    int CountNamed(engine::Transform* parent, const std::string& name) const {
        int n = 0;
        for (engine::Transform* t : parent->children()) n += !t->gameObject().isDestroying() && t->gameObject().name() == name;
        return n;
    }

    // Both events carry the loading record as their first argument. A record without a step shows
    // up as -1, which makes the comparison with the expected steps fail.
    std::vector<int> Progress() const {
        std::vector<int> steps;
        for (const auto& r : raises())
            if (r.event == "LoadingEvent.PROGRESS" || r.event == "LoadingEvent.COMPLETE")
                steps.push_back(r.args[0].value("currentStep", -1));
        return steps;
    }

    // Owned by the scene's game object, and set by LoadMapScene.
    TilemapSuperController* builder_ = nullptr;
};

TEST_F(MapBuildTest, MissionBuildRunsItsStepsOverThreeFrames) {
    LoadMapScene();
    // A seed that fits is needed here, since a rebuild would raise the first steps again and upset
    // the frame-by-frame counts.
    GameEvent::GAME_NEW.Raise(Data(SeedWhere(false)));
    // Nothing happens before the end of the frame of the start event.
    EXPECT_EQ(CountOf("LoadingEvent.INIT"), 0);

    Step(1);  // end of frame: terrain first steps
    EXPECT_EQ(CountOf("LoadingEvent.INIT"), 1);
    EXPECT_LT(IndexOf("GameEvent.GAME_NEW"), IndexOf("InitEvent.MAP_SIZE_AVAILABLE"));
    EXPECT_LT(IndexOf("InitEvent.MAP_CENTER_AVAILABLE"), IndexOf("LoadingEvent.INIT"));
    EXPECT_EQ(CountOf("InitEvent.MAIN_MAP_SET_UP"), 0);
    EXPECT_GT(CountNamed(SceneTransforms::ENVIRONMENT(), "TERRAINWALL"), 0);
    EXPECT_EQ(CountNamed(SceneTransforms::ENVIRONMENT(), "FX_OPENINGCOVER"), 0);

    Step(1);  // end of frame: openings and covers
    EXPECT_EQ(CountOf("InitEvent.MAIN_MAP_SET_UP"), 0);
    EXPECT_GT(CountNamed(SceneTransforms::ENVIRONMENT(), "FX_OPENINGCOVER"), 0);
    EXPECT_GT(CountOf("InitEvent.MAP_UPDATED"), 0);

    Step(1);  // routines: completion and the cover sequence in one call
    const int main = IndexOf("InitEvent.MAIN_MAP_SET_UP");
    const int complete = IndexOf("LoadingEvent.COMPLETE");
    const int full = IndexOf("InitEvent.FULL_MAP_SET_UP");
    ASSERT_GE(main, 0);
    EXPECT_LT(main, complete);
    // The two events stand next to each other in the record, so nothing else is raised between
    // completion and the full set-up.
    EXPECT_EQ(complete + 1, full);
    EXPECT_EQ(Progress(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(CountOf("InitEvent.MAP_REBUILD"), 0);

    // One record serves the whole sequence.
    EXPECT_EQ(builder_->LoadingData()->steps, 10);
    EXPECT_EQ(builder_->LoadingData()->currentStep, 10);
    // A few idle frames would bring out a second completion, if a routine were still running.
    Step(5);
    EXPECT_EQ(CountOf("InitEvent.FULL_MAP_SET_UP"), 1);
}

// The generator is seeded once at the start and then shared across the build's frames. Equal seeds
// therefore give equal maps only while no other code draws in between.
TEST_F(MapBuildTest, SameSeedGivesSameLayersAndOtherDrawsBetweenFramesChangeTheRest) {
    LoadMapScene();
    const int seed = SeedWhere(false);
    Build(Data(seed, WorldType::JUNGLE_COAST));
    const std::string first = Dump();
    const std::string firstBase = Dump("Basemap");
    ASSERT_NE(first.find("BasemapWatermap"), std::string::npos);
    EXPECT_EQ(GamePlayModel::MAPSEED, seed);

    // Without this the next Build would find the first map's completion event and return before
    // the new map is done.
    ClearRaises();
    Build(Data(seed, WorldType::JUNGLE_COAST));
    EXPECT_EQ(Dump(), first);

    // A draw by other code between the first and second step of the blocks shifts the beach.
    ClearRaises();
    GameEvent::GAME_NEW.Raise(Data(seed, WorldType::JUNGLE_COAST));
    Step(1);
    engine::Random::value();
    ASSERT_TRUE(StepUntil([&] { return CountOf("InitEvent.FULL_MAP_SET_UP") > 0; }, 10));
    Step(1);
    EXPECT_NE(Dump(), first);
    // The base layer is filled in the first frame, before the extra draw, so it must match even
    // though the whole dump differs.
    EXPECT_EQ(Dump("Basemap"), firstBase) << "the seeded first steps do not change";
}

// The openings are chosen in the frame after the terrain. The two extra draws between those frames
// move the generator on, and the same seed then gives a different map.
TEST_F(MapBuildTest, OpeningsFollowTheDrawsOfTheirFrame) {
    LoadMapScene();
    const int seed = SeedWhere(false);
    Build(Data(seed, WorldType::MOUNTAIN, LandType::VALLEY_VERTICAL));
    const std::string first = Dump();
    ClearRaises();
    GameEvent::GAME_NEW.Raise(Data(seed, WorldType::MOUNTAIN, LandType::VALLEY_VERTICAL));
    Step(1);
    engine::Random::value();
    engine::Random::value();
    ASSERT_TRUE(StepUntil([&] { return CountOf("InitEvent.FULL_MAP_SET_UP") > 0; }, 10));
    Step(1);
    EXPECT_NE(Dump(), first);
}

TEST_F(MapBuildTest, FailedLayoutIsRebuiltWithANewSeed) {
    LoadMapScene();
    const int seed = SeedWhere(true);
    GameEvent::GAME_NEW.Raise(Data(seed));
    Step(1);
    EXPECT_TRUE(Logged("TilemapSuperController: Center too small, Retrying"));
    // The size test fails within the first frame's steps, so exactly one rebuild has been asked
    // for by now and no completion event has been raised.
    ASSERT_EQ(CountOf("InitEvent.MAP_REBUILD"), 1);
    EXPECT_EQ(CountOf("InitEvent.MAIN_MAP_SET_UP"), 0);
    ASSERT_TRUE(StepUntil([&] { return CountOf("InitEvent.FULL_MAP_SET_UP") > 0; }, 400));
    Step(3);
    EXPECT_EQ(CountOf("InitEvent.FULL_MAP_SET_UP"), 1);
    EXPECT_EQ(CountOf("InitEvent.MAIN_MAP_SET_UP"), 1);
    // Every attempt raises INIT, the failed one included, whereas the completion events above come
    // once for the whole chain of attempts.
    EXPECT_GE(CountOf("LoadingEvent.INIT"), 2);
    EXPECT_NE(GamePlayModel::MAPSEED, seed);
    EXPECT_FALSE(SmallestBlockFails(GamePlayModel::MAPSEED)) << "MAPSEED is the seed of the build that succeeded";
}

// A layout that cannot fit with any seed would rebuild forever. After kMaxRebuilds attempts the
// builder logs this and carries on with the layout it has, so the set-up still completes, and only
// once.
TEST_F(MapBuildTest, ALayoutThatNeverFitsStopsRebuildingAtTheLimit) {
    LoadMapScene();
    builder_->b_height = 10;  // the smallest block never fits
    GameEvent::GAME_NEW.Raise(Data(7));
    ASSERT_TRUE(StepUntil([&] { return CountOf("InitEvent.FULL_MAP_SET_UP") > 0; }, 200));
    Step(3);
    EXPECT_EQ(CountOf("InitEvent.MAP_REBUILD"), TilemapSuperController::kMaxRebuilds);
    EXPECT_EQ(CountOf("InitEvent.FULL_MAP_SET_UP"), 1);
    EXPECT_TRUE(Logged("rebuilds in a row"));
}

// Starts within one frame merge into a single build that uses the last data, here SNOW. A start in
// the middle of a build replaces it: the DESERT map completes and the SNOW build never reports
// completion. The 12 frames are far more than the three a build needs, so a leftover build would
// have time to show.
TEST_F(MapBuildTest, NewStartsDuringABuildCompleteOnlyOnce) {
    LoadMapScene();
    const int seed = SeedWhere(false);
    // Two starts in one frame, then one more between the blocks' first and second steps.
    GameEvent::GAME_NEW.Raise(Data(seed));
    GameEvent::GAME_NEW.Raise(Data(seed, WorldType::SNOW));
    Step(1);
    EXPECT_EQ(CountOf("LoadingEvent.INIT"), 1);
    EXPECT_EQ(builder_->currentTheme, WorldType::SNOW);
    GameEvent::GAME_NEW.Raise(Data(seed, WorldType::DESERT));
    Step(12);
    EXPECT_EQ(CountOf("InitEvent.MAIN_MAP_SET_UP"), 1);
    EXPECT_EQ(CountOf("InitEvent.FULL_MAP_SET_UP"), 1);
    EXPECT_EQ(builder_->currentTheme, WorldType::DESERT);
}

TEST_F(MapBuildTest, MenuBackdropBuildsOnceWhileTheMenuMissionRuns) {
    LoadMapScene(true);
    // The mission is static and may be left over from another test. With none set, the menu event
    // has to create the main-menu mission itself, which it does before Raise returns.
    GamePlayModel::MISSION = nullptr;
    MenuEvent::MENU_MAIN.Raise();
    ASSERT_NE(GamePlayModel::MISSION, nullptr);
    EXPECT_EQ(GamePlayModel::MISSION->missionType, Model::Enum::MissionType::MAIN_MENU);
    ASSERT_TRUE(StepUntil([&] { return CountOf("InitEvent.FULL_MAP_SET_UP") > 0; }, 100));
    // Failed layouts report their first two steps before each rebuild.
    const std::vector<int> steps = Progress();
    ASSERT_GE(steps.size(), 10u);
    // Only the last ten entries are compared, because they belong to the attempt that succeeded.
    EXPECT_EQ(std::vector<int>(steps.end() - 10, steps.end()), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

    ClearRaises();
    MenuEvent::MENU_MAIN.Raise();
    Step(5);
    EXPECT_EQ(CountOf("LoadingEvent.INIT"), 0) << "the backdrop stays";

    // After a mission the running mission is replaced, and the menu builds a new backdrop.
    GamePlayModel::MISSION = std::make_shared<Model::Basic::MissionModel>();
    GamePlayModel::MISSION->missionType = Model::Enum::MissionType::SURVIVE_ALL_WAVES;
    MenuEvent::MENU_MAIN.Raise();
    Step(5);
    EXPECT_EQ(CountOf("LoadingEvent.INIT"), 1);
}

TEST_F(MapBuildTest, HillWallsCornersAndOpenings) {
    LoadMapScene();
    auto d = Data(SeedWhere(false));
    d->hillCount = 1;  // only the smallest block
    GameEvent::GAME_NEW.Raise(d);
    Step(1);
    // The block's ring of border cells carries one wall per cell plus one more in each corner.
    int border = 0, corner = 0;
    for (const auto& [cell, tile] : builder_->MainMap()->orderedCells()) {
        border += tile->name == "border";
        corner += tile->name == "corner";
    }
    EXPECT_EQ(corner, 4);
    // A border cell has one wall and a corner cell two, so the walls add up to the block's
    // perimeter. A ring of 6 by 5 cells has 14 border and 4 corner tiles, which gives 14 + 2 * 4 =
    // 22 walls, and 21 once the opening is cut.
    EXPECT_EQ(CountNamed(SceneTransforms::ENVIRONMENT(), "TERRAINWALL"), border + 2 * corner);

    Step(1);
    // One opening in a hill: one wall gone (the ray meets one of the corner's two), two covers.
    EXPECT_EQ(CountNamed(SceneTransforms::ENVIRONMENT(), "TERRAINWALL"), border + 2 * corner - 1);
    EXPECT_EQ(CountNamed(SceneTransforms::ENVIRONMENT(), "FX_OPENINGCOVER"), 2);
    EXPECT_EQ(CountOf("InitEvent.MAP_UPDATED"), 1);
    Step(1);
    EXPECT_EQ(CountOf("InitEvent.FULL_MAP_SET_UP"), 1);
}

// One world with what its finished map must show. The values "water" and "magma" select a branch
// of the test and are not compared with layer names.
struct WorldCase {
    WorldType world;
    LandType land;
    const char* extraLayer;  // the copy of the base layer made for the world, "" for none
    bool covers;
};

class MapWorldTest : public MapBuildTest, public ::testing::WithParamInterface<WorldCase> {};

TEST_P(MapWorldTest, WorldsGetTheirLayersAndCovers) {
    const WorldCase c = GetParam();
    LoadMapScene();
    Build(Data(SeedWhere(false), c.world, c.land));
    const std::string dump = Dump();
    if (std::string(c.extraLayer) == "water") {
        engine::GameObject* water = engine::World::Current().Find("BasemapWatermap");
        ASSERT_NE(water, nullptr);
        auto* map = water->GetComponent<engine::Tilemap>();
        // The ring reaches one column and one row beyond the map.
        EXPECT_NE(map->FindTile({builder_->b_width, builder_->b_height, 0}), nullptr);
        EXPECT_EQ(map->FindTile({builder_->b_width, builder_->b_height, 0})->name, "water");
        EXPECT_EQ(map->FindTile({10, 10, 0}), nullptr);
        EXPECT_NE(water->GetComponent<Tool::ObjectCircler>(), nullptr);
    } else if (std::string(c.extraLayer) == "magma") {
        EXPECT_NE(dump.find(" magma "), std::string::npos);
        EXPECT_EQ(engine::World::Current().Find("BasemapWatermap"), nullptr);
    } else {
        EXPECT_EQ(dump.find("Watermap"), std::string::npos);
        EXPECT_EQ(dump.find(" magma "), std::string::npos);
    }
    const int covers = CountNamed(SceneTransforms::ENVIRONMENT(), "FX_OPENINGCOVER");
    if (c.covers)
        EXPECT_GT(covers, 0);
    else
        EXPECT_EQ(covers, 0);
    // The streamed text is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// The rows cover all three land types in use here, and the volcano is the one world that expects
// no covers at its openings.
INSTANTIATE_TEST_SUITE_P(Worlds, MapWorldTest,
                         ::testing::Values(WorldCase{WorldType::DESERT, LandType::HILL, "", true},
                                           WorldCase{WorldType::JUNGLE_COAST, LandType::HILL, "water", true},
                                           WorldCase{WorldType::MOUNTAIN, LandType::VALLEY_HORIZONTAL, "", true},
                                           WorldCase{WorldType::VOLCANO, LandType::HILL, "magma", false},
                                           WorldCase{WorldType::SNOW, LandType::VALLEY_VERTICAL, "", true}));

TEST_F(MapBuildTest, TerrainViewsSettleAtTheirFirstFrame) {
    LoadMapScene();
    Build(Data(SeedWhere(false), WorldType::MOUNTAIN));
    engine::Transform* wall = nullptr;
    // Keeps the last live wall found. Any wall will do, since the checks compare it with its own
    // collider.
    for (engine::Transform* t : SceneTransforms::ENVIRONMENT()->children())
        if (t->gameObject().name() == "TERRAINWALL" && !t->gameObject().isDestroying()) wall = t;
    ASSERT_NE(wall, nullptr);
    EXPECT_FLOAT_EQ(wall->position().z, -1.f);
    auto* box = wall->gameObject().GetComponent<engine::BoxCollider>();
    engine::Transform* cutout = wall->Find("Navmesh_Cutout");
    ASSERT_NE(cutout, nullptr);
    // The cutout copies the collider's width, height and centre, so the blocked area matches the
    // wall. Its depth is a fixed 10, whatever the collider's depth.
    EXPECT_FLOAT_EQ(cutout->localScale().x, box->size().x);
    EXPECT_FLOAT_EQ(cutout->localScale().y, box->size().y);
    EXPECT_FLOAT_EQ(cutout->localScale().z, 10.f);
    EXPECT_FLOAT_EQ(cutout->localPosition().x, box->center().x);

    // Mountain covers are drawn small, all three pieces with the mountain sprite.
    for (engine::Transform* t : SceneTransforms::ENVIRONMENT()->children()) {
        if (t->gameObject().name() != "FX_OPENINGCOVER" || t->gameObject().isDestroying()) continue;
        std::vector<engine::SpriteRenderer*> renderers;
        // The second argument also asks for inactive children, so a hidden piece still counts
        // towards the three.
        t->gameObject().GetComponentsInChildren(renderers, true);
        ASSERT_EQ(renderers.size(), 3u);
        for (auto* r : renderers) {
            EXPECT_FLOAT_EQ(r->transform().localScale().x, 0.6f);
            ASSERT_NE(r->sprite, nullptr);
            EXPECT_NE(r->sprite->path.find("MOUNTAIN"), std::string::npos);
        }
    }
}

TEST_F(MapBuildTest, WaterDriftStopsWhilePaused) {
    LoadMapScene();
    Build(Data(SeedWhere(false), WorldType::JUNGLE_COAST));
    engine::GameObject* water = engine::World::Current().Find("BasemapWatermap");
    ASSERT_NE(water, nullptr);
    // Lets the drift get going before the position is noted. The comparison while paused is exact,
    // because a time scale of 0 must leave no movement at all.
    Step(10);
    const engine::Vector3 before = water->transform().position();
    const float scale = engine::Time::timeScale;
    engine::Time::timeScale = 0.f;
    Step(10);
    EXPECT_EQ(water->transform().position(), before);
    // The clock has to run again before the last check, and the setting is global, so it must not
    // stay at 0 for later tests.
    engine::Time::timeScale = scale;
    Step(10);
    EXPECT_NE(water->transform().position(), before);
}

}  // namespace

// ---- Cover layers, deposits and rifts ----

namespace {

// The deposits and rifts of the last build with their amounts, in a stable order.
std::string ResourceDump() {
    // Each line gives name, position and amount. An object without a view or model gets hp -1
    // instead of breaking the dump.
    std::vector<std::string> lines;
    for (engine::Transform* container : {SceneTransforms::MATERIALS(), SceneTransforms::EXOGAS()})
        for (engine::Transform* t : container->children()) {
            if (t->gameObject().isDestroying()) continue;
            auto* view = t->gameObject().GetComponent<View::Generic::ObjectView>();
            std::ostringstream s;
            const auto p = t->position();
            s << t->gameObject().name() << " " << p.x << "," << p.y << "," << p.z << " hp "
              << (view && view->model ? view->model->hp : -1);
            lines.push_back(s.str());
        }
    std::sort(lines.begin(), lines.end());
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

// The first line where two dumps part, empty when they agree.
std::string FirstDifference(const std::string& a, const std::string& b) {
    // Both texts advance by one line per turn, and a text that ends early is shown as "(end)": "a,
    // b" against "a" gives "b / (end)". Comparing this result with an empty string keeps a failure
    // message to one line instead of two whole maps.
    std::istringstream sa(a), sb(b);
    std::string la, lb;
    while (true) {
        const bool ga = static_cast<bool>(std::getline(sa, la)), gb = static_cast<bool>(std::getline(sb, lb));
        if (!ga && !gb) return "";
        if (!ga || !gb || la != lb) return (ga ? la : "(end)") + " / " + (gb ? lb : "(end)");
    }
}

// Only the cover layers (and their copies) of a dump.
std::string CoverOnly(const std::string& dump) {
    // Works on the lines Dump writes, which begin with the layer's name. Testing only the
    // beginning also catches copies, whose names start with the original's.
    std::istringstream in(dump);
    std::string line, out;
    while (std::getline(in, line))
        if (line.rfind("Groundcovermap", 0) == 0 || line.rfind("Vegetationmap", 0) == 0 || line.rfind("Specialmap", 0) == 0)
            out += line + "\n";
    return out;
}

// Destroyed objects can stay in the child list until the engine removes them, so they are skipped
// here.
int LiveChildren(engine::Transform* container) {
    int n = 0;
    for (engine::Transform* t : container->children()) n += !t->gameObject().isDestroying();
    return n;
}

}  // namespace

TEST_F(MapBuildTest, SameSeedGivesSameCoverDepositsAndRifts) {
    LoadMapScene();
    const int seed = SeedWhere(false);
    Build(Data(seed, WorldType::SNOW));
    const std::string layers = CoverOnly(Dump());
    const std::string resources = ResourceDump();
    const int deposits = LiveChildren(SceneTransforms::MATERIALS());
    EXPECT_GT(deposits, 20);
    EXPECT_GE(LiveChildren(SceneTransforms::EXOGAS()), 1) << "the default rift at least";
    for (const char* name : {" vegetation ", " special ", " exogas "})
        EXPECT_NE(layers.find(name), std::string::npos) << name;
    // Every deposit announces itself and no rift does; those that lay in a wall opening are gone.
    EXPECT_EQ(CountOf("UnitEvent.UNIT_ADDED"), deposits + CountOf("UnitEvent.UNIT_REMOVED"));

    // The vegetation layers alternate between shrinking and growing over the program's life, so
    // the same map comes back once the alternation stands where it stood at the first build.
    for (int extra = 0; builder_->ScaleFactorBefore() < 0.f && extra < 8; ++extra) {
        ClearRaises();
        Build(Data(seed + 1 + extra, WorldType::SNOW));
    }
    ASSERT_GE(builder_->ScaleFactorBefore(), 0.f);
    ClearRaises();
    Build(Data(seed, WorldType::SNOW));
    EXPECT_EQ(FirstDifference(layers, CoverOnly(Dump())), "");
    EXPECT_EQ(FirstDifference(resources, ResourceDump()), "");
    // The last maps' deposits and rifts went with them.
    EXPECT_EQ(LiveChildren(SceneTransforms::MATERIALS()), deposits);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// The deposits' depth tells the two kinds apart: those at Z_SPECIALS must stand outside the
// specials box, the others inside the vegetation box. Both boxes are disabled after the build, but
// their bounds can still be read.
TEST_F(MapBuildTest, VegetationGrowsInsideItsBoxAndSpecialsOutsideTheirs) {
    LoadMapScene();
    Build(Data(SeedWhere(false), WorldType::DESERT));
    auto* veg = builder_->vegeBox.get();
    auto* outerBox = builder_->specialsBox.get();
    ASSERT_NE(veg, nullptr);
    ASSERT_NE(outerBox, nullptr);
    EXPECT_FALSE(veg->enabled());
    EXPECT_FALSE(outerBox->enabled());
    // The boxes leave a margin of a few main cells round the map's middle.
    int inside = 0, outside = 0;
    for (engine::Transform* t : SceneTransforms::MATERIALS()->children()) {
        // A deposit belongs to the cell its decal is drawn from and stands in the decal's middle.
        auto* view = t->gameObject().GetComponent<View::Resources::MaterialView>();
        ASSERT_TRUE(view && view->refMap && view->model && view->model->sprite);
        const engine::Tilemap& layer = *view->refMap;
        const engine::Vector3 anchor = layer.GetCellCenterWorld(view->tilePosition);
        const engine::Sprite& decal = *view->model->sprite;
        const engine::Vector3 scale = layer.transform().lossyScale();
        // The offset runs from the sprite's pivot to its middle, scaled like the layer. With a
        // pivot of 0.25, a width of 2 and a scale of 0.5 it is (0.5 - 0.25) * 2 * 0.5 = 0.25 to
        // the right of the cell's centre.
        EXPECT_NEAR(t->position().x, anchor.x + (0.5f - decal.pivot.x) * decal.size().x * scale.x, 1e-4f);
        EXPECT_NEAR(t->position().y, anchor.y + (0.5f - decal.pivot.y) * decal.size().y * scale.y, 1e-4f);
        // The box test uses the cell's centre rather than the deposit's own place, because the
        // offset to the decal's middle can carry a deposit across the edge of a box.
        const engine::Vector3 p(anchor.x, anchor.y, t->position().z);
        const engine::Bounds vb = veg->bounds(), sb = outerBox->bounds();
        const bool inVeg = p.x >= vb.min().x && p.x <= vb.max().x && p.y >= vb.min().y && p.y <= vb.max().y;
        const bool inOuter = p.x >= sb.min().x && p.x <= sb.max().x && p.y >= sb.min().y && p.y <= sb.max().y;
        if (p.z == Model::Basic::GraphicsConfigModel::Z_SPECIALS) {
            EXPECT_FALSE(inOuter) << p.x << "," << p.y;
            ++outside;
        } else {
            EXPECT_TRUE(inVeg) << p.x << "," << p.y;
            ++inside;
        }
    }
    // With no deposits of one kind the loop would pass without having checked anything, so both
    // kinds must occur.
    EXPECT_GT(inside, 0);
    EXPECT_GT(outside, 0);
    // The specials loop starts at column 1 and row 1.
    auto* specials = SceneTransforms::SPECIALDECALMAP()->gameObject().GetComponent<engine::Tilemap>();
    for (const auto& [cell, tile] : specials->orderedCells()) {
        EXPECT_GE(cell.x, 1);
        EXPECT_GE(cell.y, 1);
    }
}

TEST_F(MapBuildTest, VegetationLayersAlternateShrinkingAndGrowing) {
    LoadMapScene();
    Build(Data(SeedWhere(false), WorldType::DESERT));
    std::vector<float> scales;
    for (const auto& layer : builder_->vegetationMaps)
        if (engine::Tilemap* m = layer.get()) scales.push_back(m->transform().localScale().x);
    ASSERT_FALSE(scales.empty());
    EXPECT_LE(scales[0], 1.f) << "the first layer of the program's life shrinks";
    // Neighbours must lie on different sides of 1: scales of 0.9, 1.2, 0.8 pass, while 0.9, 0.8
    // fail.
    for (std::size_t i = 1; i < scales.size(); ++i) EXPECT_NE(scales[i] > 1.f, scales[i - 1] > 1.f) << i;
    // Copies of an earlier build read as gone instead of dangling.
    const std::size_t before = builder_->vegetationMaps.size();
    ClearRaises();
    Build(Data(SeedWhere(false), WorldType::DESERT));
    Step(1);
    // The list keeps growing from build to build instead of being cleared, so its old entries stay
    // at their places. Entries 1 to before - 1 come from the first map, and their handles must now
    // return null.
    ASSERT_GT(builder_->vegetationMaps.size(), before);
    for (std::size_t i = 1; i < before; ++i) EXPECT_EQ(builder_->vegetationMaps[i].get(), nullptr) << i;
}

TEST_F(MapBuildTest, RiftMarkersLieOnTheBuildingCellsThatProbeThem) {
    LoadMapScene();
    Build(Data(SeedWhere(false), WorldType::MOUNTAIN));
    auto* buildingMap = SceneTransforms::BUILDINGMAP()->gameObject().GetComponent<engine::Tilemap>();
    // The markers take part in the probes while a placement shows them.
    auto collector = std::make_shared<Model::Basic::BuildingModel>();
    collector->buildingType = Model::Enum::BuildingType::COLLECTOR;
    // Raised after the build, because the rifts have to exist before the placement mode can show
    // their markers. The frame that follows lets the change take effect before the probes.
    Model::Event::ConstructionEvent::MODE_CHANGED.Raise(true, collector);
    Step(1);
    int rifts = 0;
    for (engine::Transform* t : SceneTransforms::EXOGAS()->children()) {
        auto* view = t->gameObject().GetComponent<View::Generic::ObjectView>();
        // A missing view or a model of another type both end as null here and are caught by the
        // next check.
        auto* model = view ? dynamic_cast<Model::Basic::ResourceModel*>(view->model.get()) : nullptr;
        ASSERT_NE(model, nullptr);
        ASSERT_TRUE(model->resourceCells);
        ASSERT_EQ(model->resourceCells->size(), 4u);
        ++rifts;
        for (const auto& c : *model->resourceCells) {
            // A collector placed on whole-number points has its cells here ...
            EXPECT_NEAR(c.x, std::round(c.x), 1e-3f);
            EXPECT_NEAR(c.y, std::round(c.y), 1e-3f);
            // ... and the building-space cell holding that point is probed as rift ground.
            const engine::Vector3 corner = buildingMap->CellToWorld(buildingMap->WorldToCell(c));
            EXPECT_TRUE(Extension::GameExtension::IsOnExogasSource(corner))
                << c.x << "," << c.y << " rift at " << t->position().x << "," << t->position().y << "," << t->position().z;
        }
    }
    // Guards against a map without rifts, where the loop above would check nothing.
    EXPECT_GE(rifts, 1);
}

// The mission must be set before the build, which takes its resources from it. An exogas harvest
// leaves only the default rift and gives it the mission's amount, 1234. A materials harvest drops
// the special tiles but keeps the vegetation and at least one rift.
TEST_F(MapBuildTest, HarvestMissionsShapeTheResources) {
    LoadMapScene();
    auto mission = std::make_shared<Model::Basic::MissionModel>();
    GamePlayModel::MISSION = mission;

    mission->missionType = Model::Enum::MissionType::HARVEST_ALL_EXOGAS;
    mission->resourceAmount = 1234;
    Build(Data(SeedWhere(false), WorldType::DESERT));
    ASSERT_EQ(LiveChildren(SceneTransforms::EXOGAS()), 1) << "the default rift only";
    auto* rift = SceneTransforms::EXOGAS()->GetChild(0)->gameObject().GetComponent<View::Generic::ObjectView>();
    EXPECT_EQ(rift->model->hp, 1234);

    // The running mission is this same object, so changing its type here is enough for the next
    // build.
    mission->missionType = Model::Enum::MissionType::HARVEST_ALL_MATERIALS;
    ClearRaises();
    Build(Data(SeedWhere(false), WorldType::DESERT));
    EXPECT_EQ(Dump("Specialmap").find(" special "), std::string::npos);
    EXPECT_NE(Dump("Vegetationmap").find(" vegetation "), std::string::npos);
    EXPECT_GE(LiveChildren(SceneTransforms::EXOGAS()), 1);
}
