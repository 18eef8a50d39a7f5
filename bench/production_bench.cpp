// A producing base on a full map: 150 buildings (power plants, wind turbines, recycle and oil
// stations, radar stations and wall pieces) and 20 collectors, each on a rift of its own, all in
// the energy web. The collectors draw every second, so a second of frames holds their harvest
// (with its pop-ups), every building's energy check and passive step, and the feature flags'
// reactions; the second is timed as a whole and its slowest frame reported.
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BaseScene.h"
#include "building/View/Resources/ExogasView.h"
#include "core/Model/Basic/ResourcesModel.h"
#include "core/Model/Event/ResourceEvent.h"
#include "engine/Tilemap.h"

using namespace engine;
using Model::Basic::ConstructionModel;
using Model::Basic::GamePlayModel;
using Model::Enum::BuildingType;

namespace {

using bench::kBuildings;
using bench::kFrame;
constexpr int kCollectors = 20;

struct Counter {
    int count = 0;
    int sum = 0;
    void OnExogas(int amount) {
        ++count;
        sum += amount;
    }
};

// The map with the map builder, the navigation, construction, resource and feature controllers.
struct ProducingBase : bench::MapScene {
    Counter harvests;

    explicit ProducingBase(bool withBase)
        : MapScene({"NavMeshController", "ConstructionController", "TilemapSuperController", "ResourceController",
                    "BuildingFeatureController"},
                   "production-bench") {
        // Rifts that do not run dry during the run, each with a collector on it.
        mission->missionType = Model::Enum::MissionType::HARVEST_ALL_EXOGAS;
        mission->resourceAmount = 1000000;
        auto* cover = Model::Strings::SceneTransforms::GROUNDCOVERMAP()->gameObject().GetComponent<Tilemap>();
        for (int i = 0; i < kCollectors; ++i) {
            const Vector3 cell = CollectorCell(i);
            GameObject* go = Model::Library::Library::Instantiate(::TemplateId::RESOURCE_EXOGAS, Model::Strings::SceneTransforms::EXOGAS());
            go->transform().setPosition(cell + Vector3(0.15f, 0.2f, -1.5f));
            go->GetComponent<View::Resources::ExogasView>()->Init(cover, cover->WorldToCell(go->transform().position()));
        }
        mission->missionType = Model::Enum::MissionType::SURVIVE_ALL_WAVES;
        for (int i = 0; i < kCollectors && withBase; ++i)
            construction->ConstructAndPlaceDirectly(BuildingType::COLLECTOR, CollectorCell(i), false, true, false);
        const BuildingType mix[] = {BuildingType::WIND_TURBINE, BuildingType::RECYCLE_STATION, BuildingType::OIL_STATION,
                                    BuildingType::RADAR_STATION, BuildingType::WALL};
        for (int i = 0; i < kBuildings && withBase; ++i) {
            const BuildingType t = i % 15 == 0 ? BuildingType::POWER_PLANT : mix[i % 5];
            construction->ConstructAndPlaceDirectly(t, Cell(i), false, true, false);
        }
        // A collector draws at every one-second check.
        GamePlayModel::EXO_UPDATE = 0;
        Model::Event::ResourceEvent::EXOGAS_GAINED.Add(Model::Event::Event<int>::MakeHandler(&harvests, &Counter::OnExogas));
        for (int i = 0; i < 180; ++i) world.Step(kFrame);
    }
    ~ProducingBase() {
        Model::Event::ResourceEvent::EXOGAS_GAINED.Remove(Model::Event::Event<int>::MakeHandler(&harvests, &Counter::OnExogas));
    }

    // A 15 x 10 block around the map centre, three units apart; the collectors in two rows below.
    static Vector3 Cell(int i) {
        return Vector3(static_cast<float>(-21 + 3 * (i % 15)), static_cast<float>(-11 + 3 * (i / 15)), 0.f);
    }
    static Vector3 CollectorCell(int i) {
        return Vector3(static_cast<float>(-21 + 4 * (i % 10)), static_cast<float>(-17 - 3 * (i / 10)), 0.f);
    }
};

}  // namespace

// One iteration is one second of frames (the collectors' cycle is a second and a frame): its
// harvests, energy checks and passive steps all fall inside it.
static void SecondOfFrames(benchmark::State& state, bool withBase) {
    ProducingBase base(withBase);
    const int before = base.harvests.count;
    double worst = 0, total = 0;
    int frames = 0;
    for (auto _ : state) {
        for (int f = 0; f < 61; ++f) {
            const auto t0 = std::chrono::steady_clock::now();
            base.world.Step(kFrame);
            const double s = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
            worst = std::max(worst, s);
            total += s;
            ++frames;
        }
    }
    int collectorsPowered = 0;
    for (const auto& b : ConstructionModel::constructedBuildings)
        if (b->buildingType == BuildingType::COLLECTOR && b->hasEnergy) ++collectorsPowered;
    state.counters["buildings"] = static_cast<double>(ConstructionModel::constructedBuildings.size());
    state.counters["collectors_powered"] = collectorsPowered;
    state.counters["harvests_per_s"] = static_cast<double>(base.harvests.count - before) / static_cast<double>(state.iterations());
    state.counters["frame_mean_us"] = total / frames;
    state.counters["frame_worst_us"] = worst;
}
static void BM_SecondOfAProducingBase(benchmark::State& state) { SecondOfFrames(state, true); }
// The same map with its headquarters and the rifts alone: what the map costs without the base.
static void BM_SecondOfTheSameMapWithOnlyTheHeadquarters(benchmark::State& state) { SecondOfFrames(state, false); }
BENCHMARK(BM_SecondOfAProducingBase)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_SecondOfTheSameMapWithOnlyTheHeadquarters)->Unit(benchmark::kMillisecond)->Iterations(10);
