#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Transform;
}
namespace View::UI {
class DecisionPopupView;
class MessagePopupView;
}  // namespace View::UI

namespace Extension {

// The popups of the interface: the one way the game tells or asks the player something.
class UIExtension {
public:
    // A message popup from its template. Terms are term keys; an empty headline or message term
    // keeps the template's text, an empty button term keeps the template's label. Parameters
    // are finished texts for the numbered marks. Null when the template is missing.
    static View::UI::MessagePopupView* MessagePopup(const std::string& headlineTerm, const std::string& messageTerm,
                                                    const std::vector<std::string>& headlineParams,
                                                    const std::vector<std::string>& messageParams,
                                                    std::function<void()> posAction, std::function<void()> negAction,
                                                    const std::string& posButtonTerm, const std::string& negButtonTerm,
                                                    bool noNegButton);
    // An accept-or-cancel popup; it replaces any decision popup that is open.
    static View::UI::DecisionPopupView* DecisionPopup(std::function<void()> posAction, std::function<void()> negAction);
    // Makes the popup the newest child of the popup container, keeping its world position, at
    // scale one.
    static void SetPopupParent(engine::Transform& t);

    // Hands the rule library the construction and placement popups. Runs when the library
    // loads; safe to call again.
    static void InstallGameHooks();
};

}  // namespace Extension
