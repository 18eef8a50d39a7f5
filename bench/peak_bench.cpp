// The busiest frame a mission is built for: 50 enemies attacking a base of 150 buildings, 40
// turrets among them choosing, aiming and firing, and 300 shots in the air (the turrets' own and
// salvos from their fire spots on top). Each iteration is one frame. Argument 0: the frame with
// the draw lists that a windowed game builds; 1: the simulation alone, as a headless run steps it.
// Run it from the source tree (the templates and the scene are read from assets/).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/BaseScene.h"
#include "bench/SalvoDriver.h"
#include "combat/View/Enemies/EnemyView.h"
#include "combat/View/Turrets/TurretView.h"
#include "core/Model/Basic/EnemyModel.h"
#include "core/Model/Basic/TurretModel.h"
#include "core/Model/Enum/TurretType.h"
#include "engine/Random.h"
#include "engine/RenderService.h"
#include "engine/World.h"

using namespace engine;
using Model::Strings::SceneTransforms;

namespace {

constexpr int kEnemies = 50, kTurrets = 40;

void PeakFrames(benchmark::State& state) {
    Random::InitState(11);
    bench::BaseScene scene;
    World& world = scene.world;
    // Two rows of turrets of four kinds just outside the block of buildings, facing the ring of
    // enemies.
    const Model::Enum::TurretType kinds[] = {Model::Enum::TurretType::CANNON, Model::Enum::TurretType::MACHINEGUN,
                                             Model::Enum::TurretType::ENERGY, Model::Enum::TurretType::FLAMETHROWER};
    const Vector3 centre = Model::Basic::ConstructionModel::mapCenter;
    for (int i = 0; i < kTurrets; ++i) {
        const float x = static_cast<float>(-21 + 3 * (i % 20));
        const float y = i < 20 ? 17.f : -18.f;
        if (auto m = scene.construction->ConstructAndPlaceDirectly(kinds[i % 4], Vector3(centre.x + x, centre.y + y, 0.f),
                                                                   false, true))
            m->hp = m->maxHp = 100000000;
    }
    scene.SpawnEnemies(kEnemies);
    std::vector<View::Turrets::TurretView*> turrets;
    for (Transform* t : SceneTransforms::BUILDINGS()->children())
        if (auto* view = t->gameObject().GetComponent<View::Turrets::TurretView>()) turrets.push_back(view);
    auto* driver = world.CreateObject("Driver")->AddComponent<bench::SalvoDriver>();
    for (auto* t : turrets)
        if (!t->fireSpots.empty()) driver->guns.push_back(t->fireSpots.front());
    world.Service<RenderService>().SetCollectWithoutRenderer(state.range(0) == 0);
    // The enemies close in and the turrets wake, turn and fire; the sky fills.
    for (int i = 0; i < 60 * 20; ++i) world.Step(bench::kFrame);
    double total = 0, slowest = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        world.Step(bench::kFrame);
        const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
        total += us;
        slowest = std::max(slowest, us);
    }
    int attacking = 0, enemies = 0;
    for (auto* t : turrets) attacking += t->turretModel()->turretState == Model::Enum::TurretStateType::ATTACK;
    for (Transform* t : SceneTransforms::ENEMIES()->children())
        if (t->gameObject().GetComponent<View::Enemies::EnemyView>()) ++enemies;
    state.counters["frame_us"] = total / static_cast<double>(state.iterations());
    state.counters["slowest_us"] = slowest;
    state.counters["enemies"] = enemies;
    state.counters["turrets"] = static_cast<double>(turrets.size());
    state.counters["turrets_attacking"] = attacking;
    state.counters["shots"] = SceneTransforms::PROJECTILES()->childCount();
    state.counters["objects"] = static_cast<double>(world.objectCount());
}

}  // namespace

static void BM_PeakFrame(benchmark::State& state) { PeakFrames(state); }
BENCHMARK(BM_PeakFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(600);
