#pragma once
#include <memory>

#include "building/View/BuildingView.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}
namespace Model::Basic {
class ResourceModel;
}

namespace View::Buildings {

// The collector: stands on an exogas rift and, while it has energy, draws its gain from the rift
// every EXO_UPDATE + 1 seconds. Its features are instant harvest and two exogas boosts.
class BuildingCollectorView : public BuildingView {
public:
    BuildingCollectorView() = default;
    BuildingCollectorView(const BuildingCollectorView& other) : BuildingView(other) {}

    // The rift it stands on; empty until the rift reports the occupation.
    std::shared_ptr<Model::Basic::ResourceModel> exoGasSource;
    engine::Ref<engine::GameObject> particlesCollecting;
    bool hasDoubleExo = false;
    bool hasTripleExo = false;

    void ActivateInstantHarvest();
    void ActivateDoubleExo(int value);
    void ActivateTripleExo(int value);

protected:
    void UpdateListeners(bool toAdd) override;
    void GetElements() override;
    engine::Routine Terminate(bool silent) override;
    void DefineFocusPosition() override;
    void FillConstructionDetails() override;
    engine::Routine ActiveBehaviour() override;
    void OnUpgradePerformed(std::shared_ptr<Model::Basic::UpgradeModel> upgrade) override;

private:
    void OnOccupied(std::shared_ptr<Model::Basic::ResourceModel> rift, std::shared_ptr<Model::Basic::BuildingModel> building);
    // Takes at most what the rift holds, through the rift's own view when it still stands.
    int DrawFromSource(int wanted);
    void ShowParticles(bool show);
};

}  // namespace View::Buildings
