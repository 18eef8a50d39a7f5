#include "ui/View/PopupView.h"

#include "core/Controller/GameController.h"
#include "core/Model/Event/PopupEvent.h"
#include "engine/GameObject.h"
#include "engine/LayoutGroup.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "ui/Extension/UIExtension.h"

namespace View::UI {

void PopupView::Awake() {
    UIObjectView::Awake();
    Extension::UIExtension::SetPopupParent(transform());
    objectType = Model::Enum::ObjectType::POPUP;
    // A popup that covers the game while it is paused keeps it paused: a resume that another
    // popup's answer asks for meanwhile waits until this one is answered too. The placement
    // popups leave the game behind them open and hold nothing.
    if (hasBlocker && engine::Time::timeScale == 0.f) {
        holdsPause_ = true;
        Controller::GameController::HoldPause(*this);
    }
    StartCoroutine(DelayedVisible(), "DelayedVisible");
}

void PopupView::ReleasePause() {
    if (!holdsPause_) return;
    holdsPause_ = false;
    Controller::GameController::ReleasePause(*this);
}

void PopupView::OnDestroy() {
    ReleasePause();
    UIObjectView::OnDestroy();
}

engine::Routine PopupView::DelayedVisible() {
    co_await engine::EndOfFrame{};
    Model::Event::PopupEvent::POPUP_VISIBLE.Raise(hasBlocker);
}

bool PopupView::SetOffset(int amount) {
    engine::Transform* parent = transform().parent();
    auto* layout = parent ? parent->gameObject().GetComponent<engine::LayoutGroup>() : nullptr;
    if (!layout) return false;
    layout->padding.bottom -= amount;
    return true;
}

// The stack hears of the closing before the object goes.
engine::Routine PopupView::Terminate() {
    ReleasePause();
    Model::Event::PopupEvent::POPUP_INVISIBLE.Raise();
    return UIObjectView::Terminate();
}

}  // namespace View::UI
