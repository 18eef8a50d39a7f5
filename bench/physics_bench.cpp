// Cost of the map probes: rays along +z over a full map, and trigger detection in a fixed step.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/BoxCollider.h"
#include "engine/Debug.h"
#include "engine/Physics.h"
#include "engine/PhysicsWorld.h"
#include "engine/Random.h"
#include "engine/SphereCollider.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"

using namespace engine;

namespace {
constexpr int kWidth = 81, kHeight = 65, kColliders = 2000;

// A full map: about 2,000 unit boxes on distinct cells under one map object, at the depths of
// walls, buildings and units.
void BuildMap(World& world) {
    Random::InitState(42);
    GameObject* map = world.CreateObject("Map");
    std::vector<bool> used(kWidth * kHeight, false);
    const float depths[] = {0.f, -1.5f, -5.4f, -8.5f};
    for (int placed = 0; placed < kColliders;) {
        int cell = Random::Range(0, kWidth * kHeight);
        if (used[static_cast<std::size_t>(cell)]) continue;
        used[static_cast<std::size_t>(cell)] = true;
        GameObject* o = world.CreateObject("Cell", &map->transform());
        o->transform().setLocalPosition({static_cast<float>(cell % kWidth), static_cast<float>(cell / kWidth),
                                         depths[placed % 4]});
        o->AddComponent<BoxCollider>();
        ++placed;
    }
}
}  // namespace

// 10,000 probes along +z, walking the cells of the map row by row.
static void BM_Raycast10kProbesFullMap(benchmark::State& state) {
    Debug::SetEcho(false);
    Time::Reset();
    World world;
    world.MakeCurrent();
    BuildMap(world);
    int hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (int i = 0; i < 10000; ++i) {
            int cell = i % (kWidth * kHeight);
            RaycastHit hit;
            hits += Physics::Raycast({static_cast<float>(cell % kWidth), static_cast<float>(cell / kWidth), -30.f},
                                     Vector3::forward(), hit);
        }
        benchmark::DoNotOptimize(hits);
    }
    state.counters["colliders"] = kColliders;
    state.counters["hits"] = hits;
}
BENCHMARK(BM_Raycast10kProbesFullMap)->Unit(benchmark::kMillisecond);

// The same probes while one unit moves between every two of them: each probe measures it again.
static void BM_Raycast10kProbesWithAMovingUnit(benchmark::State& state) {
    Debug::SetEcho(false);
    Time::Reset();
    World world;
    world.MakeCurrent();
    BuildMap(world);
    GameObject* unit = world.CreateObject("Unit");
    unit->AddComponent<BoxCollider>();
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) {
            int cell = i % (kWidth * kHeight);
            unit->transform().setPosition({static_cast<float>(i % kWidth), 20.f, -5.4f});
            RaycastHit hit;
            benchmark::DoNotOptimize(Physics::Raycast(
                {static_cast<float>(cell % kWidth), static_cast<float>(cell / kWidth), -30.f}, Vector3::forward(), hit));
        }
    }
}
BENCHMARK(BM_Raycast10kProbesWithAMovingUnit)->Unit(benchmark::kMillisecond);

// Trigger detection after one fixed step: 20 blast spheres of radius 3 on the full map.
static void BM_TriggerStepFullMap(benchmark::State& state) {
    Debug::SetEcho(false);
    Time::Reset();
    World world;
    world.MakeCurrent();
    BuildMap(world);
    for (int i = 0; i < 20; ++i) {
        GameObject* b = world.CreateObject("Blast");
        b->transform().setPosition({static_cast<float>(4 * i), static_cast<float>(3 * i), -5.f});
        auto* s = b->AddComponent<SphereCollider>();
        s->setIsTrigger(true);
        s->setRadius(3.f);
    }
    PhysicsWorld& physics = world.Service<PhysicsWorld>();
    for (auto _ : state) physics.AfterFixedStep(world);
}
BENCHMARK(BM_TriggerStepFullMap)->Unit(benchmark::kMicrosecond);
