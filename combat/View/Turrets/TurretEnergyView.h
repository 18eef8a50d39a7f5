#pragma once
#include "combat/View/Turrets/TurretView.h"

namespace View::Turrets {

// The view of the energy turret.
class TurretEnergyView : public TurretView {
public:
    TurretEnergyView() = default;
    TurretEnergyView(const TurretEnergyView& other) = default;

    void DefineFocusPosition() override;

protected:
    void FillConstructionDetails() override;
};

}  // namespace View::Turrets
