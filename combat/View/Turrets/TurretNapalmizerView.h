/*
 * Declares a view without fields of its own; the overrides choose the design data and focus, and
 * the inherited code runs the turret.
 */
#pragma once
#include "combat/View/Turrets/TurretView.h"

namespace View::Turrets {

// The view of the napalmizer.
class TurretNapalmizerView : public TurretView {
public:
    TurretNapalmizerView() = default;
    TurretNapalmizerView(const TurretNapalmizerView& other) = default;

    void DefineFocusPosition() override;

protected:
    void FillConstructionDetails() override;
};

}  // namespace View::Turrets
