#pragma once
#include "engine/Toggle.h"

namespace View::UI {

// The game's toggle: the canvas toggle under the game's own name.
class BaseToggle : public engine::Toggle {
public:
    BaseToggle() = default;
    BaseToggle(const BaseToggle&) = default;
};

}  // namespace View::UI
