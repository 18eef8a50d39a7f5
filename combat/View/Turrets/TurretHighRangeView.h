#pragma once
#include "combat/View/Turrets/TurretView.h"

namespace View::Turrets {

// The view of the high-range gun.
class TurretHighRangeView : public TurretView {
public:
    TurretHighRangeView() = default;
    TurretHighRangeView(const TurretHighRangeView& other) = default;

    void DefineFocusPosition() override;

protected:
    void FillConstructionDetails() override;
};

}  // namespace View::Turrets
