#pragma once
#include "combat/View/Turrets/TurretView.h"

namespace View::Turrets {

// The view of the twin gatling.
class TurretNuclearView : public TurretView {
public:
    TurretNuclearView() = default;
    TurretNuclearView(const TurretNuclearView& other) = default;

    void DefineFocusPosition() override;

protected:
    void FillConstructionDetails() override;
};

}  // namespace View::Turrets
