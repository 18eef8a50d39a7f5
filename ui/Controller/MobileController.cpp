/*
 * Finds the mobile button under the main UI and adds a click listener that opens the display popup
 * when the mode allows it. The listener's id is kept from Awake to OnDestroy, which needs it to
 * take the listener off again.
 */
#include "ui/Controller/MobileController.h"

#include "core/Extension/PlatformExtension.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Library/Library.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

VEXMOOR_REGISTER_COMPONENT(Controller::MobileController, "MobileController");

namespace Controller {

void MobileController::ReadFields(const engine::FieldReader& fields) {
    fields.Read("showMainDisplayPopupAlways", showMainDisplayPopupAlways);
}

void MobileController::Awake() {
    engine::Transform* ui = Model::Strings::SceneTransforms::MAINUI();
    // A missing UI root, child or Button component ends in the same null and warning, with
    // listener_ left at -1.
    engine::Transform* t = ui ? Extension::VexmoorExtension::FindDeepChild(ui, "Mobile_Button") : nullptr;
    mobileButton = t ? t->gameObject().GetComponent<engine::Button>() : nullptr;
    if (!mobileButton) {
        engine::Debug::LogWarning("MobileController:Awake NO BUTTON Mobile_Button");
        return;
    }
    // The button may outlive this controller: the listener checks it is still there.
    engine::Ref<MobileController> self(this);
    listener_ = mobileButton->onClick.AddListener([self] {
        if (MobileController* c = self.get()) c->OnMobileClicked();
    });
}

void MobileController::OnDestroy() {
    // The button may already be gone, and -1 means no listener was added; 0 counts as a valid id.
    if (engine::Button* button = mobileButton.get(); button && listener_ >= 0) button->onClick.RemoveListener(listener_);
    listener_ = -1;
}

// The mode is tested at each click and not in Awake, so a later change of mode or switch counts
// from the next click.
void MobileController::OnMobileClicked() {
    // A phone, the mobile mode of a desktop, or the editor's force switch.
    if (!Extension::PlatformExtension::MobileMode() && !showMainDisplayPopupAlways) return;
    Model::Library::Library::Instantiate(TemplateId::POPUP_DISPLAY_MAIN);
}

}  // namespace Controller
