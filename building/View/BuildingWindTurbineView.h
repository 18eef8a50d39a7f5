#pragma once
#include "building/View/BuildingView.h"

namespace View::Buildings {

// The wind turbine: widens the energy web by a square around itself (5, 7 or 9 cells wide by
// its features) wherever it stands, and adds no energy to the total.
class BuildingWindTurbineView : public BuildingView {
public:
    BuildingWindTurbineView() = default;
    BuildingWindTurbineView(const BuildingWindTurbineView& other) : BuildingView(other) {}

    void ActivateEnergyEnhancedBonus();
    void ActivateEnergyExtremeBonus();

protected:
    void Selected(bool silent) override;
    // The rotor's speed and the turbine's square are set when the object starts.
    void OnStarted() override;
    void DefineFocusPosition() override;
    void FillConstructionDetails() override;
    void OnGainedEnergy() override {}
    void OnLostEnergy() override {}
    void OnNoEnergy() override {}
    void OnUpgradePerformed(std::shared_ptr<Model::Basic::UpgradeModel> upgrade) override;
};

}  // namespace View::Buildings
