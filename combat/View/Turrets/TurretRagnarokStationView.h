#pragma once
#include "combat/View/Turrets/TurretView.h"

namespace View::Turrets {

// The view of the Ragnarok station, whose focus lies over its larger body.
class TurretRagnarokStationView : public TurretView {
public:
    TurretRagnarokStationView() = default;
    TurretRagnarokStationView(const TurretRagnarokStationView& other) = default;

    void DefineFocusPosition() override;

protected:
    void FillConstructionDetails() override;
};

}  // namespace View::Turrets
