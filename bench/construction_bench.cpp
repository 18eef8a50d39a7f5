// Building on a full map: 150 buildings placed one after another, each followed by the frame in
// which the building-space grid, the energy web and the navigation mesh react; and the frame in
// which 150 standing buildings run their once-a-second behaviours together.
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "building/Controller/ConstructionController.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/ConstructionModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Data/NewGameData.h"
#include "core/Model/Event/ConstructionEvent.h"
#include "core/Model/Event/GameEvent.h"
#include "core/Model/Event/InitEvent.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/Assets.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/SceneLoader.h"
#include "engine/Time.h"
#include "engine/World.h"

using namespace engine;
using Controller::ConstructionController;
using Model::Basic::ConstructionModel;
using Model::Basic::GamePlayModel;
using Model::Enum::BuildingType;

namespace {

constexpr int kBuildings = 150;
constexpr float kFrame = 1.f / 60.f;

struct Completion {
    int count = 0;
    void OnFull() { ++count; }
};

// The game scene's map, building layers and navigation with the map builder, the navigation and
// the construction controllers; a mission map built from a fixed seed, its headquarters placed.
struct BaseScene {
    World world;
    Completion completion;
    ConstructionController* construction = nullptr;

    BaseScene() {
        Debug::SetEcho(false);
        Assets::SetRoot(VEXMOOR_SOURCE_ASSETS);
        Time::Reset();
        world.MakeCurrent();
        Model::Strings::SceneTransforms::Clear();
        ConstructionModel::Reset();
        nlohmann::json doc = Assets::ReadJson("Scenes/default.json");
        nlohmann::json objects = nlohmann::json::array();
        for (auto& o : doc["objects"]) {
            const std::string name = o["name"];
            if (name == "Game") {
                nlohmann::json kept = nlohmann::json::array();
                for (auto& c : o["components"])
                    if (c["type"] == "NavMeshController" || c["type"] == "ConstructionController" ||
                        c["type"] == "TilemapSuperController")
                        kept.push_back(c);
                o["components"] = kept;
                objects.push_back(o);
            } else if (name == "Main Camera") {
                o.erase("children");
                o["components"] = nlohmann::json::array({o["components"][0]});
                objects.push_back(o);
            } else if (name == "Grid" || name == "Grid_Building" || name == "Environment" || name == "Resource" ||
                       name == "Enemy" || name == "Projectile" || name == "Objects" || name == "Building" || name == "FX") {
                objects.push_back(o);
            }
        }
        SceneLoader::LoadSceneJson(world, nlohmann::json{{"objects", objects}}, "construction-bench");
        world.Step(kFrame);
        construction = Model::Strings::SceneTransforms::GAME()->gameObject().GetComponent<ConstructionController>();
        auto mission = std::make_shared<Model::Basic::MissionModel>();
        mission->missionType = Model::Enum::MissionType::SURVIVE_ALL_WAVES;
        mission->maxConstructionLevel = 10;
        GamePlayModel::MISSION = mission;
        Model::Event::InitEvent::FULL_MAP_SET_UP.Add(Model::Event::Event<>::MakeHandler(&completion, &Completion::OnFull));
        auto data = std::make_shared<Model::Data::NewGameData>();
        data->seed = 7;
        data->worldType = Model::Enum::WorldType::DESERT;
        data->landType = Model::Enum::LandType::HILL;
        data->useLandscapeFromSO = true;
        Model::Event::GameEvent::GAME_NEW.Raise(data);
        while (completion.count == 0) world.Step(kFrame);
        for (int i = 0; i < 3; ++i) world.Step(kFrame);
        // Energy enough for a web over most of the map.
        Model::Event::ConstructionEvent::ENERGY_GIVER_UPDATE.Raise(std::make_shared<Model::Basic::BuildingModel>(), 20);
        world.Step(kFrame);
    }
    ~BaseScene() {
        Model::Event::InitEvent::FULL_MAP_SET_UP.Remove(Model::Event::Event<>::MakeHandler(&completion, &Completion::OnFull));
        GamePlayModel::MISSION = nullptr;
        ConstructionModel::Reset();
    }

    // Cells of a 15 x 10 block around the map centre, three units apart.
    static Vector3 Cell(int i) {
        return Vector3(static_cast<float>(-21 + 3 * (i % 15)), static_cast<float>(-14 + 3 * (i / 15)), 0.f);
    }
};

}  // namespace

// Each iteration places 150 radar stations one after another on a fresh map; every placing is
// followed by one frame, in which the grid is marked, the web repaints and the navigation mesh
// under the building is rebuilt.
static void BM_Place150BuildingsOneAfterAnother(benchmark::State& state) {
    double placeNs = 0, frameNs = 0;
    int placed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<BaseScene>();
        state.ResumeTiming();
        for (int i = 0; i < kBuildings; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            auto m = scene->construction->ConstructAndPlaceDirectly(BuildingType::RADAR_STATION, BaseScene::Cell(i), false,
                                                                    true, false);
            const auto t1 = std::chrono::steady_clock::now();
            scene->world.Step(kFrame);
            const auto t2 = std::chrono::steady_clock::now();
            placed += m != nullptr;
            placeNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
            frameNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
        }
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations()) * kBuildings;
    state.counters["placed"] = static_cast<double>(placed) / static_cast<double>(state.iterations());
    state.counters["place_us"] = placeNs / n / 1000.0;
    state.counters["frame_after_us"] = frameNs / n / 1000.0;
}
BENCHMARK(BM_Place150BuildingsOneAfterAnother)->Unit(benchmark::kMillisecond)->Iterations(3);

// 150 buildings placed in one frame run their energy check, passive step (and its restart) in
// the same frame of every second; that frame is timed, the other 59 are stepped untimed. A frame
// of the same map without buildings is the baseline.
static void BusySecondFrame(benchmark::State& state, bool withBuildings) {
    BaseScene scene;
    if (withBuildings)
        for (int i = 0; i < kBuildings; ++i)
            scene.construction->ConstructAndPlaceDirectly(BuildingType::RADAR_STATION, BaseScene::Cell(i), false, true, false);
    // Find the frame within the second in which the behaviours run: the slowest of 120.
    std::vector<double> cost(60, 0.0);
    for (int f = 0; f < 120; ++f) {
        const auto t0 = std::chrono::steady_clock::now();
        scene.world.Step(kFrame);
        cost[static_cast<std::size_t>(f % 60)] += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    const int busy = static_cast<int>(std::max_element(cost.begin(), cost.end()) - cost.begin());
    for (int f = 0; f < busy; ++f) scene.world.Step(kFrame);  // the next frame is the busy one
    for (auto _ : state) {
        scene.world.Step(kFrame);
        state.PauseTiming();
        for (int f = 0; f < 59; ++f) scene.world.Step(kFrame);
        state.ResumeTiming();
    }
    state.counters["buildings"] = static_cast<double>(ConstructionModel::constructedBuildings.size());
}
static void BM_SecondFrameWith150StandingBuildings(benchmark::State& state) { BusySecondFrame(state, true); }
static void BM_SecondFrameOfTheSameMapWithOnlyTheHeadquarters(benchmark::State& state) { BusySecondFrame(state, false); }
BENCHMARK(BM_SecondFrameWith150StandingBuildings)->Unit(benchmark::kMicrosecond)->Iterations(60);
BENCHMARK(BM_SecondFrameOfTheSameMapWithOnlyTheHeadquarters)->Unit(benchmark::kMicrosecond)->Iterations(60);
