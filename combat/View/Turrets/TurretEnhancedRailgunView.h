#pragma once
#include "combat/View/Turrets/TurretView.h"

namespace View::Turrets {

// The view of the enhanced railgun.
class TurretEnhancedRailgunView : public TurretView {
public:
    TurretEnhancedRailgunView() = default;
    TurretEnhancedRailgunView(const TurretEnhancedRailgunView& other) = default;

    void DefineFocusPosition() override;

protected:
    void FillConstructionDetails() override;
};

}  // namespace View::Turrets
