/*
 * Declares a view that adds no state: its two overrides supply the turret type and the focus
 * offset, and TurretView does the rest.
 */
#pragma once
#include "combat/View/Turrets/TurretView.h"

namespace View::Turrets {

// The view of the enhanced flamethrower.
class TurretEnhancedFlamethrowerView : public TurretView {
public:
    TurretEnhancedFlamethrowerView() = default;
    TurretEnhancedFlamethrowerView(const TurretEnhancedFlamethrowerView& other) = default;

    void DefineFocusPosition() override;

protected:
    void FillConstructionDetails() override;
};

}  // namespace View::Turrets
