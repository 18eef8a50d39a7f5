/*
 * Registers the vertical layout group with the component registry by name.
 */
#include "engine/VerticalLayoutGroup.h"

#include "engine/ComponentRegistry.h"

namespace engine {

VEXMOOR_REGISTER_COMPONENT(VerticalLayoutGroup, "VerticalLayoutGroup");

}  // namespace engine
