/*
 * Reads the circling parameters into the asset by key and registers the class with the design
 * asset registry.
 */
#include "core/Design/CircleBehaviourSO.h"

#include "core/Model/Data/DesignAssetRegistry.h"
#include "core/Model/Data/DesignReader.h"


namespace Design {

VEXMOOR_REGISTER_DESIGN_ASSET(CircleBehaviourSO, "");

CircleBehaviourSO::CircleBehaviourSO() = default;

// The key strings are separate from the member names: when a member is renamed, its key has to
// stay as the data spells it.
void CircleBehaviourSO::Read(const Model::Data::DesignReader& r) {
    r.Read("circleTarget", circleTarget);
    r.Read("circleRadius", circleRadius);
    r.Read("circleRadiusRandomAdd", circleRadiusRandomAdd);
    r.Read("circleOffsetRandomAdd", circleOffsetRandomAdd);
    r.Read("circleAngle", circleAngle);
    r.Read("circleSpeed", circleSpeed);
}

}  // namespace Design
