// A whole mission map build: start event, terrain, openings, completion and the cover steps.
#include <chrono>
#include <string>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "core/Model/Data/NewGameData.h"
#include "core/Model/Enum/LandType.h"
#include "core/Model/Enum/WorldType.h"
#include "core/Model/Event/GameEvent.h"
#include "core/Model/Event/InitEvent.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/Assets.h"
#include "engine/Debug.h"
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
                       name == "Enemy" || name == "Projectile") {
                objects.push_back(o);
            }
        }
        SceneLoader::LoadSceneJson(world, nlohmann::json{{"objects", objects}}, "mapgen-bench");
        world.Step(1.f / 60.f);
        Model::Event::InitEvent::FULL_MAP_SET_UP.Add(
            Model::Event::Event<>::MakeHandler(&completion, &Completion::OnFull));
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
        auto data = std::make_shared<Model::Data::NewGameData>();
        data->seed = seed++;
        data->worldType = world;
        data->landType = land;
        data->useLandscapeFromSO = true;
        const int before = scene.completion.count;
        Model::Event::GameEvent::GAME_NEW.Raise(data);
        while (scene.completion.count == before) {
            scene.world.Step(1.f / 60.f);
            ++frames;
        }
    }
    state.counters["frames_per_build"] = benchmark::Counter(static_cast<double>(frames) / static_cast<double>(state.iterations()));
}

}  // namespace

BENCHMARK_CAPTURE(BuildMissionMap, desert_hill, WorldType::DESERT, LandType::HILL)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildMissionMap, coast_hill, WorldType::JUNGLE_COAST, LandType::HILL)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildMissionMap, volcano_valley, WorldType::VOLCANO, LandType::VALLEY_VERTICAL)->Unit(benchmark::kMillisecond);
