/*
 * Decides whether an item of the inventory list fits the object that is selected.
 * HasFilterCondition is the way in: it tries the selection as a turret, then as a building, and
 * for a building the open tab in GamePlayModel::CURRENTINVENTORY picks the test. Each test first
 * looks for its own kind of view on the item and answers false without it, so an item of another
 * kind drops out by itself. The answers are worked out anew on each call from models and static
 * game state, and nothing is kept here.
 */
#include "ui/Extension/InventoryExtension.h"

#include <string>

#include "building/Controller/InventoryController.h"
#include "core/Design/BuildingSO.h"
#include "core/Design/SuperWeaponSO.h"
#include "core/Extension/GameExtensionHooks.h"
#include "core/Extension/ModelExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/ConstructionModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/SuperWeaponModel.h"
#include "core/Model/Basic/TurretModel.h"
#include "core/Model/Basic/UpgradeModel.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "ui/View/ResearchSuperWeaponItemView.h"
#include "ui/View/TurretLevelupItemView.h"
#include "ui/View/UpgradeSimpleItemView.h"

namespace Extension {

using Model::Basic::GamePlayModel;
using Model::Enum::ObjectType;

namespace {

// The superweapon launch item is found by its registered name, so the filter works as soon as
// that item view exists.
bool CarriesLaunchItem(engine::Transform* invItem) {
    for (const auto& c : invItem->gameObject().components())
        if (c && c->TypeName() == "SelectTargetItemView") return true;
    return false;
}

}  // namespace

bool InventoryExtension::HasFilterCondition(engine::Transform* invItem,
                                            const std::shared_ptr<Model::Basic::ObjectModel>& selection) {
    if (!selection || !invItem) return false;
    // Tried before the tab is looked at, so a selected turret filters by its level-ups whichever
    // tab is open.
    if (auto turret = std::dynamic_pointer_cast<Model::Basic::TurretModel>(selection))
        return ResearchTurretLevelCondition(invItem, *turret);
    auto building = std::dynamic_pointer_cast<Model::Basic::BuildingModel>(selection);
    if (!building) return false;
    // This tab mixes two kinds of item. Each test rejects an item without its view, so joining
    // them with "or" lets the fitting one decide.
    if (GamePlayModel::CURRENTINVENTORY == ObjectType::OBJ_LVL)
        return ResearchSWpnCondition(invItem, *building) || ResearchFeatureCondition(invItem, *building);
    if (GamePlayModel::CURRENTINVENTORY == ObjectType::SUPERWEAPON) return HasSuperweaponCondition(invItem, *building);
    return false;
}

bool InventoryExtension::ResearchTurretLevelCondition(engine::Transform* invItem, const Model::Basic::TurretModel& turret) {
    auto* view = invItem ? invItem->gameObject().GetComponent<View::UI::TurretLevelupItemView>() : nullptr;
    if (!view || !view->model || !turret.featureModels) return false;
    // The item's id only has to contain the turret's id, not equal it: an item id "lvl_t42" fits
    // the turret "t42". The type must also match one of the turret's own features.
    for (const auto& f : *turret.featureModels)
        if (f && f->turretType == view->model->turretType && view->model->id.find(turret.id) != std::string::npos)
            return true;
    return false;
}

bool InventoryExtension::ResearchFeatureCondition(engine::Transform* invItem, const Model::Basic::BuildingModel& building) {
    auto* view = invItem ? invItem->gameObject().GetComponent<View::UI::UpgradeSimpleItemView>() : nullptr;
    if (!view || !view->model || !building.featureModels) return false;
    // The same two-part match as for turrets: a feature of the same type on the building, and the
    // building's id somewhere inside the item's id.
    for (const auto& f : *building.featureModels)
        if (f && f->featureType == view->model->featureType && view->model->id.find(building.id) != std::string::npos)
            return true;
    return false;
}

bool InventoryExtension::ResearchSWpnCondition(engine::Transform* invItem, const Model::Basic::BuildingModel& building) {
    auto* view = invItem ? invItem->gameObject().GetComponent<View::UI::ResearchSuperWeaponItemView>() : nullptr;
    if (!view || !view->model) return false;
    auto so = ModelExtension::GetSOFromBuilding(building.buildingType);
    if (!so) return false;
    // The list comes from the design data of the building type, not from the placed building, so
    // two buildings of one type give the same answer.
    for (const auto& ref : so->superweapons) {
        auto w = ref.shared();
        // Both level limits are inclusive: a weapon with minConLevel 3 passes at construction
        // level 3 and fails at 2.
        if (w && !w->isResearched && w->superWeaponType == view->model->superWeaponType &&
            w->minConLevel <= GamePlayModel::CONSTRUCTIONLEVEL() && w->minUpgradeLevel <= GamePlayModel::UPGRADELEVEL)
            return true;
    }
    return false;
}

// Neither the selected building nor the item's own model counts: every launch item or none.
bool InventoryExtension::HasSuperweaponCondition(engine::Transform* invItem, const Model::Basic::BuildingModel&) {
    if (!invItem || !CarriesLaunchItem(invItem)) return false;
    auto* controller = Controller::InventoryController::Find();
    if (!controller) return false;
    // One pair is enough: a weapon on offer whose type is carried by some constructed building.
    // Buildings without a weapon list are passed over.
    for (const auto& available : controller->inventory->availableSuperweapons) {
        if (!available) continue;
        for (const auto& b : Model::Basic::ConstructionModel::constructedBuildings) {
            if (!b || !b->superWeaponModels) continue;
            for (const auto& w : *b->superWeaponModels)
                if (w && w->superWeaponType == available->superWeaponType) return true;
        }
    }
    return false;
}

// Answers from the hook's list instead of the placed buildings. While the hook is not installed
// the answer is false, and a listed weapon counts only with at least one building behind it.
bool InventoryExtension::HasIntactSuperweaponBuilding(Model::Enum::SuperWeaponType type) {
    if (!GameExtensionHooks::availableSuperWeapons) return false;
    for (const auto& w : GameExtensionHooks::availableSuperWeapons())
        if (w && w->superWeaponType == type && w->numBuildings > 0) return true;
    return false;
}

}  // namespace Extension
