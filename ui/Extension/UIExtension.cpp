#include "ui/Extension/UIExtension.h"

#include "core/Extension/GameExtensionHooks.h"
#include "core/Model/Library/Library.h"
#include "core/Model/Library/TemplateId.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "ui/View/ConstructionMessagePopupView.h"
#include "ui/View/DecisionPopupView.h"
#include "ui/View/MessagePopupView.h"
#include "ui/View/PlacementDecisionPopupView.h"

namespace Extension {

using Model::Library::Library;

View::UI::MessagePopupView* UIExtension::MessagePopup(const std::string& headlineTerm, const std::string& messageTerm,
                                                      const std::vector<std::string>& headlineParams,
                                                      const std::vector<std::string>& messageParams,
                                                      std::function<void()> posAction, std::function<void()> negAction,
                                                      const std::string& posButtonTerm, const std::string& negButtonTerm,
                                                      bool noNegButton) {
    engine::GameObject* popup = Library::Instantiate(TemplateId::POPUP_MESSAGE);
    if (!popup) return nullptr;
    auto* view = popup->AddComponent<View::UI::MessagePopupView>();
    view->InitTexts(headlineTerm, messageTerm, posButtonTerm, negButtonTerm, noNegButton);
    view->InitParams(headlineParams, messageParams);
    view->InitActions(std::move(posAction), std::move(negAction));
    return view;
}

View::UI::DecisionPopupView* UIExtension::DecisionPopup(std::function<void()> posAction, std::function<void()> negAction) {
    engine::GameObject* popup = Library::Instantiate(TemplateId::POPUP_DECISION);
    if (!popup) return nullptr;
    auto* view = popup->AddComponent<View::UI::DecisionPopupView>();
    view->InitActions(std::move(posAction), std::move(negAction));
    return view;
}

void UIExtension::SetPopupParent(engine::Transform& t) {
    engine::Transform* container = Model::Strings::SceneTransforms::POPUPCONTAINER();
    if (!container) {
        engine::Debug::LogWarning("UIExtension:SetPopupParent NO POPUP CONTAINER " + t.gameObject().name());
        return;
    }
    t.SetParent(container, true);
    t.SetAsLastSibling();
    t.setLocalScale(engine::Vector3::one());
}

void UIExtension::InstallGameHooks() {
    GameExtensionHooks::messagePopup = [](const GameExtensionHooks::Message& m) {
        MessagePopup(m.headlineTerm, m.messageTerm, m.headlineParams, m.messageParams, m.posAction, m.negAction,
                     m.posButtonTerm, m.negButtonTerm, m.noNegButton);
    };
    GameExtensionHooks::placementDecisionPopup = [](engine::GameObject& popup, std::function<void()> posAction,
                                                    std::function<void()> negAction) {
        auto* view = popup.AddComponent<View::UI::PlacementDecisionPopupView>();
        view->InitActions(std::move(posAction), std::move(negAction));
    };
    GameExtensionHooks::constructionMessagePopup = [](engine::GameObject& popup,
                                                      const GameExtensionHooks::ConstructionMessage& message) {
        auto* view = popup.AddComponent<View::UI::ConstructionMessagePopupView>();
        view->InitTexts(message.headlineTerm, message.messageTerm, message.posButtonText, message.negButtonText,
                        message.noNegButton);
        view->InitParams(message.headlineParams, message.messageParams);
        view->InitActions(message.posAction, message.negAction, message.id);
    };
}

namespace {
// The rule library asks for these popups from the moment the game's libraries are loaded.
const bool hooksInstalled = (UIExtension::InstallGameHooks(), true);
}  // namespace

}  // namespace Extension
