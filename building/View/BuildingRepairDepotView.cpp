/*
 * Gives repair depots their type, focus point and energy messages on top of the shared building
 * behaviour. The base energy check calls the loss handler here, and a map setup event ends the
 * depot.
 */
#include "building/View/BuildingRepairDepotView.h"

#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Event/BattleEvents.h"
#include "core/Model/Event/InitEvent.h"
#include "core/Model/Event/UIEvent.h"
#include "engine/ComponentRegistry.h"
#include "engine/LocalizationManager.h"
#include "engine/Transform.h"

namespace View::Buildings {

VEXMOOR_REGISTER_COMPONENT(BuildingRepairDepotView, "BuildingRepairDepotView");

using Extension::VexmoorExtension;
using namespace Model::Event;

void BuildingRepairDepotView::UpdateListeners(bool toAdd) {
    BuildingView::UpdateListeners(toAdd);
    // The same line unsubscribes when toAdd is false.
    VexmoorExtension::UpdateListener(InitEvent::MAIN_MAP_SET_UP, toAdd, this, &BuildingRepairDepotView::MapRestart);
}

void BuildingRepairDepotView::FillConstructionDetails() {
    initBuildingType = Model::Enum::BuildingType::REPAIR_DEPOT;
    BuildingView::FillConstructionDetails();
    // Set after the base call, which creates the model. A depot that stands in range from the
    // start therefore reports no energy gain.
    if (model_) model_->hadEnergy = true;
}

void BuildingRepairDepotView::DefineFocusPosition() {
    if (model_) model_->position = transform().position() + engine::Vector3(-0.48f, -0.52f, 0.f);
}

void BuildingRepairDepotView::OnLostEnergy() {
    // A preview reports nothing; a depot tells what it would do once powered, and says nothing.
    if (!model_ || IsSuggest()) return;
    // Unlike the base handler, this keeps reSubline below the energy message.
    model_->subline = engine::LocalizationManager::GetTerm("buildings/no_energy") + " \n" + model_->reSubline;
    BattleEvents::BUILDING_LOST_ENERGY.Raise(model_);
    model_->hadEnergy = false;
    UIEvent::SELECTED_OBJ_UPDATE.Raise(model_);
}

void BuildingRepairDepotView::MapRestart() {
    // A depot already flagged dead is not ended again.
    if (!flaggedDead) SilentTermination();
}

}  // namespace View::Buildings
