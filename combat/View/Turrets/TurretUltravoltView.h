#pragma once
#include "combat/View/Turrets/TurretView.h"

namespace View::Turrets {

// The view of the ultravolt coil.
class TurretUltravoltView : public TurretView {
public:
    TurretUltravoltView() = default;
    TurretUltravoltView(const TurretUltravoltView& other) = default;

    void DefineFocusPosition() override;

protected:
    void FillConstructionDetails() override;
};

}  // namespace View::Turrets
