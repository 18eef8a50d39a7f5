/*
 * Measures in timer how long the primary button or a single touch is down, and raises the click
 * events on release. CLICK follows each detected release, CLICK_NO_UI only when CanClickNonUI
 * agrees, and the no-hold event only if the press was short as well.
 */
#include "world/Controller/InputController.h"

#include <string>

#include "core/Extension/GameExtension.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Event/InputEvent.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/FieldReader.h"
#include "engine/Input.h"
#include "engine/Time.h"

VEXMOOR_REGISTER_COMPONENT(Controller::InputController, "InputController");

namespace Controller {

using Model::Event::InputEvent;
using Extension::VexmoorExtension;

void InputController::ReadFields(const engine::FieldReader& fields) { fields.Read("threshold", threshold); }

void InputController::UpdateListeners(bool toAdd) {
    VexmoorExtension::UpdateListener(InputEvent::CLICK, toAdd, this, &InputController::OnClick);
    VexmoorExtension::UpdateListener(InputEvent::CLICK_NO_UI, toAdd, this, &InputController::OnClickUI);
    VexmoorExtension::UpdateListener(InputEvent::CLICK_NO_UI_NO_HOLD, toAdd, this, &InputController::OnClickHold);
}

void InputController::Update() {
    const bool released = engine::Input::GetMouseButtonUp(0) ||
                          (engine::Input::touchCount() == 1 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Ended);
    if (released) {
        engine::Debug::Log(name() + " CanClickNonUI " + (Extension::GameExtension::CanClickNonUI() ? "True" : "False"));
        if (Extension::GameExtension::CanClickNonUI()) {
            canClick = true;
            // Read before the events go out, so a handler that changes the public timer cannot
            // affect the hold test. With the default threshold 0.15 s is a short click and exactly
            // 0.2 s is not.
            const float held = timer;
            InputEvent::CLICK.Raise();
            InputEvent::CLICK_NO_UI.Raise();
            if (held < threshold) InputEvent::CLICK_NO_UI_NO_HOLD.Raise();
            // The timer keeps its value this frame; the next frame without a press clears it.
            return;
        }
        canClick = false;
        canClickTimed = false;
        InputEvent::CLICK.Raise();
    }
    // A release over the UI also gets here. A touch that has just ended still counts as one touch,
    // so its timer is cleared only once the touch is gone.
    if (engine::Input::GetMouseButton(0) || engine::Input::touchCount() == 1)
        timer += engine::Time::deltaTime;
    else
        timer = 0.f;
}

}  // namespace Controller
