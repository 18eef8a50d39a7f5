#pragma once
#include "combat/View/Turrets/TurretView.h"

namespace View::Turrets {

// The view of the atomic bomb launcher.
class TurretAtomicBombView : public TurretView {
public:
    TurretAtomicBombView() = default;
    TurretAtomicBombView(const TurretAtomicBombView& other) = default;

    void DefineFocusPosition() override;

protected:
    void FillConstructionDetails() override;
};

}  // namespace View::Turrets
