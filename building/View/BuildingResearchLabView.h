#pragma once
#include "building/View/BuildingView.h"

namespace View::Buildings {

// A research lab: while one is powered, research is offered.
class BuildingResearchLabView : public BuildingView {
public:
    BuildingResearchLabView() = default;
    BuildingResearchLabView(const BuildingResearchLabView& other) : BuildingView(other) {}

    void DefineFocusPosition() override;

protected:
    void FillConstructionDetails() override;
};

}  // namespace View::Buildings
