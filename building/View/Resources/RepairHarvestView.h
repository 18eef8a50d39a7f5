#pragma once
#include "building/View/Resources/HarvestPopupView.h"

namespace View::Resources {

// "+amount" and the hit-point icon over a repaired building.
class RepairHarvestView : public HarvestPopupView {
public:
    RepairHarvestView() = default;
    RepairHarvestView(const RepairHarvestView& other) : HarvestPopupView(other) {}

    void Init(int amount);
};

}  // namespace View::Resources
