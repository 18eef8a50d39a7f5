#pragma once
#include <memory>
#include <vector>

#include "building/View/BuildingView.h"

namespace Tool {
class TemplateList;
}

namespace View::Buildings {

// An enemy portal: during waves it sends land enemies into the base in bursts of ten, resting
// between bursts, until it is destroyed. It neither needs nor reports energy.
class BuildingPortalView : public BuildingView {
public:
    BuildingPortalView() = default;
    BuildingPortalView(const BuildingPortalView& other) : BuildingView(other) {}

    using Groups = std::vector<std::shared_ptr<const Tool::TemplateList>>;

    int strength = 1;
    std::shared_ptr<const Groups> enemies;
    // Spawns since the last rest.
    int counter = 0;

    static constexpr int kBurst = 10;
    static constexpr float kRest = 120.f;

    void Init(int aStrength, std::shared_ptr<const Groups> nme);
    // One spawn attempt: nothing outside the wave phase or without groups.
    void SpawnEnemy();
    void DefineFocusPosition() override;

protected:
    void FillConstructionDetails() override;
    engine::Routine CheckEnergy() override { co_return; }
    engine::Routine ActiveBehaviour() override;
    void OnGainedEnergy() override {}
    void OnLostEnergy() override {}
    void OnNoEnergy() override {}
};

}  // namespace View::Buildings
