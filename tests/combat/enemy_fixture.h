/*
 * Replaces the scripted targets of the base fixture with units instantiated from library templates
 * and buildings that run a real view. The base constructor sets up the containers and empties the
 * unit lists first, then a unit controller is added to maintain those lists, so Spawn makes no
 * entry itself. Buildings are entered in the static constructedBuildings list by hand, which is
 * why it is cleared at both ends of a test. Units that have to walk also need BuildGround.
 */
#pragma once
#include <memory>
#include <string>

#include "building/View/BuildingView.h"
#include "combat/View/Enemies/EnemyView.h"
#include "combat_fixture.h"
#include "core/Controller/UnitController.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/ConstructionModel.h"
#include "core/Model/Library/Library.h"
#include "engine/NavMeshSurface.h"

namespace combat_test {

// A building view that always has energy: the tests have no energy web.
class PoweredBuildingView : public View::Buildings::BuildingView {
protected:
    // Finishes without waiting, and leaves the flag alone while the view has no model yet.
    engine::Routine CheckEnergy() override {
        if (model_) model_->hasEnergy = true;
        co_return;
    }
};

// Enemies from their real templates and design data, the unit controller keeping the lists,
// and real buildings to attack.
class EnemyFixture : public CombatFixture {
protected:
    EnemyFixture() {
        CreateWith<Controller::UnitController>("Units");
        Model::Basic::ConstructionModel::constructedBuildings.clear();
    }
    ~EnemyFixture() override { Model::Basic::ConstructionModel::constructedBuildings.clear(); }

    // Returns null when the library gives no object or when the object carries no EnemyView.
    View::Enemies::EnemyView* Spawn(TemplateId id, engine::Vector3 at) {
        engine::GameObject* go = Model::Library::Library::Instantiate(id);
        if (!go) return nullptr;
        go->transform().setPosition(at);
        // The position is set before the parent, and true keeps that world position through the
        // move.
        go->transform().SetParent(Model::Strings::SceneTransforms::ENEMIES(), true);
        return go->GetComponent<View::Enemies::EnemyView>();
    }

    std::shared_ptr<Model::Basic::BuildingModel> AddRealBuilding(const std::string& name, engine::Vector3 at,
                                                                 Model::Enum::BuildingType type) {
        engine::GameObject* go = Create(name, Model::Strings::SceneTransforms::BUILDINGS());
        // The object stays inactive until the view knows its building type, so activation starts
        // with the type in place. The model is fetched only after that.
        go->SetActive(false);
        go->transform().setPosition(at);
        go->AddComponent<engine::BoxCollider>()->setSize(engine::Vector3(2.f, 2.f, 1.f));
        auto* view = go->AddComponent<PoweredBuildingView>();
        view->initBuildingType = type;
        go->SetActive(true);
        auto m = view->buildingModel();
        // Set here as well, so the building counts as powered before CheckEnergy has had a chance
        // to run.
        m->hasEnergy = true;
        Model::Basic::ConstructionModel::constructedBuildings.push_back(m);
        return m;
    }

    // A ground surface over the box.
    void BuildGround(engine::Vector3 center, engine::Vector3 size) {
        auto* surface = CreateWith<engine::NavMeshSurface>("Ground");
        surface->transform().setPosition(center);
        surface->setCollect(engine::NavMeshSurface::CollectMode::Volume);
        surface->setSize(size);
        surface->setAgentTypeID(0);
        surface->setAgentRadius(0.2f);
        // Comes last because the build works from the position, volume, agent type and radius set
        // above.
        surface->BuildNavMesh();
    }
};

}  // namespace combat_test
