/*
 * Reads the fly-by parameters by key into the asset and registers the class with the design asset
 * registry.
 */
#include "core/Design/FlybyBehaviourSO.h"

#include "core/Model/Data/DesignAssetRegistry.h"
#include "core/Model/Data/DesignReader.h"


namespace Design {

VEXMOOR_REGISTER_DESIGN_ASSET(FlybyBehaviourSO, "");

FlybyBehaviourSO::FlybyBehaviourSO() = default;

void FlybyBehaviourSO::Read(const Model::Data::DesignReader& r) {
    r.Read("magnitude", magnitude);
    r.Read("flyTarget", flyTarget);
    r.Read("originTarget", originTarget);
}

}  // namespace Design
