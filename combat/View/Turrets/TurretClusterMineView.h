#pragma once
#include "combat/View/Turrets/TurretView.h"

namespace View::Turrets {

// The view of the cluster mine launcher. Its increased-max-mines feature (feature 0 of its list) raises the
// mine limit by 40 from its research until the launcher ends, whichever way it ends.
class TurretClusterMineView : public TurretView {
public:
    static constexpr std::size_t kMineFeature = 0;
    static constexpr int kMineStep = 40;

    TurretClusterMineView() = default;
    TurretClusterMineView(const TurretClusterMineView& other) = default;

    void DefineFocusPosition() override;

protected:
    void FillConstructionDetails() override;
    void OnUpgradePerformed(std::shared_ptr<Model::Basic::UpgradeModel> upgrade) override;
    engine::Routine Terminate(bool silent) override;
};

}  // namespace View::Turrets
