#pragma once
#include "combat/View/Turrets/TurretView.h"

namespace View::Turrets {

// The view of the cluster launcher.
class TurretClusterView : public TurretView {
public:
    TurretClusterView() = default;
    TurretClusterView(const TurretClusterView& other) = default;

    void DefineFocusPosition() override;

protected:
    void FillConstructionDetails() override;
};

}  // namespace View::Turrets
