#pragma once
#include "combat/View/Turrets/TurretView.h"

namespace View::Turrets {

// The view of the vitiator cannon.
class TurretVitiatorCannonView : public TurretView {
public:
    TurretVitiatorCannonView() = default;
    TurretVitiatorCannonView(const TurretVitiatorCannonView& other) = default;

    void DefineFocusPosition() override;

protected:
    void FillConstructionDetails() override;
};

}  // namespace View::Turrets
