/*
 * Fills an upgrade's design data from a reader: costs, gains, the enums that classify it, the
 * turret it leads to and how its sprite is drawn. The header only forward-declares TurretSO and
 * Sprite, so their full definitions are included here, next to the code that works on the
 * references to them.
 */
#include "core/Design/UpgradeSO.h"

#include "core/Design/TurretSO.h"
#include "core/Model/Data/DesignAssetRegistry.h"
#include "core/Model/Data/DesignReader.h"
#include "engine/Sprite.h"

namespace Design {

VEXMOOR_REGISTER_DESIGN_ASSET(UpgradeSO, "");

UpgradeSO::UpgradeSO() = default;

void UpgradeSO::Read(const Model::Data::DesignReader& r) {
    r.Read("value", value);
    r.Read("costCash", costCash);
    r.Read("costExo", costExo);
    r.Read("costMaterial", costMaterial);
    r.Read("gainCash", gainCash);
    r.Read("gainExo", gainExo);
    r.Read("gainMaterial", gainMaterial);
    r.Read("gainEnergy", gainEnergy);
    r.Read("gainSpeed", gainSpeed);
    r.Read("gainSplash", gainSplash);
    r.Read("gainRange", gainRange);
    r.Read("gainDamage", gainDamage);
    r.ReadEnum("upgradeType", upgradeType);
    r.ReadEnum("featureType", featureType);
    r.ReadEnum("upgradeCategory", upgradeCategory);
    r.ReadEnum("buildingType", buildingType);
    r.ReadEnum("turretType", turretType);
    // Stays a reference to another asset; the turret's values are not copied into the upgrade.
    r.ReadRef("turretLevelup", turretLevelup);
    r.ReadSprite("sprite", sprite);
    r.Read("upgradeLevelRequired", upgradeLevelRequired);
    r.Read("upgradeLevelReach", upgradeLevelReach);
    r.Read("spriteOffset", spriteOffset);
    r.Read("spriteScale", spriteScale);
    r.Read("enframeScale", enframeScale);
}

}  // namespace Design
