/*
 * Registers the obstacle component and loads its box and its carve, ground and air flags from
 * named fields; the cutting happens in NavigationService::Build.
 */
#include "engine/NavMeshObstacle.h"

#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"

namespace engine {

VEXMOOR_REGISTER_COMPONENT(NavMeshObstacle, "NavMeshObstacle");

void NavMeshObstacle::ReadFields(const FieldReader& fields) {
    fields.Read("center", center_);
    fields.Read("size", size_);
    fields.Read("carve", carve_);
    fields.Read("affectsGround", affectsGround_);
    fields.Read("affectsAir", affectsAir_);
}

}  // namespace engine
