#pragma once
#include "combat/View/Turrets/TurretView.h"

namespace View::Turrets {

// The view of the infinity gun.
class TurretInfinityView : public TurretView {
public:
    TurretInfinityView() = default;
    TurretInfinityView(const TurretInfinityView& other) = default;

    void DefineFocusPosition() override;

protected:
    void FillConstructionDetails() override;
};

}  // namespace View::Turrets
