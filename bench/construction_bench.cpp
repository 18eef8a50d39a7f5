// Building on a full map: 150 buildings placed one after another, each followed by the frame in
// which the building-space grid, the energy web and the navigation mesh react; and the frame in
// which 150 standing buildings run their once-a-second behaviours together.
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BaseScene.h"

using namespace engine;
using Model::Basic::ConstructionModel;
using Model::Enum::BuildingType;

namespace {

using bench::kBuildings;
using bench::kFrame;

// The map with the map builder, the navigation and the construction controllers only.
struct BuildingScene : bench::MapScene {
    BuildingScene()
        : MapScene({"NavMeshController", "ConstructionController", "TilemapSuperController"}, "construction-bench") {}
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
        auto scene = std::make_unique<BuildingScene>();
        state.ResumeTiming();
        for (int i = 0; i < kBuildings; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            auto m = scene->construction->ConstructAndPlaceDirectly(BuildingType::RADAR_STATION, BuildingScene::Cell(i), false,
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
    BuildingScene scene;
    if (withBuildings)
        for (int i = 0; i < kBuildings; ++i)
            scene.construction->ConstructAndPlaceDirectly(BuildingType::RADAR_STATION, BuildingScene::Cell(i), false, true, false);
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
