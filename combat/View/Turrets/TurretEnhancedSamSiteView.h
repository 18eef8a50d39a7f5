#pragma once
#include "combat/View/Turrets/TurretView.h"

namespace View::Turrets {

// The view of the enhanced missile site.
class TurretEnhancedSamSiteView : public TurretView {
public:
    TurretEnhancedSamSiteView() = default;
    TurretEnhancedSamSiteView(const TurretEnhancedSamSiteView& other) = default;

    void DefineFocusPosition() override;

protected:
    void FillConstructionDetails() override;
};

}  // namespace View::Turrets
