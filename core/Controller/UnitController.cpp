/*
 * Sorts announced models by runtime type into three static lists of UnitsModel, which hold the
 * models' view transforms rather than the models. Adding and removing both pick the list through
 * ListOf, so a unit is looked for where it was put. The handlers run once UpdateListeners has tied
 * them to their events. A start event empties the lists, so units have to be announced after it to
 * stay listed.
 */
#include "core/Controller/UnitController.h"

#include <algorithm>

#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/EnemyModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Basic/ResourceModel.h"
#include "core/Model/Basic/UnitsModel.h"
#include "core/Model/Event/MissionEvent.h"
#include "core/Model/Event/SkirmishEvent.h"
#include "core/Model/Event/UnitEvent.h"
#include "engine/ComponentRegistry.h"

namespace Controller {

VEXMOOR_REGISTER_COMPONENT(UnitController, "UnitController");

using Extension::VexmoorExtension;
using Model::Basic::UnitsModel;
using namespace Model::Event;

namespace {

// The list a model belongs in; shots, upgrades and other models have none.
UnitsModel::UnitList* ListOf(const Model::Basic::ObjectModel& model) {
    // The first cast that fits wins, so a model type fitting two of them would land in the earlier
    // list.
    if (dynamic_cast<const Model::Basic::EnemyModel*>(&model)) return &UnitsModel::enemies;
    if (dynamic_cast<const Model::Basic::BuildingModel*>(&model)) return &UnitsModel::buildings;
    if (dynamic_cast<const Model::Basic::ResourceModel*>(&model)) return &UnitsModel::materials;
    return nullptr;
}

}  // namespace

void UnitController::UpdateListeners(bool toAdd) {
    VexmoorExtension::UpdateListener(UnitEvent::UNIT_ADDED, toAdd, this, &UnitController::OnUnitAdded);
    VexmoorExtension::UpdateListener(UnitEvent::UNIT_REMOVED, toAdd, this, &UnitController::OnUnitRemoved);
    VexmoorExtension::UpdateListener(MissionEvent::MISSION_STARTED, toAdd, this, &UnitController::OnMissionStarted);
    VexmoorExtension::UpdateListener(SkirmishEvent::SKIRMISH_STARTED, toAdd, this, &UnitController::OnMissionStarted);
}

void UnitController::OnUnitAdded(std::shared_ptr<Model::Basic::ObjectModel> model) {
    if (!model) return;
    auto* list = ListOf(*model);
    // The view transform has to be set before the unit is announced, or the unit is skipped here.
    if (!list || !model->viewTransform) return;
    // A unit announced twice is listed once: the waves count these lists against the enemy cap.
    if (std::find(list->begin(), list->end(), model->viewTransform) != list->end()) return;
    list->push_back(model->viewTransform);
}

void UnitController::OnUnitRemoved(std::shared_ptr<Model::Basic::ObjectModel> model) {
    if (!model) return;
    auto* list = ListOf(*model);
    if (!list) return;
    // The transform must still be the one that was listed; when none matches, the list stays as it
    // is.
    auto it = std::find(list->begin(), list->end(), model->viewTransform);
    if (it != list->end()) list->erase(it);
}

void UnitController::OnMissionStarted(std::shared_ptr<Model::Basic::MissionModel>) {
    UnitsModel::buildings = {};
    UnitsModel::enemies = {};
    UnitsModel::materials = {};
}

}  // namespace Controller
