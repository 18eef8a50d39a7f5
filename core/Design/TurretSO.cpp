/*
 * Loads turret design data on top of building data.
 */
#include "core/Design/TurretSO.h"

#include "core/Design/ProjectileSO.h"
#include "core/Model/Data/DesignAssetRegistry.h"
#include "core/Model/Data/DesignReader.h"

namespace Design {

VEXMOOR_REGISTER_DESIGN_ASSET(TurretSO, "BuildingSO");

TurretSO::TurretSO() = default;

void TurretSO::Read(const Model::Data::DesignReader& r) {
    // BuildingSO takes its own fields from the same reader first; an override without this call
    // would leave the building part of the turret at its defaults.
    BuildingSO::Read(r);
    r.ReadEnum("turretType", turretType);
    r.ReadEnum("defenseType", defenseType);
    r.ReadRefList("weapons", weapons);
    r.Read("pitchOffset", pitchOffset);
    r.Read("damage", damage);
    r.Read("range", range);
    r.Read("minRange", minRange);
    r.Read("splash", splash);
    r.Read("speed", speed);
    r.Read("fireInterval", fireInterval);
}

}  // namespace Design
