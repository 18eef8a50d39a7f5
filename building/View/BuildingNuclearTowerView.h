#pragma once
#include "building/View/BuildingView.h"

namespace View::Buildings {

// The nuclear tower carries the superweapon that enters from the north edge of the map: it
// defines that weapon when placed, and while powered its selection opens the superweapon tab.
class BuildingNuclearTowerView : public BuildingView {
public:
    BuildingNuclearTowerView() = default;
    BuildingNuclearTowerView(const BuildingNuclearTowerView& other) : BuildingView(other) {}

    void DefineFocusPosition() override;

protected:
    void FillConstructionDetails() override;
    void Selected(bool silent) override;
    void AddSuperWeaponSpecifics() override;
    void OnLostEnergy() override;
};

}  // namespace View::Buildings
