/*
 * Registers the game's toggle with the component registry as "BaseToggle".
 */
#include "ui/View/BaseToggle.h"

#include "engine/ComponentRegistry.h"

namespace View::UI {

VEXMOOR_REGISTER_COMPONENT(BaseToggle, "BaseToggle");

}  // namespace View::UI
