/*
 * Registers the game's button with the component registry as "BaseButton".
 */
#include "ui/View/BaseButton.h"

#include "engine/ComponentRegistry.h"

namespace View::UI {

VEXMOOR_REGISTER_COMPONENT(BaseButton, "BaseButton");

}  // namespace View::UI
