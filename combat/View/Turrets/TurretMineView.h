#pragma once
#include "combat/View/Turrets/TurretView.h"

namespace View::Turrets {

// The view of the mine launcher. Its increased-max-mines feature (feature 2 of its list) raises the
// mine limit by 30 from its research until the launcher ends, whichever way it ends.
class TurretMineView : public TurretView {
public:
    static constexpr std::size_t kMineFeature = 2;
    static constexpr int kMineStep = 30;

    TurretMineView() = default;
    TurretMineView(const TurretMineView& other) = default;

    void DefineFocusPosition() override;

protected:
    void FillConstructionDetails() override;
    void OnUpgradePerformed(std::shared_ptr<Model::Basic::UpgradeModel> upgrade) override;
    engine::Routine Terminate(bool silent) override;
};

}  // namespace View::Turrets
