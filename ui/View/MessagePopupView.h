#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "ui/View/PopupView.h"

namespace engine {
class Button;
class Localize;
class TextLabel;
}  // namespace engine

namespace View::UI {

// The game's general question and notice: a headline, a message, a positive and a negative
// answer and a close button that answers negatively (positively when there is no negative one).
class MessagePopupView : public PopupView {
public:
    MessagePopupView() = default;
    MessagePopupView(const MessagePopupView& other) : PopupView(other) {}

    // An empty term keeps the template's text (the label is rendered again all the same); an
    // empty button term leaves that button's label as it is.
    void InitTexts(const std::string& headline, const std::string& message, const std::string& posButtonTerm,
                   const std::string& negButtonTerm, bool noNegButton);
    // Fills the numbered parameters "0", "1", ... of the header and of the message in order; an
    // empty list leaves that label's parameters as they are.
    void InitParams(const std::vector<std::string>& headlineParams, const std::vector<std::string>& messageParams);
    void InitActions(std::function<void()> posEvent, std::function<void()> negEvent);

    // The answers: the action first, then the popup closes. A popup answers once.
    virtual void PosAction();
    virtual void NegAction();

    engine::Button* closeButton() const { return closeButton_.get(); }
    engine::Button* posButton() const { return posButton_.get(); }
    engine::Button* negButton() const { return negButton_.get(); }
    engine::TextLabel* headerText() const { return headerText_.get(); }
    engine::TextLabel* messageText() const { return messageText_.get(); }
    engine::TextLabel* posButtonText() const { return posButtonText_.get(); }
    engine::TextLabel* negButtonText() const { return negButtonText_.get(); }
    engine::Localize* headlineParams() const { return headlineParams_.get(); }
    engine::Localize* messageParams() const { return messageParams_.get(); }

protected:
    void GetElements() override;
    void AddListeners() override;

private:
    std::function<void()> posAction_;
    std::function<void()> negAction_;
    engine::Ref<engine::Button> closeButton_;
    engine::Ref<engine::Button> posButton_;
    engine::Ref<engine::Button> negButton_;
    engine::Ref<engine::TextLabel> headerText_;
    engine::Ref<engine::TextLabel> messageText_;
    engine::Ref<engine::TextLabel> posButtonText_;
    engine::Ref<engine::TextLabel> negButtonText_;
    engine::Ref<engine::Localize> headlineParams_;
    engine::Ref<engine::Localize> messageParams_;
    int closeListener_ = 0;
};

}  // namespace View::UI
