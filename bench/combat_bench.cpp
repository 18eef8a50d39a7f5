// One simulation frame of a fight: 300 shots in flight against 50 targets, salvos fired through
// the combat library, with straight, homing and blast shots mixed; and the same load with 40
// turrets from their templates choosing, aiming and firing among the targets. Run it from the source tree
// (the templates are read from assets/). Argument 0: the frame with the draw lists that a
// windowed game builds; 1: the simulation alone, as a headless run steps it.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/SalvoDriver.h"
#include "combat/Extension/BattleExtension.h"
#include "combat/View/Turrets/TurretView.h"
#include "core/Model/Basic/TurretModel.h"
#include "core/Model/Library/Library.h"
#include "engine/Grid.h"
#include "engine/Tilemap.h"
#include "core/Model/Basic/EnemyModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/ProjectileModel.h"
#include "core/Model/Basic/UnitsModel.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "core/View/Generic/ObjectView.h"
#include "engine/BoxCollider.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/RenderService.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/World.h"

using namespace engine;
using Model::Basic::ProjectileModel;
using Model::Strings::SceneTransforms;
using namespace Model::Enum;

namespace {

constexpr int kTargets = 50;
using bench::kShots;

using bench::SalvoDriver;

void BuildFight(World& world, SalvoDriver*& driver) {
    Random::InitState(7);
    Model::Basic::GamePlayModel::ResetStatics();
    SceneTransforms::Clear();
    for (const char* name : {"Enemy", "Building", "Projectile", "FX", "Garbage", "Material", "Exogas"})
        world.CreateObject(name);
    Model::Basic::UnitsModel::enemies.clear();
    for (int i = 0; i < kTargets; ++i) {
        GameObject* e = world.CreateObject("Target", SceneTransforms::ENEMIES());
        e->transform().setPosition({-30.f + 60.f * Random::value(), 10.f + 20.f * Random::value(), -5.4f});
        e->AddComponent<BoxCollider>();
        auto* view = e->AddComponent<View::Generic::ObjectView>();
        auto m = std::make_shared<Model::Basic::EnemyModel>();
        m->hp = m->maxHp = 1 << 30;  // targets stand for the whole run
        view->model = m;
        Model::Basic::UnitsModel::enemies.emplace_back(&e->transform());
    }
    driver = world.CreateObject("Driver")->AddComponent<SalvoDriver>();
    for (int i = 0; i < 40; ++i) {
        GameObject* head = world.CreateObject("Head");
        head->transform().setPosition({-30.f + 1.5f * i, -20.f, -8.5f});
        GameObject* spot = world.CreateObject("Firespot", &head->transform());
        spot->transform().setLocalPosition({0.f, 0.4f, 0.f});
        driver->guns.push_back(&spot->transform());
    }
}

}  // namespace

static void BM_CombatFrame300Shots50Targets(benchmark::State& state) {
    Debug::SetEcho(false);
    Time::Reset();
    World world;
    world.MakeCurrent();
    SalvoDriver* driver = nullptr;
    BuildFight(world, driver);
        world.Service<RenderService>().SetCollectWithoutRenderer(state.range(0) == 0);
    for (int i = 0; i < 120; ++i) world.Step(1.f / 60.f);  // warm up: the sky fills, blasts start
    const long before = driver->salvos;
    long frames = 0;
    for (auto _ : state) {
        world.Step(1.f / 60.f);
        ++frames;
    }
    state.counters["salvos_per_frame"] = static_cast<double>(driver->salvos - before) / static_cast<double>(frames);
    state.counters["shots"] = SceneTransforms::PROJECTILES()->childCount();
    state.counters["targets"] = kTargets;
    Model::Basic::UnitsModel::enemies.clear();
}
BENCHMARK(BM_CombatFrame300Shots50Targets)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

namespace {

// 40 turrets of four kinds in a powered block, 50 targets among them; the driver keeps 300 shots
// in the air from the turrets' own fire spots, on top of what the turrets fire themselves.
void BuildTurretFight(World& world, SalvoDriver*& driver, std::vector<View::Turrets::TurretView*>& turrets) {
    Random::InitState(11);
    Model::Basic::GamePlayModel::ResetStatics();
    SceneTransforms::Clear();
    for (const char* name : {"Enemy", "Building", "Projectile", "FX", "Garbage", "Material", "Exogas"})
        world.CreateObject(name);
    GameObject* grid = world.CreateObject("EnergyGrid");
    grid->AddComponent<Grid>();
    auto* web = world.CreateObject("Energymap", &grid->transform())->AddComponent<Tilemap>();
    auto tile = Tile::Create("energyweb");
    for (int x = -20; x <= 20; ++x)
        for (int y = -20; y <= 20; ++y) web->SetTile(Vector3Int(x, y, 0), tile);
    Model::Basic::UnitsModel::enemies.clear();
    for (int i = 0; i < kTargets; ++i) {
        GameObject* e = world.CreateObject("Target", SceneTransforms::ENEMIES());
        e->transform().setPosition({-9.f + 18.f * Random::value(), -6.f + 12.f * Random::value(), -5.4f});
        e->AddComponent<BoxCollider>();
        auto* view = e->AddComponent<View::Generic::ObjectView>();
        auto m = std::make_shared<Model::Basic::EnemyModel>();
        m->hp = m->maxHp = 1 << 30;
        view->model = m;
        Model::Basic::UnitsModel::enemies.emplace_back(&e->transform());
    }
    const TemplateId kinds[] = {TemplateId::TURRET_CANNON, TemplateId::TURRET_GAU, TemplateId::TURRET_ENERGY,
                                TemplateId::TURRET_FLAMETHROWER};
    driver = world.CreateObject("Driver")->AddComponent<SalvoDriver>();
    for (int i = 0; i < 40; ++i) {
        GameObject* go = Model::Library::Library::Instantiate(kinds[i % 4], SceneTransforms::BUILDINGS());
        go->transform().setPosition({-8.f + 2.f * static_cast<float>(i % 8), -5.f + 2.5f * static_cast<float>(i / 8), 0.f});
        auto* view = go->GetComponent<View::Turrets::TurretView>();
        view->turretModel()->id = "turret" + std::to_string(i);
        view->DefineFocusPosition();
        view->ResampleEnergy();
        view->Init();
        turrets.push_back(view);
        driver->guns.push_back(view->fireSpots.front());
    }
}

}  // namespace

static void BM_TurretFrame40Turrets300Shots50Targets(benchmark::State& state) {
    Debug::SetEcho(false);
    Time::Reset();
    World world;
    world.MakeCurrent();
    SalvoDriver* driver = nullptr;
    std::vector<View::Turrets::TurretView*> turrets;
    BuildTurretFight(world, driver, turrets);
    world.Service<RenderService>().SetCollectWithoutRenderer(state.range(0) == 0);
    // Warm up: turrets placed without a target wait 4 s before they look, then turn and fire.
    for (int i = 0; i < 600; ++i) world.Step(1.f / 60.f);
    for (auto _ : state) world.Step(1.f / 60.f);
    int attacking = 0;
    for (auto* t : turrets) attacking += t->turretModel()->turretState == TurretStateType::ATTACK;
    state.counters["turrets_attacking"] = attacking;
    state.counters["shots"] = SceneTransforms::PROJECTILES()->childCount();
    state.counters["targets"] = kTargets;
    Model::Basic::UnitsModel::enemies.clear();
}
BENCHMARK(BM_TurretFrame40Turrets300Shots50Targets)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
