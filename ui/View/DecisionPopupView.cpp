/*
 * Runs a two-button question that replaces whichever one was open before it. Awake claims the
 * shared object name, lets the base popup set itself up and then applies the offset; OnDestroy
 * reverses that shift. Callers hand in both callbacks through InitActions, and a button press
 * passes the matching one to the base class's Answer.
 */
#include "ui/View/DecisionPopupView.h"

#include "core/Extension/VexmoorExtension.h"
#include "engine/Button.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace View::UI {

VEXMOOR_REGISTER_COMPONENT(DecisionPopupView, "DecisionPopupView");

void DecisionPopupView::Awake() {
    MakePopupOnlyPopup();
    hasBlocker = false;
    PopupView::Awake();
    offsetApplied_ = SetOffset(offset);
}

// Gives the container its padding back; only what was taken is returned.
void DecisionPopupView::OnDestroy() {
    // With the default offset, the 700 applied in Awake is matched by -700 here. If SetOffset
    // returned false, nothing is taken back.
    if (offsetApplied_) SetOffset(-offset);
    offsetApplied_ = false;
}

// The older decision popup goes without answering and without telling the stack.
void DecisionPopupView::MakePopupOnlyPopup() {
    // The search has to come before the rename below, or it could find this popup instead of the
    // older one. The comparison covers an object that already bears the name.
    if (engine::GameObject* current = world().Find(kCurrentName); current && current != &gameObject())
        world().Destroy(current);
    gameObject().setName(kCurrentName);
}

void DecisionPopupView::GetElements() {
    for (auto [name, slot] : {std::pair{"Button_Positive", &posButton_}, std::pair{"Button_Negative", &negButton_}}) {
        engine::Transform* t = Extension::VexmoorExtension::FindDeepChild(&transform(), name);
        if (!t) engine::Debug::LogError(std::string("DecisionPopupView:GetElements NO ELEMENT ") + name);
        *slot = engine::Ref<engine::Button>(t ? t->gameObject().GetComponent<engine::Button>() : nullptr);
    }
}

void DecisionPopupView::AddListeners() {
    if (negButton_) negButton_->onClick.AddListener([this] { NegAction(); });
    if (posButton_) posButton_->onClick.AddListener([this] { PosAction(); });
}

void DecisionPopupView::InitActions(std::function<void()> posEvent, std::function<void()> negEvent) {
    posAction_ = std::move(posEvent);
    negAction_ = std::move(negEvent);
}

void DecisionPopupView::PosAction() { Answer(posAction_); }

void DecisionPopupView::NegAction() { Answer(negAction_); }

}  // namespace View::UI
