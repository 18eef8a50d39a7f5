// The heaviest superweapon strike: a cluster bomb strike over 50 enemies and a base of 20
// buildings, from its impact until its last blast has gone. The iteration time is the strike's
// slowest frame; the counters give the mean frame and the strike's length in frames. Argument
// 0: the light list-based blasts the game ships with; 1: growing collider blasts (the debug
// switch). Run it from the source tree (templates and design data are read from assets/).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "combat/View/Projectiles/ProjectileSuperWeaponView.h"
#include "core/Extension/ModelExtension.h"
#include "core/Extension/PlatformExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/EnemyModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/SuperWeaponModel.h"
#include "core/Model/Basic/UnitsModel.h"
#include "core/Model/Library/Library.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "core/View/Generic/ObjectView.h"
#include "engine/BoxCollider.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"

using namespace engine;
using Model::Basic::UnitsModel;
using Model::Strings::SceneTransforms;

namespace {

constexpr int kEnemies = 50, kBuildings = 20;

template <class M>
void AddUnit(World& world, Transform* parent, Vector3 pos, std::vector<Ref<Transform>>& list) {
    GameObject* go = world.CreateObject("Unit", parent);
    go->transform().setPosition(pos);
    go->AddComponent<BoxCollider>();
    auto* view = go->AddComponent<View::Generic::ObjectView>();
    auto m = std::make_shared<M>();
    m->hp = m->maxHp = 1 << 30;  // every unit stands through every strike
    view->model = m;
    list.emplace_back(&go->transform());
}

void BuildField(World& world) {
    Random::InitState(11);
    Model::Basic::GamePlayModel::ResetStatics();
    SceneTransforms::Clear();
    for (const char* name : {"Enemy", "Building", "Projectile", "FX", "Garbage", "Material", "Exogas"})
        world.CreateObject(name);
    UnitsModel::enemies.clear();
    UnitsModel::buildings.clear();
    // Spread over the strike's grid (6 × 10 blasts, 4 units apart).
    for (int i = 0; i < kEnemies; ++i)
        AddUnit<Model::Basic::EnemyModel>(world, SceneTransforms::ENEMIES(),
                                          {-12.f + 24.f * Random::value(), -20.f + 40.f * Random::value(), -5.4f},
                                          UnitsModel::enemies);
    for (int i = 0; i < kBuildings; ++i)
        AddUnit<Model::Basic::BuildingModel>(world, SceneTransforms::BUILDINGS(),
                                             {-8.f + 4.f * static_cast<float>(i % 5), -8.f + 4.f * static_cast<float>(i / 5), -1.5f},
                                             UnitsModel::buildings);
}

}  // namespace

static void BM_ClusterStrikeOver50EnemiesAndABase(benchmark::State& state) {
    Debug::SetEcho(false);
    Time::Reset();
    Extension::PlatformExtension::noPerformanceBlastRadius = state.range(0) == 1;
    World world;
    world.MakeCurrent();
    BuildField(world);
    auto weapon = Extension::ModelExtension::ToModel(Model::Enum::SuperWeaponType::CLUSTER_BOMB_STRIKE);
    if (!weapon) {
        state.SkipWithError("no design data: run from the source tree");
        return;
    }
    double worstTotal = 0.0, meanTotal = 0.0, framesTotal = 0.0;
    long strikes = 0;
    for (auto _ : state) {
        // The strike starts just above its target, so the frames measured are the strike's own.
        weapon->hp = 1;
        weapon->targetPos = Vector3(0.f, 0.f, -1.5f);
        weapon->spawnPosOffset = Vector3(0.f, 0.05f, 0.f);
        GameObject* flight = Model::Library::Library::Instantiate(TemplateId::SUPERWEAPON_CLUSTER_BOMB_STRIKE,
                                                                  SceneTransforms::PROJECTILES());
        flight->transform().setPosition(weapon->targetPos);
        View::Projectiles::ProjectileSuperWeaponView::InitFlight(*flight, weapon);
        double worst = 0.0, sum = 0.0;
        int frames = 0;
        while (SceneTransforms::PROJECTILES()->childCount() > 0 && frames < 60 * 30) {
            const auto t0 = std::chrono::steady_clock::now();
            world.Step(1.f / 60.f);
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            worst = std::max(worst, ms);
            sum += ms;
            ++frames;
        }
        state.SetIterationTime(worst / 1000.0);
        worstTotal += worst;
        meanTotal += frames ? sum / frames : 0.0;
        framesTotal += frames;
        ++strikes;
    }
    state.counters["worst_frame_ms"] = worstTotal / static_cast<double>(strikes);
    state.counters["mean_frame_ms"] = meanTotal / static_cast<double>(strikes);
    state.counters["frames"] = framesTotal / static_cast<double>(strikes);
    state.counters["units"] = kEnemies + kBuildings;
    UnitsModel::enemies.clear();
    UnitsModel::buildings.clear();
    Extension::PlatformExtension::noPerformanceBlastRadius = false;
}
BENCHMARK(BM_ClusterStrikeOver50EnemiesAndABase)->Arg(0)->Arg(1)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
