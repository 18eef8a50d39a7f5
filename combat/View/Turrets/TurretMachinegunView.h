#pragma once
#include "combat/View/Turrets/TurretView.h"

namespace View::Turrets {

// The view of the machine gun. The tutorial's level-up step arms it; the next upgrade performed
// anywhere then reports the step done, once.
class TurretMachinegunView : public TurretView {
public:
    TurretMachinegunView() = default;
    TurretMachinegunView(const TurretMachinegunView& other) : TurretView(other) {}

    bool tutorial = false;

    void DefineFocusPosition() override;

protected:
    void UpdateListeners(bool toAdd) override;
    void FillConstructionDetails() override;
    void OnUpgradePerformed(std::shared_ptr<Model::Basic::UpgradeModel> upgrade) override;

private:
    void OnTutorial() { tutorial = true; }
};

}  // namespace View::Turrets
