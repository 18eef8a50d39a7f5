/*
 * Reads the two patrol parameters by key into the asset and registers the class with the design
 * asset registry.
 */
#include "core/Design/CoastPatrolBehaviourSO.h"

#include "core/Model/Data/DesignAssetRegistry.h"
#include "core/Model/Data/DesignReader.h"


namespace Design {

VEXMOOR_REGISTER_DESIGN_ASSET(CoastPatrolBehaviourSO, "");

CoastPatrolBehaviourSO::CoastPatrolBehaviourSO() = default;

void CoastPatrolBehaviourSO::Read(const Model::Data::DesignReader& r) {
    r.Read("inlandOffset", inlandOffset);
    r.Read("update", update);
}

}  // namespace Design
