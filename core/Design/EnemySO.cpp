/*
 * Fills an enemy design from a DesignReader and registers the class with the design asset
 * registry. Plain figures, flags and enums are read straight into the members, while weapons and
 * movement behaviours are read as references to other design assets. Fields are not compared with
 * one another here, so a chosen behaviour may come without its matching asset.
 */
#include "core/Design/EnemySO.h"

#include "core/Design/CircleBehaviourSO.h"
#include "core/Design/CoastPatrolBehaviourSO.h"
#include "core/Design/FlybyBehaviourSO.h"
#include "core/Design/ProjectileSO.h"
#include "core/Design/TransporterBehaviourSO.h"
#include "core/Model/Data/DesignAssetRegistry.h"
#include "core/Model/Data/DesignReader.h"
#include "engine/Sprite.h"

namespace Design {

VEXMOOR_REGISTER_DESIGN_ASSET(EnemySO, "");

EnemySO::EnemySO() = default;

void EnemySO::Read(const Model::Data::DesignReader& r) {
    r.Read("maxHp", maxHp);
    r.ReadSprite("sprite", sprite);
    r.ReadEnum("enemyType", enemyType);
    r.ReadEnum("enemyTargeting", enemyTargeting);
    r.ReadEnum("enemyCategory", enemyCategory);
    r.ReadEnum("enemyBehaviour", enemyBehaviour);
    // A list, so one enemy can carry several weapons, and one weapon asset can serve several
    // enemies.
    r.ReadRefList("weapons", weapons);
    r.Read("dmg", dmg);
    r.Read("speed", speed);
    r.Read("splash", splash);
    r.Read("range", range);
    r.Read("fireRate", fireRate);
    r.Read("hasIndependentTurret", hasIndependentTurret);
    r.Read("isSuicidal", isSuicidal);
    r.Read("dropsRecyclableMaterial", dropsRecyclableMaterial);
    r.Read("isStealh", isStealh);
    r.Read("isBoss", isBoss);
    r.Read("spriteOffset", spriteOffset);
    r.Read("spriteScale", spriteScale);
    r.Read("enframeScale", enframeScale);
    r.ReadEnum("destFX", destFX);
    r.ReadEnum("destFXShake", destFXShake);
    r.ReadEnum("destFXSound", destFXSound);
    r.Read("destFXScale", destFXScale);
    r.Read("destFXSmolderAmount", destFXSmolderAmount);
    r.Read("navMeshRadius", navMeshRadius);
    // The four references are read whatever enemyBehaviour was set to above, so one that the
    // behaviour does not call for may be filled as well.
    r.ReadRef("circleBehaviourSO", circleBehaviourSO);
    r.ReadRef("flybyBehaviourSO", flybyBehaviourSO);
    r.ReadRef("transporterBehaviourSO", transporterBehaviourSO);
    r.ReadRef("coastPatrolBehaviourSO", coastPatrolBehaviourSO);
}

}  // namespace Design
