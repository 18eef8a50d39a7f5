#pragma once
#include "combat/View/Turrets/TurretView.h"

namespace View::Turrets {

// The view of the super napalmizer.
class TurretSuperNapalmizerView : public TurretView {
public:
    TurretSuperNapalmizerView() = default;
    TurretSuperNapalmizerView(const TurretSuperNapalmizerView& other) = default;

    void DefineFocusPosition() override;

protected:
    void FillConstructionDetails() override;
};

}  // namespace View::Turrets
