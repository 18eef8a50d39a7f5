#pragma once
#include "building/View/BuildingView.h"

namespace View::Buildings {

// The recycle station: while powered the player may collect the scrap of destroyed enemies; its
// features collect scrap at once and double or triple the kill bounty.
class BuildingRecycleStationView : public BuildingView {
public:
    BuildingRecycleStationView() = default;
    BuildingRecycleStationView(const BuildingRecycleStationView& other) : BuildingView(other) {}

    void ActivateAutoRecycle();
    void ActivateDoubleMoney();
    void ActivateTripleMoney();

protected:
    engine::Routine Terminate(bool silent) override;
    void DefineFocusPosition() override;
    void FillConstructionDetails() override;
    void OnUpgradePerformed(std::shared_ptr<Model::Basic::UpgradeModel> upgrade) override;
};

}  // namespace View::Buildings
