#pragma once
#include "building/View/BuildingView.h"

namespace View::Buildings {

// A radar station: while one is powered the minimap shows and radar turrets are offered.
class BuildingRadarStationView : public BuildingView {
public:
    BuildingRadarStationView() = default;
    BuildingRadarStationView(const BuildingRadarStationView& other) : BuildingView(other) {}

    void DefineFocusPosition() override;

protected:
    void FillConstructionDetails() override;
};

}  // namespace View::Buildings
