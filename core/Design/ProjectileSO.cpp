/*
 * Fills a weapon design from a DesignReader and registers the class with the design asset
 * registry. SuperWeaponSO::Read calls this Read first, so a key added here is read for
 * superweapons too. The decal settings are a nested object with a reader of its own and end up in
 * a new shared record.
 */
#include "core/Design/ProjectileSO.h"

#include "core/Model/Data/DesignAssetRegistry.h"
#include "core/Model/Data/DesignReader.h"
#include "engine/Sprite.h"

namespace Design {

VEXMOOR_REGISTER_DESIGN_ASSET(ProjectileSO, "");

ProjectileSO::ProjectileSO() = default;

void ProjectileSO::Read(const Model::Data::DesignReader& r) {
    // The capital P belongs to the key, as does the capital D of DestFxTemplate further down; keep
    // both when tidying names.
    r.ReadEnum("ProjectileBehaviourType", ProjectileBehaviourType);
    r.ReadEnum("damageType", damageType);
    r.Read("dmg", dmg);
    r.Read("burnDmg", burnDmg);
    r.Read("burnTime", burnTime);
    r.Read("speed", speed);
    r.Read("splash", splash);
    r.Read("range", range);
    r.Read("salves", salves);
    r.Read("salveInterval", salveInterval);
    r.Read("fireIntervalRandomization", fireIntervalRandomization);
    r.Read("isHoming", isHoming);
    r.Read("homingStartDelay", homingStartDelay);
    r.Read("isPiercing", isPiercing);
    r.Read("isMine", isMine);
    r.Read("startAngle", startAngle);
    r.Read("realAngleDelay", realAngleDelay);
    r.Read("isVampiric", isVampiric);
    r.Read("rotateByDirection", rotateByDirection);
    r.Read("ballisticMagnitude", ballisticMagnitude);
    r.Read("dispersion", dispersion);
    r.Read("projectileSize", projectileSize);
    r.Read("clusterCount", clusterCount);
    r.Read("clusterOffset", clusterOffset);
    r.Read("clusterOffsetVariation", clusterOffsetVariation);
    r.ReadEnum("clusterSound", clusterSound);
    r.ReadEnum("projectileTemplate", projectileTemplate);
    r.ReadSprite("sprite", sprite);
    r.ReadEnum("spawnFX", spawnFX);
    r.Read("spawnOffsetVariation", spawnOffsetVariation);
    r.Read("spawnFXSize", spawnFXSize);
    r.ReadEnum("spawnShake", spawnShake);
    r.ReadEnum("spawnFXSound", spawnFXSound);
    r.ReadEnum("DestFxTemplate", DestFxTemplate);
    r.Read("destFXSize", destFXSize);
    r.ReadEnum("destFXSound", destFXSound);
    r.ReadEnum("destFXShake", destFXShake);
    r.ReadEnum("destFXCluster", destFXCluster);
    r.Read("destFXClusterSize", destFXClusterSize);
    r.Read("destFXClusterSizeVariation", destFXClusterSizeVariation);
    // Reads the nested object through its own reader d. If the callback is not run, decalFXData
    // keeps the default record made in the header, so the pointer is not null either way.
    r.ReadObject("decalFXData", [&](const Model::Data::DesignReader& d) {
        // A new record is filled and then put in place, because the member points to const and
        // models made earlier may share the old one.
        auto decal = std::make_shared<Model::Data::DecalFXData>();
        d.Read("lifeTime", decal->lifeTime);
        d.Read("fadeOutTime", decal->fadeOutTime);
        d.Read("scale", decal->scale);
        d.ReadEnum("decalType", decal->decalType);
        decalFXData = decal;
    });
}

}  // namespace Design
