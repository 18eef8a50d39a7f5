/*
 * Fills a building design from a DesignReader, key by key, and registers the class with the design
 * asset registry.
 */
#include "core/Design/BuildingSO.h"

#include "core/Design/SuperWeaponSO.h"
#include "core/Design/UpgradeSO.h"
#include "core/Model/Data/DesignAssetRegistry.h"
#include "core/Model/Data/DesignReader.h"
#include "engine/Sprite.h"

namespace Design {

VEXMOOR_REGISTER_DESIGN_ASSET(BuildingSO, "");

// Defined here, where UpgradeSO.h is included, because the header merely forward-declares
// UpgradeSO and the features list holds references to it.
BuildingSO::BuildingSO() = default;

// A new field needs a member with a starting value in the header and a line here whose read call
// suits its type, such as ReadEnum for enums or ReadRefList for lists of other assets.
void BuildingSO::Read(const Model::Data::DesignReader& r) {
    r.ReadEnum("buildingType", buildingType);
    r.ReadSprite("sprite", sprite);
    r.Read("maxHp", maxHp);
    r.Read("costCash", costCash);
    r.Read("costExo", costExo);
    r.Read("costMaterial", costMaterial);
    r.Read("gainCash", gainCash);
    r.Read("gainExogas", gainExogas);
    r.Read("gainMaterials", gainMaterials);
    r.Read("gainEnergy", gainEnergy);
    r.ReadRefList("superweapons", superweapons);
    r.ReadRefList("features", features);
    r.ReadEnum("buildingSound", buildingSound);
    r.Read("constructionLevelRequired", constructionLevelRequired);
    r.Read("constructionLevelReach", constructionLevelReach);
    r.Read("spriteOffset", spriteOffset);
    r.Read("spriteScale", spriteScale);
    r.Read("enframeScale", enframeScale);
    r.ReadEnum("destFXTemplate", destFXTemplate);
    r.ReadEnum("destFXShake", destFXShake);
    r.ReadEnum("destFXSound", destFXSound);
    r.Read("destFXScale", destFXScale);
    r.Read("destFXSmolderAmount", destFXSmolderAmount);
}

}  // namespace Design
