/*
 * Declares a turret view that differs from TurretView only in its construction details and its
 * focus position.
 */
#pragma once
#include "combat/View/Turrets/TurretView.h"

namespace View::Turrets {

// The view of the artillery.
class TurretArtilleryView : public TurretView {
public:
    TurretArtilleryView() = default;
    TurretArtilleryView(const TurretArtilleryView& other) = default;

    void DefineFocusPosition() override;

protected:
    void FillConstructionDetails() override;
};

}  // namespace View::Turrets
