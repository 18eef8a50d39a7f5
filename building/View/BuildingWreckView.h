#pragma once
#include "building/View/BuildingView.h"

namespace View::Buildings {

// The wreck to be saved: the enemies' target in its missions. It ignores the energy web.
class BuildingWreckView : public BuildingView {
public:
    BuildingWreckView() = default;
    BuildingWreckView(const BuildingWreckView& other) : BuildingView(other) {}

    void DefineFocusPosition() override;

protected:
    void FillConstructionDetails() override;
    engine::Routine CheckEnergy() override { co_return; }
    void OnGainedEnergy() override {}
    void OnLostEnergy() override {}
    void OnNoEnergy() override {}
};

}  // namespace View::Buildings
