#pragma once
#include "combat/View/Turrets/TurretView.h"

namespace View::Turrets {

// The view of the swarm missile site.
class TurretSwarmSiteView : public TurretView {
public:
    TurretSwarmSiteView() = default;
    TurretSwarmSiteView(const TurretSwarmSiteView& other) = default;

    void DefineFocusPosition() override;

protected:
    void FillConstructionDetails() override;
};

}  // namespace View::Turrets
