/*
 * Sets a building up as a WRECK and places its model's position up and to the right of the object.
 */
#include "building/View/BuildingWreckView.h"

#include "core/Model/Basic/BuildingModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/Transform.h"

namespace View::Buildings {

VEXMOOR_REGISTER_COMPONENT(BuildingWreckView, "BuildingWreckView");

void BuildingWreckView::FillConstructionDetails() {
    initBuildingType = Model::Enum::BuildingType::WRECK;
    BuildingView::FillConstructionDetails();
}

void BuildingWreckView::DefineFocusPosition() {
    // An object at (2, 1, 0) gives (2.5, 1.2, 0).
    if (model_) model_->position = transform().position() + engine::Vector3(0.5f, 0.2f, 0.f);
}

}  // namespace View::Buildings
