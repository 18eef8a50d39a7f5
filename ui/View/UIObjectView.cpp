#include "ui/View/UIObjectView.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace View::UI {

void UIObjectView::Awake() {
    GetElements();
    AddListeners();
}

void UIObjectView::OnEnable() { UpdateListeners(true); }
void UIObjectView::OnDisable() { UpdateListeners(false); }

void UIObjectView::OnPointerClick(engine::PointerEventData&) {
    ++clickCount;
    if (clickCount == 2) {
        OnDoubleClick();
        clickCount = 0;
        return;
    }
    OnClick();
    StartCoroutine(TickDown(), "TickDown");
}

// Each window lowers the count when it ends, whichever click opened it.
engine::Routine UIObjectView::TickDown() {
    co_await engine::WaitForSeconds{doubleClickTreshHold};
    if (clickCount > 0) --clickCount;
}

void UIObjectView::OnPointerEnter(engine::PointerEventData&) { OnHover(); }
void UIObjectView::OnPointerExit(engine::PointerEventData&) { OnUnhover(); }

void UIObjectView::Remove() {
    if (flaggedDead) return;
    flaggedDead = true;
    engine::Routine closing = Terminate();
    // No routine runs on an inactive object (a popup hidden under a newer one): such a view is
    // destroyed at once, so it cannot linger in the popup stack and come back later.
    if (gameObject().activeInHierarchy())
        StartCoroutine(std::move(closing), "Terminate");
    else
        world().Destroy(&gameObject());
}

engine::Routine UIObjectView::Terminate() {
    world().Destroy(&gameObject());
    co_return;
}

}  // namespace View::UI
