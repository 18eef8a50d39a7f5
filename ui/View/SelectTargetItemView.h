#pragma once
#include <memory>

#include "ui/View/InventoryItemView.h"

namespace Model::Basic {
class SuperWeaponModel;
class UpgradeModel;
}  // namespace Model::Basic

namespace View::UI {

// The launch item of a superweapon in the inventory bar: the bar fills as the weapon charges,
// the check mark and the type picture show it ready, and a click on a ready item asks the
// superweapon controller for a target.
class SelectTargetItemView : public InventoryItemView {
public:
    SelectTargetItemView() = default;
    SelectTargetItemView(const SelectTargetItemView& other) : InventoryItemView(other) {}

    // The superweapon controller's entry of the weapon.
    std::shared_ptr<Model::Basic::SuperWeaponModel> model;

    void Init(const std::shared_ptr<Model::Basic::ObjectModel>& objModel) override;
    void Init(const std::shared_ptr<Model::Basic::CostsGainModel>& cgModel) override;

    void OnSuperweaponReady(std::shared_ptr<Model::Basic::SuperWeaponModel> m);
    void OnSuperweaponCountdown(std::shared_ptr<Model::Basic::SuperWeaponModel> m);
    void OnUpgradePerformed(std::shared_ptr<Model::Basic::UpgradeModel> upgrade);
    // Shows the charge once: bar and check mark.
    void ShowCharge();

protected:
    void OnClick() override;
    void UpdateListeners(bool toAdd) override;

private:
    engine::Routine DisplayCountdown();
    void ShowType(bool shown);
    engine::RoutineHandle countdown_;
};

}  // namespace View::UI
