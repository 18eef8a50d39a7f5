#pragma once
#include "building/View/BuildingView.h"

namespace View::Buildings {

// The oil station: while powered it unlocks the flamethrowers; its features turn its oil into
// exogas (every EXO_UPDATE + 1 seconds while powered) or into energy for the web.
class BuildingOilStationView : public BuildingView {
public:
    BuildingOilStationView() = default;
    BuildingOilStationView(const BuildingOilStationView& other) : BuildingView(other) {}

    bool hasOilToExoConverter = false;
    bool hasOilToEnergyConverter = false;

    void ActivateOilToExo(int value);
    void ActivateOilToEnergy(int value);

protected:
    void DefineFocusPosition() override;
    void FillConstructionDetails() override;
    engine::Routine ActiveBehaviour() override;
    void OnLostEnergy() override;
    void OnUpgradePerformed(std::shared_ptr<Model::Basic::UpgradeModel> upgrade) override;
};

}  // namespace View::Buildings
