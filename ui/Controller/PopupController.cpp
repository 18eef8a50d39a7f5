#include "ui/Controller/PopupController.h"

#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Event/PopupEvent.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Transform.h"

namespace Controller {

VEXMOOR_REGISTER_COMPONENT(PopupController, "PopupController");

using Extension::VexmoorExtension;
using Model::Strings::SceneTransforms;
using namespace Model::Event;

void PopupController::Awake() {
    engine::Transform* container = SceneTransforms::POPUPCONTAINER();
    engine::Transform* child = container ? VexmoorExtension::FindDeepChild(container, kBlockerName) : nullptr;
    blocker_ = engine::Ref<engine::Image>(child ? child->gameObject().GetComponent<engine::Image>() : nullptr);
    // Without it popups still stack; only what lies behind them stays clickable.
    if (!blocker_) engine::Debug::LogError("PopupController:Awake NO BLOCKER IMAGE IN THE POPUP CONTAINER");
}

void PopupController::UpdateListeners(bool toAdd) {
    VexmoorExtension::UpdateListener(PopupEvent::POPUP_VISIBLE, toAdd, this, &PopupController::OnPopupVisible);
    VexmoorExtension::UpdateListener(PopupEvent::POPUP_INVISIBLE, toAdd, this, &PopupController::OnPopupInvisible);
}

// With three popups or more only the oldest is hidden; the ones between stay shown.
void PopupController::OnPopupVisible(bool hasBlocker) {
    engine::Transform* container = SceneTransforms::POPUPCONTAINER();
    if (container && container->childCount() > 2) container->GetChild(1)->gameObject().SetActive(false);
    SetBlocker(hasBlocker);
    StartCoroutine(SetLastPopupActive(), "SetLastPopupActive");
}

// The blocker stays off until a popup is shown again.
void PopupController::OnPopupInvisible() {
    SetBlocker(false);
    StartCoroutine(SetLastPopupActive(), "SetLastPopupActive");
}

void PopupController::SetBlocker(bool active) {
    if (blocker_) blocker_->setEnabled(active);
}

// By the end of the frame a closed popup is gone, so the last child is the newest one left.
// A popup closed during this end of frame is still listed and is passed over.
engine::Routine PopupController::SetLastPopupActive() {
    co_await engine::EndOfFrame{};
    engine::Transform* container = SceneTransforms::POPUPCONTAINER();
    if (!container) co_return;
    for (int i = container->childCount() - 1; i >= 0; --i) {
        engine::GameObject& last = container->GetChild(i)->gameObject();
        if (last.isDestroying()) continue;
        if (!blocker_ || &last != &blocker_->gameObject()) last.SetActive(true);
        break;
    }
}

}  // namespace Controller
