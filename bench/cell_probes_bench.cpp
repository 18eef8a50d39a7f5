// Cell probes: the building-space overlay tests every cell of the map (30 x 24 building cells
// here) each pass, so one pass of the green-cell test over the whole map is the figure to watch.
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "core/Extension/GameExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/EnemyModel.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "core/View/Generic/ObjectView.h"
#include "engine/BoxCollider.h"
#include "engine/Debug.h"
#include "engine/Grid.h"
#include "engine/Random.h"
#include "engine/Tile.h"
#include "engine/Tilemap.h"
#include "engine/Time.h"
#include "engine/World.h"

using namespace engine;
using Extension::GameExtension;

namespace {

// The map is 30 by 24, so 720 cells. The web, the random placing and the green pass all take their
// bounds from these two numbers, so changing one keeps them in step.
constexpr int kWidth = 30;
constexpr int kHeight = 24;

// An energy web over the whole map, 60 buildings of 2 x 2 cells and 40 enemies above them.
struct Map {
    World world;
    Tilemap* buildingMap = nullptr;

    Map() {
        Debug::SetEcho(false);
        Time::Reset();
        world.MakeCurrent();
        Model::Strings::SceneTransforms::Clear();
        // Every Map places its solids from the same seed, so both benchmarks and repeated runs
        // probe an identical layout. An extra random draw before or between the Solid calls would
        // shift every later position and make old timings hard to compare.
        Random::InitState(11);
        GameObject* grid = world.CreateObject("Grid_Building");
        grid->AddComponent<Grid>();
        buildingMap = world.CreateObject("Buildingmap", &grid->transform())->AddComponent<Tilemap>();
        auto* energy = world.CreateObject("Energymap", &grid->transform())->AddComponent<Tilemap>();
        auto web = Tile::Create("energyweb");
        for (int x = 0; x < kWidth; ++x)
            for (int y = 0; y < kHeight; ++y) energy->SetTile({x, y, 0}, web);
        for (int i = 0; i < 60; ++i) Solid("Building", 2.f, -1.5f, std::make_shared<Model::Basic::BuildingModel>());
        for (int i = 0; i < 40; ++i) Solid("Enemy", 0.8f, -5.4f, std::make_shared<Model::Basic::EnemyModel>());
    }
    void Solid(const std::string& name, float size, float z, std::shared_ptr<Model::Basic::ObjectModel> model) {
        GameObject* go = world.CreateObject(name);
        // Centres fall between 0 and 29 in x and 0 and 23 in y. Nothing keeps solids apart, so
        // they may overlap and 60 buildings can cover fewer than 240 cells. The brace list
        // evaluates left to right, so x is always drawn before y.
        go->transform().setPosition({Random::Range(0.f, kWidth - 1.f), Random::Range(0.f, kHeight - 1.f), z});
        go->AddComponent<BoxCollider>()->setSize({size, size, size});
        go->AddComponent<View::Generic::ObjectView>()->model = std::move(model);
    }
};

void BM_GreenCellPassOverTheMap(benchmark::State& state) {
    Map map;
    int green = 0;
    for (auto _ : state) {
        // Starting from zero in each iteration makes the counter below the result of one pass, not
        // a sum that grows with the iteration count.
        green = 0;
        for (int x = 0; x < kWidth; ++x)
            for (int y = 0; y < kHeight; ++y) green += GameExtension::IsGreenTileCondition(map.buildingMap, {x, y, 0});
        benchmark::DoNotOptimize(green);
    }
    state.counters["cells"] = kWidth * kHeight;
    state.counters["green"] = green;
}
BENCHMARK(BM_GreenCellPassOverTheMap)->Unit(benchmark::kMillisecond);

void BM_TerrainWallProbe(benchmark::State& state) {
    Map map;
    float x = 0.f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GameExtension::IsTerrainWall({x, 7.f, 0.f}));
        // The probe walks along y = 7 and wraps only once x exceeds 30: after 29 come 30 and 31,
        // then 0. That is 32 positions a round, the last two beyond the map's final column, 29.
        x = x > kWidth ? 0.f : x + 1.f;
    }
}
BENCHMARK(BM_TerrainWallProbe)->Unit(benchmark::kMicrosecond);

}  // namespace
