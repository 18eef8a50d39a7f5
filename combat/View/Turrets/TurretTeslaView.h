#pragma once
#include "combat/View/Turrets/TurretView.h"

namespace View::Turrets {

// The view of the tesla coil.
class TurretTeslaView : public TurretView {
public:
    TurretTeslaView() = default;
    TurretTeslaView(const TurretTeslaView& other) = default;

    void DefineFocusPosition() override;

protected:
    void FillConstructionDetails() override;
};

}  // namespace View::Turrets
