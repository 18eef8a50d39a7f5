/*
 * Declares a stateless specialisation of TurretView that differs from it in the turret type and
 * the focus offset its overrides supply.
 */
#pragma once
#include "combat/View/Turrets/TurretView.h"

namespace View::Turrets {

// The view of the flamethrower.
class TurretFlamethrowerView : public TurretView {
public:
    TurretFlamethrowerView() = default;
    TurretFlamethrowerView(const TurretFlamethrowerView& other) = default;

    void DefineFocusPosition() override;

protected:
    void FillConstructionDetails() override;
};

}  // namespace View::Turrets
