#pragma once
#include "combat/View/Turrets/TurretView.h"

namespace View::Turrets {

// The view of the enhanced cannon.
class TurretEnhancedCannonView : public TurretView {
public:
    TurretEnhancedCannonView() = default;
    TurretEnhancedCannonView(const TurretEnhancedCannonView& other) = default;

    void DefineFocusPosition() override;

protected:
    void FillConstructionDetails() override;
};

}  // namespace View::Turrets
