#pragma once
#include <functional>
#include <string_view>

namespace engine {
class Component;
class GameObject;
class Transform;
}  // namespace engine
namespace View::UI {
class BaseButton;
}

namespace Extension {

// What the menu controllers share: finding their screen and its buttons by name, and wiring a
// button to an action that only runs while the controller is there.
class MenuExtension {
public:
    // The screen object of a scene anchor; a missing anchor is logged with the owner's name.
    static engine::GameObject* Screen(engine::Transform* anchor, std::string_view owner, std::string_view anchorName);
    // A button found by name with the deep child search under the screen; a missing one is
    // logged and gives null, so the menu still works without it.
    static View::UI::BaseButton* FindButton(engine::GameObject* screen, std::string_view name, std::string_view owner);
    // Runs the action on a click while the owner lives; a null button is skipped.
    static void Wire(View::UI::BaseButton* button, engine::Component& owner, std::function<void()> action);
    // The screen's canvas group back to fully opaque (a screen may be authored faded out).
    static void MakeOpaque(engine::GameObject* screen);
    static void SetActive(engine::GameObject* screen, bool active);
};

}  // namespace Extension
