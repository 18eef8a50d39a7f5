#pragma once
#include "building/View/BuildingView.h"

namespace View::Buildings {

// An air support tower: what it gives comes with its design data (superweapons, features).
class BuildingAirSupportTowerView : public BuildingView {
public:
    BuildingAirSupportTowerView() = default;
    BuildingAirSupportTowerView(const BuildingAirSupportTowerView& other) : BuildingView(other) {}

    void DefineFocusPosition() override;

protected:
    void FillConstructionDetails() override;
};

}  // namespace View::Buildings
