/*
 * Announces a turbine to the energy web as a giver of zero energy, and again when a feature is
 * activated. Performed upgrades are compared with feature slots 0 and 1, and a slot that is
 * already active is skipped. An activation marks its slot, settles customLevel and only then
 * raises the update, so listeners see the new level.
 */
#include "building/View/BuildingWindTurbineView.h"

#include "building/Tool/FeatureMarks.h"
#include "building/Tool/PassiveRotation.h"
#include "core/Extension/GameExtensionHooks.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Event/ConstructionEvent.h"
#include "core/Model/Event/EnergyEvent.h"
#include "core/Model/Event/UIEvent.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"

namespace View::Buildings {

VEXMOOR_REGISTER_COMPONENT(BuildingWindTurbineView, "BuildingWindTurbineView");

using Extension::VexmoorExtension;
using Model::Basic::GamePlayModel;
using Model::Basic::UpgradeModel;
using Model::Enum::BuildingType;
using Tool::FeatureMarks;
using namespace Model::Event;

void BuildingWindTurbineView::FillConstructionDetails() {
    initBuildingType = BuildingType::WIND_TURBINE;
    BuildingView::FillConstructionDetails();
}

void BuildingWindTurbineView::OnStarted() {
    // 5 + [0, 1] x (+-3): between 2 and 8 degrees a frame, each turbine its own.
    if (auto* rotor = GetComponentInChildren<Tool::PassiveRotation>()) {
        const float r = engine::Random::value();
        rotor->rotationSpeed = 5.f + r * static_cast<float>(VexmoorExtension::GetRandomPosNeg(3));
    }
    BuildingView::OnStarted();
    // The web draws the turbine's square around the registered turbine; it adds no energy.
    if (model_) ConstructionEvent::ENERGY_GIVER_UPDATE.Raise(model_, 0);
}

void BuildingWindTurbineView::DefineFocusPosition() {
    // A turbine at (4, 3, 0) gives its model the position (3.75, 2.74, 0).
    if (model_) model_->position = transform().position() + engine::Vector3(-0.25f, -0.26f, 0.f);
}

void BuildingWindTurbineView::Selected(bool silent) {
    if (!model_) return;
    // The hook is tested before the call because it may be unset; the selection below goes ahead
    // without a sound.
    if (!silent && model_->buildingSound != Sounds::NONE && Extension::GameExtensionHooks::playSound)
        Extension::GameExtensionHooks::playSound(model_->buildingSound);
    UIEvent::BUILDING_SELECTED.Raise(model_);
    // Its square is part of the web, so selecting it shows the web although it gives no energy.
    if (GamePlayModel::MISSION) EnergyEvent::ENERGY_ACTION_INITIATED.Raise(true);
}

void BuildingWindTurbineView::OnUpgradePerformed(std::shared_ptr<UpgradeModel> upgrade) {
    BuildingView::OnUpgradePerformed(upgrade);
    if (!upgrade || !model_) return;
    if (FeatureMarks::Matches(*model_, *upgrade, 0) && !FeatureMarks::IsActive(*model_, 0)) ActivateEnergyEnhancedBonus();
    if (FeatureMarks::Matches(*model_, *upgrade, 1) && !FeatureMarks::IsActive(*model_, 1)) ActivateEnergyExtremeBonus();
}

void BuildingWindTurbineView::ActivateEnergyEnhancedBonus() {
    // When Mark returns false, the level and the web stay as they are.
    if (!model_ || !FeatureMarks::Mark(*model_, 0, true)) return;
    // Bought after the extreme one it would shrink the square again.
    if (model_->customLevel < 1) model_->customLevel = 1;
    ConstructionEvent::ENERGY_GIVER_UPDATE.Raise(model_, 0);
}

void BuildingWindTurbineView::ActivateEnergyExtremeBonus() {
    if (!model_) return;
    // The extreme feature includes the enhanced one, so slot 0 is marked too. That result is
    // ignored, as the slot may already be marked; only slot 1 decides whether to go on.
    FeatureMarks::Mark(*model_, 0, true);
    if (!FeatureMarks::Mark(*model_, 1, true)) return;
    // Goes straight to 2, whether the level was 0 or 1 before.
    model_->customLevel = 2;
    ConstructionEvent::ENERGY_GIVER_UPDATE.Raise(model_, 0);
}

}  // namespace View::Buildings
