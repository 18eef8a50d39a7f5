/*
 * Defines the tower's superweapon so that it enters near the north border, and ties the
 * superweapon menu to the tower's power. The weapon comes from the first entry of the model's
 * superWeaponModels; its offset is computed here and then announced by event.
 */
#include "building/View/BuildingNuclearTowerView.h"

#include "core/Extension/GameExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/SuperWeaponModel.h"
#include "core/Model/Event/UIEvent.h"
#include "core/Model/Event/WeaponEvent.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace View::Buildings {

VEXMOOR_REGISTER_COMPONENT(BuildingNuclearTowerView, "BuildingNuclearTowerView");

using Model::Basic::GamePlayModel;
using Model::Enum::ObjectType;
using namespace Model::Event;

void BuildingNuclearTowerView::FillConstructionDetails() {
    initBuildingType = Model::Enum::BuildingType::NUCLEAR_TOWER;
    BuildingView::FillConstructionDetails();
}

void BuildingNuclearTowerView::DefineFocusPosition() {
    if (model_) model_->position = transform().position() + engine::Vector3(-0.22f, 0.2f, 0.f);
}

void BuildingNuclearTowerView::AddSuperWeaponSpecifics() {
    if (!model_ || !model_->buildingObject) return;
    // Only the first entry is used; a missing list, an empty one or a null entry is logged and no
    // weapon is announced.
    if (!model_->superWeaponModels || model_->superWeaponModels->empty() || !model_->superWeaponModels->front()) {
        engine::Debug::LogError("BuildingNuclearTowerView: " + gameObject().name() + " has no superweapon in its design data");
        return;
    }
    const auto& weapon = model_->superWeaponModels->front();
    const float d = Extension::GameExtension::GetDistanceToMapNorthBorder(model_->buildingObject->transform().position());
    // The offset is relative to the tower and stops one unit short of the border: a distance of 12
    // gives 11. It is set before the event, so listeners receive the finished value.
    weapon->spawnPosOffset = engine::Vector3(0.f, d - 1.f, 0.f);
    WeaponEvent::SUPERWEAPON_DEFINED.Raise(weapon);
}

void BuildingNuclearTowerView::Selected(bool silent) {
    BuildingView::Selected(silent);
    // The menu opens only with power, whatever the silent argument says.
    if (model_ && model_->hasEnergy) UIEvent::TOGGLE_SWPN_MENU.Raise(model_);
}

void BuildingNuclearTowerView::OnLostEnergy() {
    // Leaves the superweapon tab when power goes, but does not disturb a player who has another
    // tab open.
    if (GamePlayModel::CURRENTINVENTORY == ObjectType::SUPERWEAPON) UIEvent::TOGGLE_MENU.Raise(ObjectType::BUILDING);
    BuildingView::OnLostEnergy();
}

}  // namespace View::Buildings
