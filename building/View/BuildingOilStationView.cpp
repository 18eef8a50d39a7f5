/*
 * Runs the oil station's periodic exogas income and applies its two converter features. An upgrade
 * is matched to a feature slot, marked there and added to the model's gains. The exogas gain is
 * paid out by ActiveBehaviour, which starts itself again each cycle, while the energy gain is
 * announced once by event when it changes.
 */
#include "building/View/BuildingOilStationView.h"

#include <string>

#include "building/Tool/FeatureMarks.h"
#include "core/Extension/GameExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Event/ConstructionEvent.h"
#include "core/Model/Event/ResourceEvent.h"
#include "core/Model/Event/UIEvent.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/Transform.h"

namespace View::Buildings {

VEXMOOR_REGISTER_COMPONENT(BuildingOilStationView, "BuildingOilStationView");

using Extension::GameExtension;
using Model::Basic::GamePlayModel;
using Model::Basic::UpgradeModel;
using Model::Enum::BuildingType;
using Model::Enum::ObjectType;
using Tool::FeatureMarks;
using namespace Model::Event;

void BuildingOilStationView::FillConstructionDetails() {
    initBuildingType = BuildingType::OIL_STATION;
    BuildingView::FillConstructionDetails();
}

void BuildingOilStationView::DefineFocusPosition() {
    if (model_) model_->position = transform().position() + engine::Vector3(0.25f, -0.4f, 0.f);
}

engine::Routine BuildingOilStationView::ActiveBehaviour() {
    // An unpowered station comes back here every second; a powered one waits EXO_UPDATE seconds
    // more, even if it has no converter yet.
    co_await engine::WaitForSeconds{1.f};
    if (!model_) co_return;
    if (model_->hasEnergy) {
        // The converter is needed as well as a gain, so a gainExogas present in the design data
        // alone pays nothing.
        if (hasOilToExoConverter && model_->gainExogas > 0) {
            ResourceEvent::EXOGAS_GAINED.Raise(model_->gainExogas);
            GameExtension::AddHarvestEffect(TemplateId::RESOURCE_EXOGAS_HARVESTING, transform().position(), model_->gainExogas);
            UIEvent::SELECTED_OBJ_UPDATE.Raise(model_);
        }
        co_await engine::WaitForSeconds{static_cast<float>(GamePlayModel::EXO_UPDATE)};
    }
    // The next cycle is a new coroutine, and the chain ends once the station is flagged dead or
    // has no model.
    if (!flaggedDead && model_) StartCoroutine(ActiveBehaviour(), "ActiveBehaviour");
}

void BuildingOilStationView::OnLostEnergy() {
    // The level-up tab lists flamethrower items, which go with the station's power.
    if (!IsSuggest() && GamePlayModel::CURRENTINVENTORY == ObjectType::OBJ_LVL) UIEvent::TOGGLE_MENU.Raise(ObjectType::BUILDING);
    BuildingView::OnLostEnergy();
}

void BuildingOilStationView::OnUpgradePerformed(std::shared_ptr<UpgradeModel> upgrade) {
    BuildingView::OnUpgradePerformed(upgrade);
    if (!upgrade || !model_) return;
    // Slot 0 turns oil into exogas, slot 1 into energy. A slot that is already active is skipped,
    // so its value is not added twice.
    if (FeatureMarks::Matches(*model_, *upgrade, 0) && !FeatureMarks::IsActive(*model_, 0)) ActivateOilToExo(upgrade->value);
    if (FeatureMarks::Matches(*model_, *upgrade, 1) && !FeatureMarks::IsActive(*model_, 1)) ActivateOilToEnergy(upgrade->value);
}

void BuildingOilStationView::ActivateOilToExo(int value) {
    // Nothing changes if the slot cannot be marked, which keeps the flag, the mark and the gain in
    // step.
    if (!model_ || !FeatureMarks::Mark(*model_, 0, true)) return;
    hasOilToExoConverter = true;
    model_->gainExogas += value;
}

void BuildingOilStationView::ActivateOilToEnergy(int value) {
    if (!model_ || !FeatureMarks::Mark(*model_, 1, true)) return;
    hasOilToEnergyConverter = true;
    // The feature's value is the energy it gives; data without one still gives a single unit.
    if (value > 0) {
        // With a gainEnergy of 10, a value of 5 gives 15; a value of 0 or below takes the other
        // branch and gives 11.
        model_->gainEnergy += value;
    } else {
        engine::Debug::LogError("BuildingOilStationView::ActivateOilToEnergy the feature has no energy value (" +
                                std::to_string(value) + "); it gives 1");
        model_->gainEnergy += 1;
    }
    // The event carries the new total, not the amount just added.
    ConstructionEvent::ENERGY_GIVER_UPDATE.Raise(model_, model_->gainEnergy);
}

}  // namespace View::Buildings
