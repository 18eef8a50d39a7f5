/*
 * Sets up the MACHINEGUN turret and links it to the tutorial: TUT_TURRETSE raises a flag, and the
 * next upgrade lowers it and raises TUT_REACTION.
 */
#include "combat/View/Turrets/TurretMachinegunView.h"

#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Data/TutorialData.h"
#include "core/Model/Event/TutorialEvent.h"
#include "engine/ComponentRegistry.h"

namespace View::Turrets {

VEXMOOR_REGISTER_COMPONENT(TurretMachinegunView, "TurretMachinegunView");

using Model::Event::TutorialEvent;

void TurretMachinegunView::UpdateListeners(bool toAdd) {
    TurretView::UpdateListeners(toAdd);
    Extension::VexmoorExtension::UpdateListener(TutorialEvent::TUT_TURRETSE, toAdd, this, &TurretMachinegunView::OnTutorial);
}

void TurretMachinegunView::FillConstructionDetails() { FillTurretDetails(Model::Enum::TurretType::MACHINEGUN); }
void TurretMachinegunView::DefineFocusPosition() { PlaceFocus(engine::Vector2(0.24f, 0.21f)); }

void TurretMachinegunView::OnUpgradePerformed(std::shared_ptr<Model::Basic::UpgradeModel> upgrade) {
    // Tested before the upgrade is looked at, so even a null one completes the step.
    if (tutorial) {
        // Lowered before the event goes out, so a listener that leads back here finds nothing left
        // to report.
        tutorial = false;
        TutorialEvent::TUT_REACTION.Raise(std::make_shared<Model::Data::TutorialData>(true, 0.f, 0.f));
    }
    TurretView::OnUpgradePerformed(upgrade);
}

}  // namespace View::Turrets
