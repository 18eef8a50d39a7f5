#pragma once
#include "building/View/BuildingView.h"

namespace View::Buildings {

// A distraction beacon: while powered it draws the enemies away from the headquarters.
class BuildingDistractionBeaconView : public BuildingView {
public:
    BuildingDistractionBeaconView() = default;
    BuildingDistractionBeaconView(const BuildingDistractionBeaconView& other) : BuildingView(other) {}

    void DefineFocusPosition() override;

protected:
    void FillConstructionDetails() override;
};

}  // namespace View::Buildings
