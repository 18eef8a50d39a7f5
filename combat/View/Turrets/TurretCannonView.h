#pragma once
#include "combat/View/Turrets/TurretView.h"

namespace View::Turrets {

// The view of the cannon.
class TurretCannonView : public TurretView {
public:
    TurretCannonView() = default;
    TurretCannonView(const TurretCannonView& other) = default;

    void DefineFocusPosition() override;

protected:
    void FillConstructionDetails() override;
};

}  // namespace View::Turrets
