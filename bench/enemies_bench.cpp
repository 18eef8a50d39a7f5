// Enemies against a base: 150 buildings on a full map and N enemies around them that choose
// their targets, walk or fly up and fire. Each iteration is one frame; the counters give the mean
// and the slowest frame of the measured stretch. The same map with the base alone is the baseline.
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BaseScene.h"
#include "combat/View/Enemies/EnemyView.h"
#include "core/Model/Basic/EnemyModel.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/World.h"

using namespace engine;
using Model::Strings::SceneTransforms;

namespace {

using bench::BaseScene;
using bench::kFrame;

void EnemyFrames(benchmark::State& state, int enemies) {
    Random::InitState(11);
    BaseScene scene;
    scene.SpawnEnemies(enemies);
    // Targets chosen, the units on their way and the first of them firing.
    for (int i = 0; i < 60 * 20; ++i) scene.world.Step(kFrame);
    double total = 0, slowest = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        scene.world.Step(kFrame);
        const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
        total += us;
        slowest = std::max(slowest, us);
    }
    int attacking = 0, alive = 0;
    for (Transform* t : SceneTransforms::ENEMIES()->children())
        if (auto* view = t->gameObject().GetComponent<View::Enemies::EnemyView>())
            if (auto m = view->enemyModel()) {
                ++alive;
                attacking += m->enemyStateType == Model::Enum::EnemyStateType::ATTACK;
            }
    state.counters["frame_us"] = total / static_cast<double>(state.iterations());
    state.counters["slowest_us"] = slowest;
    state.counters["enemies"] = alive;
    state.counters["attacking"] = attacking;
    state.counters["shots"] = SceneTransforms::PROJECTILES() ? SceneTransforms::PROJECTILES()->childCount() : 0;
}

}  // namespace

static void BM_BaseAloneFrame(benchmark::State& state) { EnemyFrames(state, 0); }
static void BM_EnemiesAttackingTheBaseFrame(benchmark::State& state) { EnemyFrames(state, static_cast<int>(state.range(0))); }
BENCHMARK(BM_BaseAloneFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK(BM_EnemiesAttackingTheBaseFrame)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond)->Iterations(600);
