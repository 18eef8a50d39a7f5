/*
 * Helpers for menu controllers, meant to be used in sequence: Screen turns an anchor into its
 * object, FindButton searches below it, and Wire attaches the action. Each step accepts the null
 * that the step before may return, so a missing screen or button needs no check in between.
 * Nothing is stored here.
 */
#include "ui/Extension/MenuExtension.h"

#include <string>

#include "core/Extension/VexmoorExtension.h"
#include "engine/CanvasGroup.h"
#include "engine/Component.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "ui/View/BaseButton.h"

namespace Extension {

engine::GameObject* MenuExtension::Screen(engine::Transform* anchor, std::string_view owner, std::string_view anchorName) {
    if (!anchor) {
        engine::Debug::LogError(std::string(owner) + ":Awake NO SCREEN " + std::string(anchorName));
        return nullptr;
    }
    return &anchor->gameObject();
}

View::UI::BaseButton* MenuExtension::FindButton(engine::GameObject* screen, std::string_view name, std::string_view owner) {
    // Returns without a log entry, because Screen has already reported a missing anchor.
    if (!screen) return nullptr;
    engine::Transform* t = VexmoorExtension::FindDeepChild(&screen->transform(), name);
    auto* button = t ? t->gameObject().GetComponent<View::UI::BaseButton>() : nullptr;
    // One message covers both a name that was not found and an object that lacks the button
    // component.
    if (!button) engine::Debug::LogError(std::string(owner) + ":Awake NO BUTTON " + std::string(name));
    return button;
}

void MenuExtension::Wire(View::UI::BaseButton* button, engine::Component& owner, std::function<void()> action) {
    if (!button) return;
    // The button may outlive the controller when the scene is torn down.
    engine::Ref<engine::Component> self(&owner);
    // The weak check is made at click time, not when wiring. The action often uses its owner, so
    // it must not run once that is gone.
    button->onClick.AddListener([self, action = std::move(action)] {
        if (self.get()) action();
    });
}

void MenuExtension::MakeOpaque(engine::GameObject* screen) {
    if (!screen) return;
    // A screen without a canvas group is left as it is.
    if (auto* group = screen->GetComponent<engine::CanvasGroup>()) group->alpha = 1.f;
}

void MenuExtension::SetActive(engine::GameObject* screen, bool active) {
    if (screen) screen->SetActive(active);
}

}  // namespace Extension
