/*
 * Puts hand-made enemies and buildings into a bare scene so that combat code can be tested without
 * real templates. AddEnemy and AddBuilding each create an object with a TargetView, give the view
 * a fresh model and enter the object's transform in a static UnitsModel list. The returned model
 * is the one the view holds, so a test changes a target through it. When such a view terminates,
 * an enemy's death goes out as an event. The lists outlive a fixture, so they are emptied both
 * before and after each test.
 */
#pragma once
#include <memory>
#include <string>

#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/EnemyModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/ProjectileModel.h"
#include "core/Model/Basic/TurretModel.h"
#include "core/Model/Basic/UnitsModel.h"
#include "core/Model/Event/BattleEvents.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "core/View/Generic/ObjectView.h"
#include "engine/BoxCollider.h"
#include "engine/ComponentRegistry.h"
#include "harness/CoreTestFixture.h"

namespace combat_test {

// A scripted target: a map-object view that reports its death as an enemy view would.
class TargetView : public View::Generic::ObjectView {
public:
    int displayUpdates = 0;
    // Only counts the call, so a test can tell how often a display refresh was asked for.
    void UpdateDisplayObject() override { ++displayUpdates; }

protected:
    // The event goes out before the base routine starts, so listeners still get the enemy while
    // its view exists. A building's model fails the cast and ends without an event. The silent
    // flag reaches only the base routine: a silent end of an enemy raises the event too.
    engine::Routine Terminate(bool silent) override {
        if (auto enemy = std::dynamic_pointer_cast<Model::Basic::EnemyModel>(model))
            Model::Event::BattleEvents::ENEMY_DESTROYED.Raise(enemy);
        co_await StartCoroutine(ObjectView::Terminate(silent));
    }
};

// A scene with the combat containers and helpers that place scripted enemies and buildings.
class CombatFixture : public vexmoor::test::CoreTestFixture {
protected:
    CombatFixture() {
        for (const char* name : {"Enemy", "Building", "Projectile", "FX", "Garbage", "Material", "Exogas"})
            Create(name);
        Model::Basic::UnitsModel::enemies.clear();
        Model::Basic::UnitsModel::buildings.clear();
        Model::Basic::UnitsModel::materials.clear();
    }
    ~CombatFixture() override {
        Model::Basic::UnitsModel::enemies.clear();
        Model::Basic::UnitsModel::buildings.clear();
        Model::Basic::UnitsModel::materials.clear();
    }

    // Full health is whatever hp is passed, as hp and maxHp start equal. Passing false for
    // collider gives a target that is in the list but has no box of its own.
    std::shared_ptr<Model::Basic::EnemyModel> AddEnemy(const std::string& name, engine::Vector3 pos,
                                                       Model::Enum::EnemyCategoryType category =
                                                           Model::Enum::EnemyCategoryType::GROUND,
                                                       int hp = 100, bool collider = true) {
        auto* go = Create(name, Model::Strings::SceneTransforms::ENEMIES());
        go->transform().setPosition(pos);
        if (collider) go->AddComponent<engine::BoxCollider>()->setSize(engine::Vector3(1.f, 1.f, 1.f));
        auto* view = go->AddComponent<TargetView>();
        auto m = std::make_shared<Model::Basic::EnemyModel>();
        m->name = name;
        m->hp = m->maxHp = hp;
        m->enemyCategory = category;
        // The view gets its model only after it was added to the object, so it has none while
        // AddComponent runs.
        view->model = m;
        Model::Basic::UnitsModel::enemies.emplace_back(&go->transform());
        return m;
    }

    // M lets a test use a derived building model; it needs the fields set below and must be
    // assignable to the view's model. Unlike AddEnemy, this also links the model back to its
    // object through buildingObject.
    template <class M = Model::Basic::BuildingModel>
    std::shared_ptr<M> AddBuilding(const std::string& name, engine::Vector3 pos, bool energy = true) {
        auto* go = Create(name, Model::Strings::SceneTransforms::BUILDINGS());
        go->transform().setPosition(pos);
        go->AddComponent<engine::BoxCollider>()->setSize(engine::Vector3(1.f, 1.f, 1.f));
        auto* view = go->AddComponent<TargetView>();
        auto m = std::make_shared<M>();
        m->name = name;
        m->hp = m->maxHp = 100;
        m->hasEnergy = energy;
        m->buildingObject = go;
        view->model = m;
        Model::Basic::UnitsModel::buildings.emplace_back(&go->transform());
        return m;
    }

    engine::Transform* Find(const std::string& name) {
        auto* go = world().Find(name);
        return go ? &go->transform() : nullptr;
    }
    // Counts the shots present in the container now, not the total fired: one that has already
    // left it is missing from the number.
    int Shots() { return Model::Strings::SceneTransforms::PROJECTILES()->childCount(); }
};

}  // namespace combat_test
