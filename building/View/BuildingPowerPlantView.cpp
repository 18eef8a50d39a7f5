/*
 * Keeps the power plant permanently powered and raises its energy output through two features.
 * OnUpgradePerformed matches an upgrade to a slot, and the matching method marks the slot, adds
 * the value and announces the new output.
 */
#include "building/View/BuildingPowerPlantView.h"

#include "building/Tool/FeatureMarks.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Event/ConstructionEvent.h"
#include "engine/ComponentRegistry.h"
#include "engine/Transform.h"

namespace View::Buildings {

VEXMOOR_REGISTER_COMPONENT(BuildingPowerPlantView, "BuildingPowerPlantView");

using Model::Basic::UpgradeModel;
using Model::Enum::BuildingType;
using Tool::FeatureMarks;
using namespace Model::Event;

void BuildingPowerPlantView::FillConstructionDetails() {
    initBuildingType = BuildingType::POWER_PLANT;
    BuildingView::FillConstructionDetails();
}

void BuildingPowerPlantView::DefineFocusPosition() {
    if (model_) model_->position = transform().position() + engine::Vector3(0.23f, 0.2f, 0.f);
}

// Replaces the base check with a routine that ends at once; the co_return is what makes this body
// a coroutine.
engine::Routine BuildingPowerPlantView::CheckEnergy() { co_return; }

void BuildingPowerPlantView::ResampleEnergy() {
    // Sets the state directly instead of asking the web, so the plant does not depend on its own
    // supply.
    if (model_) model_->hasEnergy = true;
}

void BuildingPowerPlantView::OnUpgradePerformed(std::shared_ptr<UpgradeModel> upgrade) {
    BuildingView::OnUpgradePerformed(upgrade);
    if (!upgrade || !model_) return;
    // Each slot is applied once, and the two are independent of each other.
    if (FeatureMarks::Matches(*model_, *upgrade, 0) && !FeatureMarks::IsActive(*model_, 0)) ActivateEnergyEnhanced(upgrade->value);
    if (FeatureMarks::Matches(*model_, *upgrade, 1) && !FeatureMarks::IsActive(*model_, 1)) ActivateEnergyExtreme(upgrade->value);
}

void BuildingPowerPlantView::ActivateEnergyEnhanced(int value) {
    if (!model_ || !FeatureMarks::Mark(*model_, 0, true)) return;
    hasEnergyEnhanced = true;
    // Both features add to the same gain: 100 with values 20 and 30 becomes 120, then 150.
    model_->gainEnergy += value;
    ConstructionEvent::ENERGY_GIVER_UPDATE.Raise(model_, model_->gainEnergy);
}

void BuildingPowerPlantView::ActivateEnergyExtreme(int value) {
    if (!model_ || !FeatureMarks::Mark(*model_, 1, true)) return;
    hasEnergyExtreme = true;
    model_->gainEnergy += value;
    // Raised after the addition, because the event passes the full output.
    ConstructionEvent::ENERGY_GIVER_UPDATE.Raise(model_, model_->gainEnergy);
}

}  // namespace View::Buildings
