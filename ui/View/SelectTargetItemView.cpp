/*
 * Shows one superweapon's charge and turns clicks into requests for a target. Init binds the
 * weapon and starts a routine that reads the countdown from the shared model once a second, while
 * the ready and impact events switch the type picture in between. Nothing here counts down: the
 * view only reads the charge state, though a performed upgrade does write a new damage value into
 * the model. The handlers do nothing until Init has supplied a weapon.
 */
#include "ui/View/SelectTargetItemView.h"

#include <algorithm>
#include <string>

#include "core/Design/SuperWeaponSO.h"
#include "core/Extension/GameExtension.h"
#include "core/Extension/ModelExtension.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/GraphicsConfigModel.h"
#include "core/Model/Basic/SuperWeaponModel.h"
#include "core/Model/Basic/SuperWeaponResearchModel.h"
#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Event/UIEvent.h"
#include "core/Model/Event/UpgradeEvent.h"
#include "core/Model/Event/WeaponEvent.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/LocalizationManager.h"
#include "engine/RectTransform.h"

namespace View::UI {

VEXMOOR_REGISTER_COMPONENT(SelectTargetItemView, "SelectTargetItemView");

using Extension::VexmoorExtension;
using Model::Basic::SuperWeaponModel;
using namespace Model::Event;

void SelectTargetItemView::UpdateListeners(bool toAdd) {
    VexmoorExtension::UpdateListener(WeaponEvent::SUPERWEAPON_READY, toAdd, this, &SelectTargetItemView::OnSuperweaponReady);
    VexmoorExtension::UpdateListener(WeaponEvent::SUPERWEAPON_IMPACT, toAdd, this, &SelectTargetItemView::OnSuperweaponCountdown);
    VexmoorExtension::UpdateListener(UpgradeEvent::UPGRADE_PERFORMED, toAdd, this, &SelectTargetItemView::OnUpgradePerformed);
    InventoryItemView::UpdateListeners(toAdd);
}

void SelectTargetItemView::Init(const std::shared_ptr<Model::Basic::CostsGainModel>& cgModel) {
    // Upcasting sends both overloads through the same type check, so a costs model that is no
    // superweapon is logged and refused there.
    Init(std::static_pointer_cast<Model::Basic::ObjectModel>(cgModel));
}

void SelectTargetItemView::Init(const std::shared_ptr<Model::Basic::ObjectModel>& objModel) {
    auto weapon = std::dynamic_pointer_cast<SuperWeaponModel>(objModel);
    if (!weapon) {
        engine::Debug::LogError("SelectTargetItemView:Init needs a superweapon model");
        return;
    }
    if (itemImage) itemImage->sprite = weapon->sprite;
    if (typeImage) typeImage->sprite = weapon->typeSprite;
    model = weapon;
    // The base class has its own model field, hidden by the one here; both must point at the same
    // weapon.
    InventoryItemView::model = weapon;
    // An item made again by a refresh while the weapon is charged shows it at once.
    ShowType(weapon->weaponReady);
    // A second Init keeps one display routine.
    if (countdown_) StopCoroutine(countdown_);
    countdown_ = StartCoroutine(DisplayCountdown(), "DisplayCountdown");
    if (itemImage)
        if (auto* rt = dynamic_cast<engine::RectTransform*>(&itemImage->transform()))
            rt->setAnchoredPosition3D(rt->anchoredPosition3D() + weapon->spriteOffset);
}

engine::Routine SelectTargetItemView::DisplayCountdown() {
    for (;;) {
        // The wait comes first, so the bar and check mark are first drawn a second after Init
        // unless ShowCharge is called directly.
        co_await engine::WaitForSeconds{1.f};
        ShowCharge();
    }
}

void SelectTargetItemView::ShowCharge() {
    if (!model) return;
    // A weapon without a charge time counts as charged.
    const float left = model->countDownTime != 0
                           ? static_cast<float>(model->countDownCurrent) / static_cast<float>(model->countDownTime)
                           : 0.f;
    // The countdown runs towards zero while the bar fills: 15 left of 60 gives 0.25, so the bar
    // stands at 0.75. The clamp holds the bar within 0 to 1 if the count leaves its range.
    SetProgress(std::clamp(1.f - left, 0.f, 1.f));
    ShowCheckmark(model->weaponReady);
}

void SelectTargetItemView::ShowType(bool shown) {
    if (typeImage) typeImage->setEnabled(shown);
}

void SelectTargetItemView::OnSuperweaponReady(std::shared_ptr<SuperWeaponModel> m) {
    // Weapons are matched by type, not by pointer, so an event carrying another model object of
    // the same type still counts.
    if (m && model && m->superWeaponType == model->superWeaponType) ShowType(true);
}

void SelectTargetItemView::OnSuperweaponCountdown(std::shared_ptr<SuperWeaponModel> m) {
    if (m && model && m->superWeaponType == model->superWeaponType) ShowType(false);
}

void SelectTargetItemView::OnUpgradePerformed(std::shared_ptr<Model::Basic::UpgradeModel> upgrade) {
    // The upgrade is recognised by its enum name, so renaming those enumerators would silently
    // stop the damage update.
    if (!upgrade || !model || Model::Enum::ToName(upgrade->upgradeType).find("SWPN_") == std::string::npos) return;
    auto so = Extension::ModelExtension::GetSOFromSWpn(model->superWeaponType);
    if (!so) return;
    // Damage is worked out from the design value and the current level, not from the present
    // damage, so repeated events don't compound it.
    model->dmg = Extension::GameExtension::Upgrade(Model::Enum::UpgradeCategoryType::DAMAGE, so->dmg,
                                                   Model::Basic::SuperWeaponResearchModel::SWPN_DAMAGE_LEVEL);
}

void SelectTargetItemView::OnClick() {
    if (!model) return;
    if (model->weaponReady) {
        WeaponEvent::SUPERWEAPON_INIT_TARGETSELECTION.Raise(model);
        Toast(engine::LocalizationManager::GetTerm("message/superweapon/select_target") + ": " + model->name,
              Model::Basic::GraphicsConfigModel::POSITIVE_COLOR);
    }
    // Raised for an uncharged weapon too; only the target selection and its toast depend on
    // readiness.
    UIEvent::SUPERWEAPON_SELECTED.Raise(model);
}

}  // namespace View::UI
