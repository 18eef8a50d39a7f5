#include "ui/View/PopupView.h"

#include "core/Model/Event/PopupEvent.h"
#include "engine/GameObject.h"
#include "engine/LayoutGroup.h"
#include "engine/Transform.h"
#include "ui/Extension/UIExtension.h"

namespace View::UI {

void PopupView::Awake() {
    UIObjectView::Awake();
    Extension::UIExtension::SetPopupParent(transform());
    objectType = Model::Enum::ObjectType::POPUP;
    StartCoroutine(DelayedVisible(), "DelayedVisible");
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
    Model::Event::PopupEvent::POPUP_INVISIBLE.Raise();
    return UIObjectView::Terminate();
}

}  // namespace View::UI
