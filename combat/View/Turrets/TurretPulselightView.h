#pragma once
#include "combat/View/Turrets/TurretView.h"

namespace View::Turrets {

// The view of the pulse light.
class TurretPulselightView : public TurretView {
public:
    TurretPulselightView() = default;
    TurretPulselightView(const TurretPulselightView& other) = default;

    void DefineFocusPosition() override;

protected:
    void FillConstructionDetails() override;
};

}  // namespace View::Turrets
