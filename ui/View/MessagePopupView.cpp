/*
 * Fills a question or notice with localized text and routes its buttons to the caller's callbacks.
 * GetElements finds the parts, InitTexts sets the terms and decides whether a negative answer is
 * offered, InitParams supplies the numbered values, and InitActions stores the callbacks. Button
 * presses go through PosAction and NegAction to the base class's Answer.
 */
#include "ui/View/MessagePopupView.h"

#include "core/Extension/VexmoorExtension.h"
#include "engine/Button.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Localize.h"
#include "engine/TextLabel.h"
#include "engine/Transform.h"

namespace View::UI {

VEXMOOR_REGISTER_COMPONENT(MessagePopupView, "MessagePopupView");

namespace {

template <class T>
T* Element(engine::Transform& root, const char* name) {
    engine::Transform* t = Extension::VexmoorExtension::FindDeepChild(&root, name);
    // Only a missing object is logged; an object that lacks the component gives null without a
    // message.
    if (!t) {
        engine::Debug::LogError(std::string("MessagePopupView:GetElements NO ELEMENT ") + name);
        return nullptr;
    }
    return t->gameObject().GetComponent<T>();
}

// The label of a button is the first text label inside it.
engine::TextLabel* ButtonLabel(engine::Button* button) {
    return button ? button->gameObject().GetComponentInChildren<engine::TextLabel>(true) : nullptr;
}

engine::Localize* LocalizeOf(engine::TextLabel* label) {
    return label ? label->GetComponent<engine::Localize>() : nullptr;
}

// A given term replaces the label's; the label is rendered again in either case.
void ShowTerm(engine::TextLabel* label, const std::string& term) {
    engine::Localize* localize = LocalizeOf(label);
    // A label without a Localize component keeps its text, even when a term is given.
    if (!localize) return;
    if (!term.empty()) localize->SetTerm(term);
    localize->OnLocalize();
}

void FillParams(engine::Localize* localize, const std::vector<std::string>& values) {
    if (!localize) return;
    // The values {"Tank", "3"} set parameter "0" to Tank and "1" to 3, so their order must match
    // the numbers used in the term.
    for (std::size_t i = 0; i < values.size(); ++i) localize->SetParameter(std::to_string(i), values[i], true);
}

}  // namespace

void MessagePopupView::GetElements() {
    engine::Transform& root = transform();
    closeButton_ = engine::Ref<engine::Button>(Element<engine::Button>(root, "Button_Close"));
    posButton_ = engine::Ref<engine::Button>(Element<engine::Button>(root, "Button_Positive"));
    negButton_ = engine::Ref<engine::Button>(Element<engine::Button>(root, "Button_Negative"));
    headerText_ = engine::Ref<engine::TextLabel>(Element<engine::TextLabel>(root, "Text_Header"));
    messageText_ = engine::Ref<engine::TextLabel>(Element<engine::TextLabel>(root, "Text_Message"));
    // These four are derived from the references set above and must come after them; a missing
    // button or label makes its dependent reference null.
    posButtonText_ = engine::Ref<engine::TextLabel>(ButtonLabel(posButton_.get()));
    negButtonText_ = engine::Ref<engine::TextLabel>(ButtonLabel(negButton_.get()));
    headlineParams_ = engine::Ref<engine::Localize>(LocalizeOf(headerText_.get()));
    messageParams_ = engine::Ref<engine::Localize>(LocalizeOf(messageText_.get()));
}

// Through the virtual answers, so a subclass's own answers run.
void MessagePopupView::AddListeners() {
    // This listener's id is kept because InitTexts may have to swap it; the other two stay as they
    // are added here.
    if (closeButton_) closeListener_ = closeButton_->onClick.AddListener([this] { NegAction(); });
    if (negButton_) negButton_->onClick.AddListener([this] { NegAction(); });
    if (posButton_) posButton_->onClick.AddListener([this] { PosAction(); });
}

void MessagePopupView::InitTexts(const std::string& headline, const std::string& message,
                                 const std::string& posButtonTerm, const std::string& negButtonTerm, bool noNegButton) {
    ShowTerm(headerText_.get(), headline);
    ShowTerm(messageText_.get(), message);
    if (!posButtonTerm.empty()) ShowTerm(posButtonText_.get(), posButtonTerm);
    if (!negButtonTerm.empty()) ShowTerm(negButtonText_.get(), negButtonTerm);
    if (negButton_) negButton_->gameObject().SetActive(!noNegButton);
    // A notice with one answer: closing it is that answer.
    if (noNegButton && closeButton_) {
        // Needs the id stored by AddListeners. Without the removal, one press on close would run
        // both NegAction and PosAction. Storing the new id lets a repeated call replace the
        // listener again and not add a second one.
        closeButton_->onClick.RemoveListener(closeListener_);
        closeListener_ = closeButton_->onClick.AddListener([this] { PosAction(); });
    }
}

void MessagePopupView::InitParams(const std::vector<std::string>& headlineParams,
                                  const std::vector<std::string>& messageParams) {
    FillParams(headlineParams_.get(), headlineParams);
    FillParams(messageParams_.get(), messageParams);
}

void MessagePopupView::InitActions(std::function<void()> posEvent, std::function<void()> negEvent) {
    // Each call replaces both callbacks, so an empty function clears an earlier answer.
    posAction_ = std::move(posEvent);
    negAction_ = std::move(negEvent);
}

void MessagePopupView::PosAction() { Answer(posAction_); }

void MessagePopupView::NegAction() {
    // The lambda holds its own copy of the callback, so it does not depend on the popup's member
    // while it runs. The check lets a caller leave the negative answer empty, since calling an
    // empty std::function would throw.
    Answer([action = negAction_] {
        if (action) action();
        engine::Debug::Log("MessagePopupView::NegAction ");
    });
}

}  // namespace View::UI
