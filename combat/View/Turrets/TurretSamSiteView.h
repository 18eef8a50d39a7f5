#pragma once
#include "combat/View/Turrets/TurretView.h"

namespace View::Turrets {

// The view of the missile site.
class TurretSamSiteView : public TurretView {
public:
    TurretSamSiteView() = default;
    TurretSamSiteView(const TurretSamSiteView& other) = default;

    void DefineFocusPosition() override;

protected:
    void FillConstructionDetails() override;
};

}  // namespace View::Turrets
