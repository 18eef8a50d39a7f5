/*
 * Reads a superweapon design as a weapon design with launch, price and level settings added, and
 * registers the class.
 */
#include "core/Design/SuperWeaponSO.h"

#include "core/Model/Data/DesignAssetRegistry.h"
#include "core/Model/Data/DesignReader.h"

namespace Design {

// The second argument names the base class given in the header.
VEXMOOR_REGISTER_DESIGN_ASSET(SuperWeaponSO, "ProjectileSO");

SuperWeaponSO::SuperWeaponSO() = default;

void SuperWeaponSO::Read(const Model::Data::DesignReader& r) {
    // Fills the inherited members from the same reader; without this call the strike would keep
    // its starting values.
    ProjectileSO::Read(r);
    r.ReadEnum("superWeaponType", superWeaponType);
    r.Read("countDownTime", countDownTime);
    r.Read("spawnPosOffset", spawnPosOffset);
    r.Read("launchPosOffset", launchPosOffset);
    r.Read("isResearched", isResearched);
    r.Read("costCash", costCash);
    r.Read("costExo", costExo);
    r.Read("costMaterials", costMaterials);
    r.Read("minConLevel", minConLevel);
    r.Read("minUpgradeLevel", minUpgradeLevel);
}

}  // namespace Design
