/*
 * Reaches the transform through the collider, giving null without a collider.
 */
#include "engine/RaycastHit.h"

#include "engine/Collider.h"
#include "engine/Transform.h"

namespace engine {

Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }

}  // namespace engine
