/*
 * Makes a building view for radar stations by naming its type before the base builds the model,
 * and by choosing its own focus point.
 */
#include "building/View/BuildingRadarStationView.h"

#include "core/Model/Basic/BuildingModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/Transform.h"

namespace View::Buildings {

VEXMOOR_REGISTER_COMPONENT(BuildingRadarStationView, "BuildingRadarStationView");

void BuildingRadarStationView::FillConstructionDetails() {
    // Must precede the base call, which looks up design data by it.
    initBuildingType = Model::Enum::BuildingType::RADAR_STATION;
    BuildingView::FillConstructionDetails();
}

void BuildingRadarStationView::DefineFocusPosition() {
    if (model_) model_->position = transform().position() + engine::Vector3(-0.3f, 0.2f, 0.f);
}

}  // namespace View::Buildings
