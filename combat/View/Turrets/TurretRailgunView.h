/*
 * Declares a view that holds no data itself and overrides just the choice of type and the placing
 * of the focus.
 */
#pragma once
#include "combat/View/Turrets/TurretView.h"

namespace View::Turrets {

// The view of the railgun.
class TurretRailgunView : public TurretView {
public:
    TurretRailgunView() = default;
    TurretRailgunView(const TurretRailgunView& other) = default;

    void DefineFocusPosition() override;

protected:
    void FillConstructionDetails() override;
};

}  // namespace View::Turrets
