#pragma once
#include "building/View/BuildingView.h"

namespace View::Buildings {

// The power plant: gives its energy to the web wherever it stands and counts as powered for its
// whole life, so it never reacts to the web. Its features raise its output.
class BuildingPowerPlantView : public BuildingView {
public:
    BuildingPowerPlantView() = default;
    BuildingPowerPlantView(const BuildingPowerPlantView& other) : BuildingView(other) {}

    bool hasEnergyEnhanced = false;
    bool hasEnergyExtreme = false;

    void ActivateEnergyEnhanced(int value);
    void ActivateEnergyExtreme(int value);
    // Powered wherever it is placed, in or out of the web.
    void ResampleEnergy() override;

protected:
    void DefineFocusPosition() override;
    void FillConstructionDetails() override;
    engine::Routine CheckEnergy() override;
    void OnGainedEnergy() override {}
    void OnLostEnergy() override {}
    void OnNoEnergy() override {}
    void OnUpgradePerformed(std::shared_ptr<Model::Basic::UpgradeModel> upgrade) override;
};

}  // namespace View::Buildings
