/*
 * Gives the distraction beacon its building type and a focus point down and to the left of the
 * object, leaving the rest to BuildingView.
 */
#include "building/View/BuildingDistractionBeaconView.h"

#include "core/Model/Basic/BuildingModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/Transform.h"

namespace View::Buildings {

VEXMOOR_REGISTER_COMPONENT(BuildingDistractionBeaconView, "BuildingDistractionBeaconView");

void BuildingDistractionBeaconView::FillConstructionDetails() {
    // The type must be in place before the base fills the details.
    initBuildingType = Model::Enum::BuildingType::DISTRACTION_BEACON;
    BuildingView::FillConstructionDetails();
}

void BuildingDistractionBeaconView::DefineFocusPosition() {
    if (model_) model_->position = transform().position() + engine::Vector3(-0.25f, -0.2f, 0.f);
}

}  // namespace View::Buildings
