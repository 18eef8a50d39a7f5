/*
 * Registers the row layout by name; its behaviour is inherited.
 */
#include "engine/HorizontalLayoutGroup.h"

#include "engine/ComponentRegistry.h"

namespace engine {

VEXMOOR_REGISTER_COMPONENT(HorizontalLayoutGroup, "HorizontalLayoutGroup");

}  // namespace engine
