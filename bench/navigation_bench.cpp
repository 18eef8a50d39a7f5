// Navigation: building a full map's mesh, planning paths across it, and the crowd step.
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/Debug.h"
#include "engine/NavMeshAgent.h"
#include "engine/NavMeshObstacle.h"
#include "engine/NavMeshSurface.h"
#include "engine/NavMeshWalkable.h"
#include "engine/NavigationService.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"

using namespace engine;

namespace {

// The ground is centred at half these extents, so the map runs from (0, 0) to (81, 65) and random
// points can be drawn straight from these ranges.
constexpr float kWidth = 81.0f;
constexpr float kHeight = 65.0f;
constexpr int kObstacles = 300;

// A map the size of the game's: one walkable ground piece and 300 walls and buildings of 1 to 3
// units a side, placed by a fixed seed.
struct Map {
    World world;
    NavMeshSurface* surface = nullptr;

    // Only places the pieces and leaves the mesh unbuilt, so each benchmark can set the cell size
    // or time the build itself.
    Map() {
        Debug::SetEcho(false);
        Time::Reset();
        world.MakeCurrent();
        // Layout, start points and goals all come from this one sequence; an extra draw anywhere
        // shifts everything drawn after it.
        Random::InitState(7);
        auto* ground = world.CreateObject("Ground")->AddComponent<NavMeshWalkable>();
        ground->transform().setPosition({kWidth * 0.5f, kHeight * 0.5f, 0.0f});
        ground->setSize({kWidth, kHeight, 1.0f});
        for (int i = 0; i < kObstacles; ++i) {
            auto* o = world.CreateObject("Obstacle")->AddComponent<NavMeshObstacle>();
            // Centres stay 2 units from the edge and a side is at most 3, so an obstacle ends at
            // least 0.5 inside the map. Nothing stops obstacles from overlapping.
            o->transform().setPosition({Random::Range(2.0f, kWidth - 2.0f), Random::Range(2.0f, kHeight - 2.0f), 0.0f});
            o->transform().setLocalScale({Random::Range(1.0f, 3.0f), Random::Range(1.0f, 3.0f), 10.0f});
        }
        surface = world.CreateObject("GroundMesh")->AddComponent<NavMeshSurface>();
        surface->setAgentRadius(0.5f);
    }

    NavigationService& nav() { return world.Service<NavigationService>(); }

    // Draws points until one lies within 0.1 of the mesh and returns the sampled hit, not the raw
    // point. The loop has no limit, so the mesh must be built first.
    Vector3 RandomWalkablePoint() {
        for (;;) {
            Vector3 p(Random::Range(1.0f, kWidth - 1.0f), Random::Range(1.0f, kHeight - 1.0f), 0.0f);
            Vector3 hit;
            if (nav().SamplePosition(p, 0.1f, 0, hit)) return hit;
        }
    }
};

}  // namespace

static void BM_BuildMap81x65With300Obstacles(benchmark::State& state) {
    Map map;
    // Benchmark arguments are integers, so the cell size is passed in hundredths: 25 becomes 0.25.
    map.surface->setCellSize(static_cast<float>(state.range(0)) / 100.0f);
    for (auto _ : state) benchmark::DoNotOptimize(map.surface->BuildNavMesh());
    state.counters["polygons"] = map.surface->polygonCount();
    state.counters["cellSize"] = map.surface->cellSize();
}
BENCHMARK(BM_BuildMap81x65With300Obstacles)->Arg(25)->Arg(30)->Arg(40)->Unit(benchmark::kMillisecond);

static void BM_SetDestinationAcrossMap(benchmark::State& state) {
    Map map;
    map.surface->BuildNavMesh();
    GameObject* o = map.world.CreateObject("Agent");
    o->transform().setPosition(map.RandomWalkablePoint());
    auto* agent = o->AddComponent<NavMeshAgent>();
    std::vector<Vector3> goals;
    // Goals are drawn up front to keep the sampling out of the timed loop, which cycles through
    // them: call 65 reuses goal 0.
    for (int i = 0; i < 64; ++i) goals.push_back(map.RandomWalkablePoint());
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(agent->SetDestination(goals[i++ % goals.size()]));
}
BENCHMARK(BM_SetDestinationAcrossMap)->Unit(benchmark::kMicrosecond);

// One crowd step of N agents walking to random goals; agents that have come to rest get new
// goals outside the timed part, so the crowd keeps moving.
static void BM_CrowdUpdate(benchmark::State& state) {
    Map map;
    map.surface->BuildNavMesh();
    const auto avoidance = static_cast<ObstacleAvoidanceType>(state.range(1));
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < state.range(0); ++i) {
        GameObject* o = map.world.CreateObject("Agent");
        o->transform().setPosition(map.RandomWalkablePoint());
        auto* a = o->AddComponent<NavMeshAgent>();
        a->setSpeed(3.0f);
        a->setObstacleAvoidanceType(avoidance);
        a->SetDestination(map.RandomWalkablePoint());
        agents.push_back(a);
    }
    NavigationService& nav = map.nav();
    // Half a simulated second, untimed, gets the crowd moving before measurement.
    for (int i = 0; i < 30; ++i) nav.Simulate(1.0f / 60.0f);
    int frame = 0;
    for (auto _ : state) {
        nav.Simulate(1.0f / 60.0f);
        // Checks every 120 steps, or two simulated seconds, which keeps the costly timer pauses
        // rare.
        if (++frame % 120 == 0) {
            state.PauseTiming();
            // The speed is compared squared, so 0.01 means slower than 0.1 units per second.
            for (NavMeshAgent* a : agents)
                if (a->velocity().sqrMagnitude() < 0.01f) a->SetDestination(map.RandomWalkablePoint());
            state.ResumeTiming();
        }
    }
    state.counters["agents"] = static_cast<double>(agents.size());
}
// The first three runs vary the crowd size at avoidance 2; the last two vary avoidance against the
// 50-agent run.
BENCHMARK(BM_CrowdUpdate)
    ->ArgNames({"agents", "avoidance"})
    ->Args({50, 2})
    ->Args({200, 2})
    ->Args({500, 2})
    ->Args({50, 0})
    ->Args({50, 4})
    ->Unit(benchmark::kMicrosecond);
