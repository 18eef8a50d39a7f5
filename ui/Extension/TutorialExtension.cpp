/*
 * Finds the HUD items that the tutorial points at and hands the lookups to TutorialController as
 * hooks. The lookups share one collecting step, which searches the children of the HUD root and
 * drops items already marked for destruction. Every call searches afresh, so a caller gets the
 * items of that moment, or null when none fits.
 */
#include "ui/Extension/TutorialExtension.h"

#include <vector>

#include "combat/Controller/TutorialController.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "ui/View/BuildingItemView.h"
#include "ui/View/TurretItemView.h"
#include "ui/View/TurretLevelupItemView.h"

namespace Extension {

using Model::Strings::SceneTransforms;

namespace {

template <class T>
std::vector<T*> ItemsUnderHud() {
    std::vector<T*> items;
    // Without a HUD root the list stays empty, and the lookups return null.
    if (engine::Transform* hud = SceneTransforms::MAINUI()) hud->gameObject().GetComponentsInChildren<T>(items);
    // Items a refresh is replacing go at the end of the frame.
    std::erase_if(items, [](T* item) { return item->gameObject().isDestroying(); });
    return items;
}

const bool kInstalled = (TutorialExtension::InstallHooks(), true);

}  // namespace

engine::Transform* TutorialExtension::FirstBuildingItem(Model::Enum::BuildingType type) {
    for (auto* item : ItemsUnderHud<View::UI::BuildingItemView>()) {
        // Any item will do for NONE, even one without a model, so this test has to come before the
        // model is read.
        if (type == Model::Enum::BuildingType::NONE) return &item->transform();
        // Items that have no model yet are passed over and the search goes on.
        if (item->model && item->model->buildingType == type) return &item->transform();
    }
    return nullptr;
}

engine::Transform* TutorialExtension::FirstTurretItem() {
    auto items = ItemsUnderHud<View::UI::TurretItemView>();
    // The items keep the order of the child search, so the front one is the first in the hierarchy
    // that is not being destroyed.
    return items.empty() ? nullptr : &items.front()->transform();
}

engine::Transform* TutorialExtension::FirstTurretLevelupItem() {
    auto items = ItemsUnderHud<View::UI::TurretLevelupItemView>();
    return items.empty() ? nullptr : &items.front()->transform();
}

void TutorialExtension::InstallHooks() {
    // Static member functions are assigned, so the hooks need no instance and installing them
    // twice changes nothing.
    Controller::TutorialController::findBuildingItem = &FirstBuildingItem;
    Controller::TutorialController::findTurretItem = &FirstTurretItem;
    Controller::TutorialController::findTurretLevelupItem = &FirstTurretLevelupItem;
}

}  // namespace Extension
