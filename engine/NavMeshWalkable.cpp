/*
 * Registers walkable ground and keeps its layer within 0 to 31, because NavigationService::Build
 * shifts 1 by that number to test a surface's mask.
 */
#include "engine/NavMeshWalkable.h"

#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/FieldReader.h"

namespace engine {

VEXMOOR_REGISTER_COMPONENT(NavMeshWalkable, "NavMeshWalkable");

void NavMeshWalkable::setLayer(int layer) {
    // Shifting a 32-bit int by 32 or more is undefined, so layer 40 must not be stored.
    if (layer < 0 || layer > 31) {
        Debug::LogError("NavMeshWalkable: layer " + std::to_string(layer) + " is outside 0 to 31; using 0");
        layer = 0;
    }
    layer_ = layer;
}

void NavMeshWalkable::ReadFields(const FieldReader& fields) {
    fields.Read("center", center_);
    fields.Read("size", size_);
    int layer = layer_;
    fields.Read("layer", layer);
    if (layer < 0 || layer > 31) fields.Fail("layer", "expected 0 to 31");
    layer_ = layer;
}

}  // namespace engine
