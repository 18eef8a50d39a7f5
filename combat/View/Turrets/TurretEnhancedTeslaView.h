#pragma once
#include "combat/View/Turrets/TurretView.h"

namespace View::Turrets {

// The view of the enhanced tesla coil.
class TurretEnhancedTeslaView : public TurretView {
public:
    TurretEnhancedTeslaView() = default;
    TurretEnhancedTeslaView(const TurretEnhancedTeslaView& other) = default;

    void DefineFocusPosition() override;

protected:
    void FillConstructionDetails() override;
};

}  // namespace View::Turrets
