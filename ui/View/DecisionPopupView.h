#pragma once
#include <functional>

#include "engine/Ref.h"
#include "ui/View/PopupView.h"

namespace engine {
class Button;
}

namespace View::UI {

// A compact accept-or-cancel popup without a blocker. Only one exists at a time, and while it
// is open the popup container sits lower by its offset so the map stays in view.
class DecisionPopupView : public PopupView {
public:
    static constexpr const char* kCurrentName = "Popup_Current";

    DecisionPopupView() { hasBlocker = false; }
    DecisionPopupView(const DecisionPopupView& other) : PopupView(other), offset(other.offset) {}

    int offset = 700;

    void Awake() override;
    void OnDestroy() override;

    void InitActions(std::function<void()> posEvent, std::function<void()> negEvent);
    // The answers: the action first, then the popup closes. A popup answers once.
    void PosAction();
    void NegAction();

    engine::Button* posButton() const { return posButton_.get(); }
    engine::Button* negButton() const { return negButton_.get(); }

protected:
    void GetElements() override;
    void AddListeners() override;

private:
    void MakePopupOnlyPopup();

    std::function<void()> posAction_;
    std::function<void()> negAction_;
    engine::Ref<engine::Button> posButton_;
    engine::Ref<engine::Button> negButton_;
    bool offsetApplied_ = false;
};

}  // namespace View::UI
