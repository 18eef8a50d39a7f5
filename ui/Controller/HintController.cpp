/*
 * Gives the loading screen's label a random hint term each time LoadingEvent::INIT is raised. Both
 * message handlers reach the label through hintText, which keeps it once found and searches again
 * on the next call if it was not.
 */
#include "ui/Controller/HintController.h"

#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Data/LoadingScreenData.h"
#include "core/Model/Event/LoadingEvent.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Localize.h"
#include "engine/Random.h"
#include "engine/Transform.h"

namespace Controller {

VEXMOOR_REGISTER_COMPONENT(HintController, "HintController");

using Extension::VexmoorExtension;
using namespace Model::Event;

void HintController::Awake() {
    BaseController::Awake();
    // Set again here, so a value assigned before Awake does not last.
    baseTerm = "hints/basic";
    // The result is dropped; the call only tries to fill the cache early.
    hintText();
}

// Found on first need as well: the loading screen may come later in the scene than this controller.
engine::Localize* HintController::hintText() {
    // If the screen, the label or its Localize is missing, the cache stays empty and callers get
    // null.
    if (!hintText_)
        if (engine::Transform* screen = Model::Strings::SceneTransforms::LOADINGSCREEN())
            if (engine::Transform* label = VexmoorExtension::FindDeepChild(screen, "Text_Hints"))
                hintText_ = engine::Ref<engine::Localize>(label->gameObject().GetComponent<engine::Localize>());
    return hintText_.get();
}

void HintController::UpdateListeners(bool toAdd) {
    VexmoorExtension::UpdateListener(LoadingEvent::INIT, toAdd, this, &HintController::OnShowMessage);
}

void HintController::OnShowMessage(std::shared_ptr<Model::Data::LoadingScreenData>) {
    // With 23 messages the bounds are 1 and 24, the upper one left out; a draw of 7 gives
    // "hints/basic7".
    const int n = engine::Random::Range(1, messages + 1);  // the draw is taken even without a label
    if (engine::Localize* label = hintText()) label->SetTerm(baseTerm + std::to_string(n));
}

void HintController::OnHideMessage() {
    if (engine::Localize* label = hintText()) label->SetTerm(baseTerm);
}

}  // namespace Controller
