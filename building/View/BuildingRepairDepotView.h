#pragma once
#include "building/View/BuildingView.h"

namespace View::Buildings {

// A repair depot of the map. It starts as if it had been powered, so one placed outside the web
// shows its missing energy at its first check; it goes without effects when the next map is laid.
class BuildingRepairDepotView : public BuildingView {
public:
    BuildingRepairDepotView() = default;
    BuildingRepairDepotView(const BuildingRepairDepotView& other) : BuildingView(other) {}

    void DefineFocusPosition() override;

protected:
    void UpdateListeners(bool toAdd) override;
    void FillConstructionDetails() override;
    void OnLostEnergy() override;

private:
    void MapRestart();
};

}  // namespace View::Buildings
