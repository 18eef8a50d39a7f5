/*
 * Gives the air support tower its building type and its focus point, leaving the rest to
 * BuildingView.
 */
#include "building/View/BuildingAirSupportTowerView.h"

#include "core/Model/Basic/BuildingModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/Transform.h"

namespace View::Buildings {

VEXMOOR_REGISTER_COMPONENT(BuildingAirSupportTowerView, "BuildingAirSupportTowerView");

void BuildingAirSupportTowerView::FillConstructionDetails() {
    // Set before the base call, so that the base fills its details with the type already known.
    initBuildingType = Model::Enum::BuildingType::AIR_SUPPORT_TOWER;
    BuildingView::FillConstructionDetails();
}

void BuildingAirSupportTowerView::DefineFocusPosition() {
    if (model_) model_->position = transform().position() + engine::Vector3(0.2f, 0.2f, 0.f);
}

}  // namespace View::Buildings
