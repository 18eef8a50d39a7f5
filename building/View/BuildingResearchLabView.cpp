/*
 * Makes a building view for research labs by naming its type before the base builds the model, and
 * by choosing its own focus point.
 */
#include "building/View/BuildingResearchLabView.h"

#include "core/Model/Basic/BuildingModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/Transform.h"

namespace View::Buildings {

VEXMOOR_REGISTER_COMPONENT(BuildingResearchLabView, "BuildingResearchLabView");

void BuildingResearchLabView::FillConstructionDetails() {
    // Must precede the base call, which reads it.
    initBuildingType = Model::Enum::BuildingType::RESEARCH_LAB;
    BuildingView::FillConstructionDetails();
}

void BuildingResearchLabView::DefineFocusPosition() {
    if (model_) model_->position = transform().position() + engine::Vector3(-0.2f, 0.2f, 0.f);
}

}  // namespace View::Buildings
