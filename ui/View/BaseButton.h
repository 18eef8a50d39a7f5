#pragma once
#include "engine/Button.h"

namespace View::UI {

// The game's button: the canvas button under the game's own name, so menus, HUD and popups
// can be told apart from engine controls and can gain shared behaviour in one place.
class BaseButton : public engine::Button {
public:
    BaseButton() = default;
    BaseButton(const BaseButton&) = default;
};

}  // namespace View::UI
