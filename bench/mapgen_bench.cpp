// A whole mission map build (start event, terrain, openings, completion and the cover steps),
// and what comes after it on every map: the building-space grid and energy-web paints of the
// full map and the navigation build of the generated terrain.
#include <chrono>
#include <string>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Data/NewGameData.h"
#include "core/Model/Enum/LandType.h"
#include "core/Model/Enum/WorldType.h"
#include "core/Model/Event/ConstructionEvent.h"
#include "core/Model/Event/GameEvent.h"
#include "core/Model/Event/InitEvent.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/Assets.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/NavMeshSurface.h"
#include "engine/SceneLoader.h"
#include "engine/Time.h"
#include "engine/World.h"

using namespace engine;
using Model::Enum::LandType;
using Model::Enum::WorldType;

namespace {

// Counts completions so the loop knows when a build has ended.
struct Completion {
    int count = 0;
    void OnFull() { ++count; }
};

// The map's objects of the game scene with only the map builder on the game object.
struct MapScene {
    World world;
    Completion completion;

    MapScene() {
        Debug::SetEcho(false);
        Assets::SetRoot(VEXMOOR_SOURCE_ASSETS);
        Time::Reset();
        world.MakeCurrent();
        Model::Strings::SceneTransforms::Clear();
        nlohmann::json doc = Assets::ReadJson("Scenes/default.json");
        nlohmann::json objects = nlohmann::json::array();
        for (auto& o : doc["objects"]) {
            const std::string name = o["name"];
            if (name == "Game") {
                nlohmann::json kept = nlohmann::json::array();
                for (auto& c : o["components"])
                    if (c["type"] == "TilemapSuperController") kept.push_back(c);
                o["components"] = kept;
                objects.push_back(o);
            } else if (name == "Grid" || name == "Grid_Building" || name == "Environment" || name == "Resource" ||
                       name == "Enemy" || name == "Projectile" || name == "Objects") {
                objects.push_back(o);
            }
        }
        SceneLoader::LoadSceneJson(world, nlohmann::json{{"objects", objects}}, "mapgen-bench");
        world.Step(1.f / 60.f);
        Model::Event::InitEvent::FULL_MAP_SET_UP.Add(
            Model::Event::Event<>::MakeHandler(&completion, &Completion::OnFull));
    }
    // Builds one map and steps until it is complete; gives the frames it took.
    int Build(int seed, WorldType worldType, LandType land) {
        auto data = std::make_shared<Model::Data::NewGameData>();
        data->seed = seed;
        data->worldType = worldType;
        data->landType = land;
        data->useLandscapeFromSO = true;
        const int before = completion.count;
        Model::Event::GameEvent::GAME_NEW.Raise(data);
        int frames = 0;
        for (; completion.count == before; ++frames) world.Step(1.f / 60.f);
        return frames;
    }
    ~MapScene() {
        Model::Event::InitEvent::FULL_MAP_SET_UP.Remove(
            Model::Event::Event<>::MakeHandler(&completion, &Completion::OnFull));
    }
};

// Frames are stepped back to back, so only the work inside them is timed; the seeds cycle so
// failed layouts and their rebuilds count as they would in play.
void BuildMissionMap(benchmark::State& state, WorldType world, LandType land) {
    MapScene scene;
    int seed = 100;
    int frames = 0;
    for (auto _ : state) {
        frames += scene.Build(seed++, world, land);
    }
    state.counters["frames_per_build"] = benchmark::Counter(static_cast<double>(frames) / static_cast<double>(state.iterations()));
}

// One frame in which a paint runs at its end, against an idle frame of the same map: the
// difference is the paint of every fine cell of the 81 x 65 map.
void IdleFrame(benchmark::State& state) {
    MapScene scene;
    scene.Build(7, WorldType::JUNGLE_COAST, LandType::HILL);
    scene.world.Step(1.f / 60.f);
    for (auto _ : state) scene.world.Step(1.f / 60.f);
}

void GridPaint(benchmark::State& state) {
    MapScene scene;
    scene.Build(7, WorldType::JUNGLE_COAST, LandType::HILL);
    scene.world.Step(1.f / 60.f);
    bool show = true;
    for (auto _ : state) {
        Model::Event::ConstructionEvent::MODE_CHANGED.Raise(show, nullptr);  // always repaints
        show = !show;
        scene.world.Step(1.f / 60.f);
    }
}

void EnergyWebPaint(benchmark::State& state) {
    MapScene scene;
    scene.Build(7, WorldType::JUNGLE_COAST, LandType::HILL);
    scene.world.Step(1.f / 60.f);
    auto giver = std::make_shared<Model::Basic::BuildingModel>();
    int energy = 4;
    for (auto _ : state) {
        Model::Event::ConstructionEvent::ENERGY_GIVER_UPDATE.Raise(giver, energy);
        energy = energy == 4 ? 12 : 4;
        scene.world.Step(1.f / 60.f);
    }
}

// The ground and air surfaces over a generated map (terrain walls as obstacles), per theme.
void NavigationBuild(benchmark::State& state, WorldType world, LandType land) {
    MapScene scene;
    scene.Build(11, world, land);
    std::vector<NavMeshSurface*> surfaces;
    for (GameObject* o : {scene.world.Find("GroundMesh_Units"), scene.world.Find("AirMesh")})
        if (o)
            if (auto* s = o->GetComponent<NavMeshSurface>()) surfaces.push_back(s);
    if (surfaces.size() != 2) {
        state.SkipWithError("the scene's navigation surfaces are missing");
        return;
    }
    for (auto _ : state)
        for (NavMeshSurface* s : surfaces) benchmark::DoNotOptimize(s->BuildNavMesh());
}

}  // namespace

BENCHMARK(IdleFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(GridPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(EnergyWebPaint)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NavigationBuild, coast_hill, WorldType::JUNGLE_COAST, LandType::HILL)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NavigationBuild, desert_hill, WorldType::DESERT, LandType::HILL)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NavigationBuild, mountain_hill, WorldType::MOUNTAIN, LandType::HILL)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NavigationBuild, snow_hill, WorldType::SNOW, LandType::HILL)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NavigationBuild, volcano_valley, WorldType::VOLCANO, LandType::VALLEY_VERTICAL)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildMissionMap, desert_hill, WorldType::DESERT, LandType::HILL)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildMissionMap, coast_hill, WorldType::JUNGLE_COAST, LandType::HILL)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildMissionMap, volcano_valley, WorldType::VOLCANO, LandType::VALLEY_VERTICAL)->Unit(benchmark::kMillisecond);
