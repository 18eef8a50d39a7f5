/*
 * Turns design assets into the runtime models the game rules work on, and copies such models. The
 * design lists are loaded together on first use, cached in one slot, and indexed by enum value; a
 * lookup feeds a fill step that copies the design values and applies the current research or enemy
 * power level. Turrets are filled in layers, building data first, then turret data, then weapons,
 * and that order matters because later layers overwrite earlier ones. Missing data is logged and
 * answered with null, an empty list or a default model, without throwing. The last functions read
 * and trim the global list of completed research.
 */
#include "core/Extension/ModelExtension.h"

#include <algorithm>

#include "core/Design/BuildingSO.h"
#include "core/Design/CircleBehaviourSO.h"
#include "core/Design/CoastPatrolBehaviourSO.h"
#include "core/Design/EnemySO.h"
#include "core/Design/FlybyBehaviourSO.h"
#include "core/Design/MissionSO.h"
#include "core/Design/ProjectileSO.h"
#include "core/Design/SuperWeaponSO.h"
#include "core/Design/TransporterBehaviourSO.h"
#include "core/Design/TurretSO.h"
#include "core/Design/UpgradeSO.h"
#include "core/Extension/GameExtension.h"
#include "core/Extension/ModelExtensionHooks.h"
#include "core/Extension/SpriteExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/BuildingResearchModel.h"
#include "core/Model/Basic/EnemyModel.h"
#include "core/Model/Basic/EnemyPowerModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Basic/SuperWeaponModel.h"
#include "core/Model/Basic/SuperWeaponResearchModel.h"
#include "core/Model/Basic/TurretModel.h"
#include "core/Model/Basic/TurretResearchModel.h"
#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Data/CircleBehaviourData.h"
#include "core/Model/Data/CoastPatrolBehaviourData.h"
#include "core/Model/Data/DesignReader.h"
#include "core/Model/Data/FlybyBehaviourData.h"
#include "core/Model/Data/LastUpgradeItemData.h"
#include "core/Model/Data/TransporterBehaviourData.h"
#include "core/Model/Library/DesignAssetId.h"
#include "core/Tool/BuildingList.h"
#include "core/Tool/EnemyGroupList.h"
#include "core/Tool/EnemyList.h"
#include "core/Tool/MissionList.h"
#include "core/Tool/SWpnList.h"
#include "core/Tool/TemplateList.h"
#include "core/Tool/TurretList.h"
#include "core/Tool/UpgradeList.h"
#include "engine/Debug.h"

namespace Extension {

using namespace Model::Basic;
using namespace Model::Enum;
using Model::Data::DesignRef;

namespace {

// Logs and returns, it does not throw, so the caller still has to choose its own fallback result
// after the call.
void Fail(const std::string& message) { engine::Debug::LogError("ModelExtension: " + message); }

// The lists, each shared with the list asset it came from.
struct Lists {
    // LoadList returns a valid pointer even when an asset is missing, so the accessors can
    // dereference these fields without a null check once LoadAll has run.
    std::shared_ptr<const ModelExtension::List<Design::BuildingSO>> buildings;
    std::shared_ptr<const ModelExtension::List<Design::TurretSO>> turrets;
    std::shared_ptr<const ModelExtension::List<Design::UpgradeSO>> upgrades;
    std::shared_ptr<const ModelExtension::List<Design::UpgradeSO>> features;
    std::shared_ptr<const ModelExtension::List<Design::SuperWeaponSO>> superweapons;
    std::shared_ptr<const ModelExtension::List<Design::EnemySO>> enemies;
    // Zero-based, while campaign numbers start at 1: campaign 1 is in place 0 and campaign 5 in
    // place 4.
    std::shared_ptr<const ModelExtension::List<Design::MissionSO>> campaigns[5];
    std::shared_ptr<const ModelExtension::List<Tool::TemplateList>> groupsLand;
    std::shared_ptr<const ModelExtension::List<Tool::TemplateList>> groupsSea;
};

// Loads one list asset and shares its list; a list that cannot be had stays empty (logged).
template <class ListAsset, class Element>
std::shared_ptr<const ModelExtension::List<Element>> LoadList(DesignAssetId id,
                                                              ModelExtension::List<Element> ListAsset::*field) {
    // The asset is kept under its general type first, so that an asset of the wrong class can be
    // told apart from one that is absent.
    auto any = Model::Data::DesignReader::Resolve(id, "design list");
    auto asset = std::dynamic_pointer_cast<const ListAsset>(any);
    // The cast gives null both for an absent asset and for one of another class. The second case
    // logs two messages, the class mismatch and then the missing list.
    if (!asset) {
        if (any)
            Fail("design list " + Model::Enum::ToName(id) + " is a " + std::string(any->ClassName()) + ", expected a " +
                 std::string(ListAsset::kClassName));
        Fail("design list " + Model::Enum::ToName(id) + " is missing; its lookups give nothing");
        // An empty list instead of null keeps the failure local: the other lists still load, and a
        // lookup in this one fails the range check in At.
        return std::make_shared<const ModelExtension::List<Element>>();
    }
    // This is the aliasing constructor of shared_ptr: the pointer leads to the list inside the
    // asset but shares ownership of the whole asset. The list is therefore not copied and stays
    // valid as long as this pointer lives.
    return std::shared_ptr<const ModelExtension::List<Element>>(asset, &((*asset).*field));
}

// Loads the thirteen lists one after the other. A failed one is replaced by an empty list in
// LoadList, so the result has no null fields.
Lists LoadAll() {
    Lists l;
    l.buildings = LoadList(DesignAssetId::BUILDINGSCRIPTABLES, &Tool::BuildingList::objects);
    l.turrets = LoadList(DesignAssetId::TURRETSCRIPTABLES, &Tool::TurretList::objects);
    l.upgrades = LoadList(DesignAssetId::UPGRADESCRIPTABLES, &Tool::UpgradeList::upgrades);
    // Features use the same list class and element type as upgrades, but come from their own asset
    // and are indexed by FeatureType.
    l.features = LoadList(DesignAssetId::FEATURESCRIPTABLES, &Tool::UpgradeList::upgrades);
    l.superweapons = LoadList(DesignAssetId::SUPERWEAPONSCRIPTABLES, &Tool::SWpnList::objects);
    l.enemies = LoadList(DesignAssetId::ENEMYSCRIPTABLES, &Tool::EnemyList::objects);
    const DesignAssetId campaigns[5] = {DesignAssetId::CAMPAIGN01, DesignAssetId::CAMPAIGN02, DesignAssetId::CAMPAIGN03,
                                        DesignAssetId::CAMPAIGN04, DesignAssetId::CAMPAIGN05};
    for (int i = 0; i < 5; ++i) l.campaigns[i] = LoadList(campaigns[i], &Tool::MissionList::missions);
    l.groupsLand = LoadList(DesignAssetId::ENEMYGROUPSSCRIPTABLESLAND, &Tool::EnemyGroupList::groups);
    l.groupsSea = LoadList(DesignAssetId::ENEMYGROUPSSCRIPTABLESSEA, &Tool::EnemyGroupList::groups);
    return l;
}

// A function-local static is built on the first call, so code that runs during static
// initialization can already use the lists. A null pointer inside means not loaded yet.
std::unique_ptr<Lists>& Slot() {
    static std::unique_ptr<Lists> lists;
    return lists;
}

// Loads everything on the first call and again on the first call after Reset. The returned
// reference points into the slot, so it must not be kept across Reload or Reset.
const Lists& L() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<Lists>(LoadAll());
    return *slot;
}

// The element at `index`; null (logged) outside the list, and for an empty place unless it may be empty.
template <class T>
std::shared_ptr<const T> At(const ModelExtension::List<T>& list, int index, const char* listName,
                            const std::string& what, bool emptyAllowed) {
    // The negative test has to come before the cast to size_t, where -1 would become a huge index.
    // A list of 12 elements accepts 0 to 11; index 12 is logged and gives null.
    if (index < 0 || index >= static_cast<int>(list.size())) {
        Fail(std::string(listName) + " has no element for " + what + " (index " + std::to_string(index) + ", " +
             std::to_string(list.size()) + " elements)");
        return nullptr;
    }
    const auto& element = list[static_cast<std::size_t>(index)];
    // An empty place means the list is long enough but no asset is assigned there. With
    // emptyAllowed the caller gets the same null, just without the log line.
    if (element.empty()) {
        if (!emptyAllowed) Fail(std::string(listName) + " has an empty element for " + what);
        return nullptr;
    }
    return element.shared();
}

// Builds the type-and-member text for log messages. The lookups call it before At runs, so it is
// built on success too.
template <class E>
std::string Member(E value) {
    return std::string(EnumInfo<E>::typeName) + "." + Model::Enum::ToName(value);
}

// The hook receives the enum's type name with the numeric value, so one installed function can
// serve the different enum types. Without it the plain member name is shown.
template <class E>
std::string NameOf(E value) {
    if (ModelExtensionHooks::toName) return ModelExtensionHooks::toName(EnumInfo<E>::typeName, static_cast<int>(value));
    return Model::Enum::ToName(value);
}

// Works like NameOf, but its fallback is the empty text, since an enum member has no second line
// of its own.
template <class E>
std::string SublineOf(E value) {
    if (ModelExtensionHooks::toSubline)
        return ModelExtensionHooks::toSubline(EnumInfo<E>::typeName, static_cast<int>(value));
    return {};
}

// These three read the research level at the moment of the call. The fill steps bake the result
// into the model, so research done later does not reach a model that already exists until it is
// filled again.
int BuildingLevel(BuildingType t, UpgradeCategoryType c) { return BuildingResearchModel::GetUpgradeLevel(t, c); }
int TurretLevel(TurretType t, UpgradeCategoryType c) { return TurretResearchModel::GetUpgradeLevel(t, c); }
int SWpnLevel(SuperWeaponType t, UpgradeCategoryType c) { return SuperWeaponResearchModel::GetUpgradeLevel(t, c); }

// Fills a projectile or superweapon model from its design data; `superweapon` applies the
// superweapon research.
void FillProjectile(ProjectileModel& m, const std::shared_ptr<const Design::ProjectileSO>& so, SuperWeaponType t,
                    bool superweapon) {
    using UC = UpgradeCategoryType;
    // NONE is mapped directly to the template id NONE, so no library lookup is made for a weapon
    // without a projectile template.
    m.projectileTemplate = so->projectileTemplate == ProjectileType::NONE
                               ? TemplateId::NONE
                               : GameExtension::GetLibraryTemplate(so->projectileTemplate);
    m.projectileBehaviourType = so->ProjectileBehaviourType;
    // For a plain weapon the design value is taken as it is and the type t is not used for a level
    // lookup. Turret research reaches such a weapon later, when AddTurretSOWeapons overwrites its
    // damage.
    m.dmg = superweapon ? GameExtension::Upgrade(UC::DAMAGE, so->dmg, SWpnLevel(t, UC::DAMAGE)) : so->dmg;
    m.splash = superweapon ? GameExtension::Upgrade(UC::SPLASH, so->splash, SWpnLevel(t, UC::SPLASH)) : so->splash;
    // Range is copied without research for superweapons as well. A value below 1 has a meaning for
    // turret weapons: AddTurretSOWeapons then puts in the turret's range.
    m.range = so->range;
    m.damageType = so->damageType;
    m.speed = superweapon ? GameExtension::Upgrade(UC::SPEED, so->speed, SWpnLevel(t, UC::SPEED)) : so->speed;

    m.salves = so->salves;
    m.salveInterval = so->salveInterval;
    m.fireIntervalRandomization = so->fireIntervalRandomization;
    m.spawnFX = GameExtension::GetLibraryTemplate(so->spawnFX);
    m.spawnFXSize = so->spawnFXSize;
    m.spawnOffsetVariation = so->spawnOffsetVariation;
    m.spawnFXSound = GameExtension::GetLibrarySound(so->spawnFXSound);
    // The source field has a different name here: spawnShake in the design data becomes
    // spawnFXShake in the model.
    m.spawnFXShake = so->spawnShake;
    m.destFXShake = so->destFXShake;
    m.destFXClusterSize = so->destFXClusterSize;
    m.destFXClusterSizeVariation = so->destFXClusterSizeVariation;
    m.decalFXData = so->decalFXData;
    m.destFXSound = GameExtension::GetLibrarySound(so->destFXSound);
    m.destFX = GameExtension::GetLibraryTemplate(so->DestFxTemplate);
    m.destFXSize = so->destFXSize;
    m.destFXCluster = GameExtension::GetLibraryTemplate(so->destFXCluster);
    m.clusterSound = GameExtension::GetLibrarySound(so->clusterSound);

    // Burn time grows with the damage level too.
    m.burnDmg = superweapon ? GameExtension::Upgrade(UC::DAMAGE, so->burnDmg, SWpnLevel(t, UC::DAMAGE)) : so->burnDmg;
    m.burnTime = superweapon ? GameExtension::Upgrade(UC::DAMAGE, so->burnTime, SWpnLevel(t, UC::DAMAGE)) : so->burnTime;

    m.clusterCount = so->clusterCount;
    m.clusterOffset = so->clusterOffset;
    m.clusterOffsetVariation = so->clusterOffsetVariation;
    m.isHoming = so->isHoming;
    m.startAngle = so->startAngle;
    m.realAngleDelay = so->realAngleDelay;
    m.homingStartDelay = so->homingStartDelay;
    m.isPiercing = so->isPiercing;
    m.isMine = so->isMine;
    m.isVampiric = so->isVampiric;
    m.ballisticMagnitude = so->ballisticMagnitude;
    m.rotateByDirection = so->rotateByDirection;
    m.dispersion = so->dispersion;
    m.projectileSize = so->projectileSize;

    // The design's own sprite wins. Without one, a superweapon takes the sprite of its type, while
    // a plain weapon keeps whatever sprite the model already had.
    if (so->sprite)
        m.sprite = so->sprite;
    else if (superweapon)
        m.sprite = SpriteExtension::SuperweaponToSprite(t);
}

// The fill step of the plain research command.
std::shared_ptr<UpgradeModel> PlainUpgradeCommand(UpgradeType upgradeType, FeatureType featureType) {
    // Created before the lookup, so the caller gets a model even when the design data is missing.
    // That model then holds its default values, and a null check on the result does not reveal the
    // failure.
    auto model = std::make_shared<UpgradeModel>();
    // The feature list is used only when a feature is given and no upgrade is. If both are set the
    // upgrade wins, and if both are NONE the upgrade list is asked for NONE.
    auto so = (featureType != FeatureType::NONE && upgradeType == UpgradeType::NONE)
                  ? ModelExtension::GetSOFromFeature(featureType)
                  : ModelExtension::GetSOFromUpgrade(upgradeType);
    if (!so) return model;
    ModelExtension::AddUpgradeSOData(model, so);
    // Must follow AddUpgradeSOData, which sets turretLevelup. A research item that carries a
    // turret level-up gets its own object type, the rest count as plain upgrades.
    model->objectType = model->turretLevelup ? ObjectType::OBJ_LVL : ObjectType::UPGRADE;
    return model;
}

}  // namespace

// ---- Lists ----

const ModelExtension::List<Design::BuildingSO>& ModelExtension::BUILDINGDESIGNS() { return *L().buildings; }
const ModelExtension::List<Design::TurretSO>& ModelExtension::TURRETDESIGNS() { return *L().turrets; }
const ModelExtension::List<Design::UpgradeSO>& ModelExtension::UPGRADEDESIGNS() { return *L().upgrades; }
const ModelExtension::List<Design::UpgradeSO>& ModelExtension::FEATUREDESIGNS() { return *L().features; }
const ModelExtension::List<Design::SuperWeaponSO>& ModelExtension::SWPNDESIGNS() { return *L().superweapons; }
const ModelExtension::List<Design::EnemySO>& ModelExtension::ENEMYSCRIPTABLES() { return *L().enemies; }
const ModelExtension::List<Design::MissionSO>& ModelExtension::MISSIONS_CAMPAIGN01() { return *L().campaigns[0]; }
const ModelExtension::List<Design::MissionSO>& ModelExtension::MISSIONS_CAMPAIGN02() { return *L().campaigns[1]; }
const ModelExtension::List<Design::MissionSO>& ModelExtension::MISSIONS_CAMPAIGN03() { return *L().campaigns[2]; }
const ModelExtension::List<Design::MissionSO>& ModelExtension::MISSIONS_CAMPAIGN04() { return *L().campaigns[3]; }
const ModelExtension::List<Design::MissionSO>& ModelExtension::MISSIONS_CAMPAIGN05() { return *L().campaigns[4]; }
const ModelExtension::List<Tool::TemplateList>& ModelExtension::ENEMYGROUPSLAND() { return *L().groupsLand; }
const ModelExtension::List<Tool::TemplateList>& ModelExtension::ENEMYGROUPSSEA() { return *L().groupsSea; }

// Takes the one-based campaign number: 3 reads place 2 of the array. Numbers outside 1 to 5 are
// logged and give an empty list, without triggering a load.
const ModelExtension::List<Design::MissionSO>& ModelExtension::Campaign(int campaignLevel) {
    // Static, because the function returns a reference and a local list would be gone by the time
    // the caller reads it.
    static const List<Design::MissionSO> none;
    if (campaignLevel < 1 || campaignLevel > 5) {
        Fail("there is no campaign " + std::to_string(campaignLevel));
        return none;
    }
    return *L().campaigns[campaignLevel - 1];
}

// The new set is loaded completely before it replaces the old one, so the old lists remain in the
// slot during the load. References obtained earlier through the accessors must be fetched again
// afterwards.
void ModelExtension::Reload() { Slot() = std::make_unique<Lists>(LoadAll()); }

// Drops the cache without loading anything. The next accessor call loads the lists again, so this
// is a delayed reload rather than a permanent shutdown.
void ModelExtension::Reset() { Slot().reset(); }

// ---- Lookups ----

std::shared_ptr<const Design::BuildingSO> ModelExtension::GetSOFromBuilding(BuildingType buildingType) {
    return At(BUILDINGDESIGNS(), static_cast<int>(buildingType), "BUILDINGDESIGNS", Member(buildingType), false);
}

// Here an empty place is accepted: the result is null without a log line. An index outside the
// list is still logged.
std::shared_ptr<const Design::TurretSO> ModelExtension::GetSOFromTurret(TurretType turretType) {
    return At(TURRETDESIGNS(), static_cast<int>(turretType), "TURRETDESIGNS", Member(turretType), true);
}

std::shared_ptr<const Design::EnemySO> ModelExtension::GetSOFromEnemy(EnemyType enemyType) {
    return At(ENEMYSCRIPTABLES(), static_cast<int>(enemyType), "ENEMYSCRIPTABLES", Member(enemyType), false);
}

std::shared_ptr<const Design::UpgradeSO> ModelExtension::GetSOFromUpgrade(UpgradeType upgradeType) {
    return At(UPGRADEDESIGNS(), static_cast<int>(upgradeType), "UPGRADEDESIGNS", Member(upgradeType), false);
}

std::shared_ptr<const Design::UpgradeSO> ModelExtension::GetSOFromFeature(FeatureType featureType) {
    return At(FEATUREDESIGNS(), static_cast<int>(featureType), "FEATUREDESIGNS", Member(featureType), false);
}

std::shared_ptr<const Design::SuperWeaponSO> ModelExtension::GetSOFromSWpn(SuperWeaponType sWpnType) {
    return At(SWPNDESIGNS(), static_cast<int>(sWpnType), "SWPNDESIGNS", Member(sWpnType), false);
}

// Groups are addressed by their plain position in the list, from 0, and not by an enum member. The
// land and sea lists are counted separately.
std::shared_ptr<const Tool::TemplateList> ModelExtension::GetSOEnemyGroupLand(int index) {
    return At(ENEMYGROUPSLAND(), index, "ENEMYGROUPSLAND", "position " + std::to_string(index), false);
}

std::shared_ptr<const Tool::TemplateList> ModelExtension::GetSOEnemyGroupSea(int index) {
    return At(ENEMYGROUPSSEA(), index, "ENEMYGROUPSSEA", "position " + std::to_string(index), false);
}

// ---- Buildings and turrets ----

std::shared_ptr<BuildingModel> ModelExtension::ToModel(BuildingType buildingType) {
    // NONE and ANY stand for no concrete building, so they give null quietly instead of reaching
    // the lookup.
    if (buildingType == BuildingType::NONE || buildingType == BuildingType::ANY) return nullptr;
    auto so = GetSOFromBuilding(buildingType);
    if (!so) return nullptr;
    auto model = std::make_shared<BuildingModel>();
    AddBuildingSOData(model, so);
    return model;
}

// Also serves turrets: ToModel for a turret passes its TurretModel and TurretSO here as their
// building bases. What is set here must therefore be valid for a turret, or be overwritten by
// AddTurretSOData.
void ModelExtension::AddBuildingSOData(const std::shared_ptr<BuildingModel>& model,
                                       const std::shared_ptr<const Design::BuildingSO>& so) {
    if (!model || !so) {
        Fail("AddBuildingSOData without a model or design data");
        return;
    }
    using UC = UpgradeCategoryType;
    // Building research is applied to the headquarters alone. For the other building types the
    // design values below are copied unchanged and the stored levels are 0.
    const bool hq = so->buildingType == BuildingType::HEADQUARTERS;
    const BuildingType t = so->buildingType;

    // Only a power plant starts out with energy; the other buildings begin without it.
    model->hasEnergy = so->buildingType == BuildingType::POWER_PLANT;
    model->objectType = ObjectType::BUILDING;
    model->name = NameOf(so->buildingType);
    model->subline = SublineOf(so->buildingType);
    model->reSubline = model->subline;
    model->buildingType = so->buildingType;

    model->maxHp = hq ? GameExtension::Upgrade(UC::DEFENSE, so->maxHp, BuildingLevel(t, UC::DEFENSE)) : so->maxHp;
    // Taken from maxHp after the research step, so that a new headquarters starts at its full
    // upgraded health and not at the design value.
    model->hp = model->maxHp;

    model->costCash = so->costCash;
    model->costExo = so->costExo;
    model->costMaterial = so->costMaterial;

    // One RESOURCE level drives the three gains below, so cash, materials and exogas rise
    // together. Energy has its own category and its own level.
    const int resource = hq ? BuildingLevel(t, UC::RESOURCE) : 0;
    model->gainCash = hq ? GameExtension::Upgrade(UC::RESOURCE, so->gainCash, resource) : so->gainCash;
    model->gainMaterials = hq ? GameExtension::Upgrade(UC::RESOURCE, so->gainMaterials, resource) : so->gainMaterials;
    model->gainExogas = hq ? GameExtension::Upgrade(UC::RESOURCE, so->gainExogas, resource) : so->gainExogas;
    model->gainEnergy =
        hq ? GameExtension::Upgrade(UC::ENERGY, so->gainEnergy, BuildingLevel(t, UC::ENERGY)) : so->gainEnergy;

    // Research levels belong to the headquarters alone.
    model->upgradeEnergy = hq ? BuildingLevel(t, UC::ENERGY) : 0;
    model->upgradeResource = hq ? BuildingLevel(t, UC::RESOURCE) : 0;
    model->upgradeDefense = hq ? BuildingLevel(t, UC::DEFENSE) : 0;

    model->destFXTemplate = GameExtension::GetLibraryTemplate(so->destFXTemplate);
    model->destFXShake = so->destFXShake;
    model->destFXScale = so->destFXScale;
    model->destFXSmolderAmount = so->destFXSmolderAmount;
    model->destFXSound = GameExtension::GetLibrarySound(so->destFXSound);
    model->constructionLevelReach = so->constructionLevelReach;

    // The type is checked before the fallback because NONE and ANY have no building picture to ask
    // for; in that case the sprite is left alone. For a turret, AddTurretSOData replaces the
    // result.
    if (so->sprite)
        model->sprite = so->sprite;
    else if (model->buildingType != BuildingType::NONE && model->buildingType != BuildingType::ANY)
        model->sprite = SpriteExtension::BuildingToSprite(model->buildingType);

    model->spriteOffset = so->spriteOffset;
    model->spriteScale = so->spriteScale;
    model->enframeScale = so->enframeScale;
    model->buildingSound = GameExtension::GetLibrarySound(so->buildingSound);
}

std::shared_ptr<TurretModel> ModelExtension::ToModel(TurretType turretType) {
    if (turretType == TurretType::NONE) return nullptr;
    auto so = GetSOFromTurret(turretType);
    if (!so) return nullptr;
    auto model = std::make_shared<TurretModel>();
    // Has to run first. It writes the building's object type, name, sublines, sprite and health,
    // and the turret step then overwrites these with the turret's own values; in the other order
    // the turret would end up as a BUILDING.
    AddBuildingSOData(model, so);
    AddTurretSOData(model, so);
    // Again, so that the weapons take the final range and splash.
    AddTurretSOWeapons(model, so);
    return model;
}

// The turret layer of the fill. It sets the identity and the values that research does not change,
// then leaves the researched ones to UpgradeTurretModel.
void ModelExtension::AddTurretSOData(const std::shared_ptr<TurretModel>& model,
                                     const std::shared_ptr<const Design::TurretSO>& so) {
    if (!model || !so) {
        Fail("AddTurretSOData without a model or design data");
        return;
    }
    model->objectType = ObjectType::TURRET;
    model->name = NameOf(so->turretType);
    model->subline = SublineOf(so->turretType);
    model->reSubline = model->subline;

    model->turretType = so->turretType;
    model->defenseType = so->defenseType;
    model->pitchOffset = so->pitchOffset;
    model->fireInterval = so->fireInterval;

    // Assigned in both cases, so a building sprite left by AddBuildingSOData does not survive on a
    // turret.
    model->sprite = so->sprite ? so->sprite : SpriteExtension::TurretToSprite(so->turretType);
    // The minimum range is copied without research, in contrast to range, which UpgradeTurretModel
    // scales with the RANGE level.
    model->minRange = so->minRange;

    UpgradeTurretModel(model, so);
}

// Recomputes the researched values of a turret, from the design data and not from the model's
// present values. Calling it repeatedly therefore does not stack the bonus: the result depends
// only on the design data and the current levels.
void ModelExtension::UpgradeTurretModel(const std::shared_ptr<TurretModel>& model,
                                        const std::shared_ptr<const Design::TurretSO>& so) {
    if (!model || !so) {
        Fail("UpgradeTurretModel without a model or design data");
        return;
    }
    using UC = UpgradeCategoryType;
    const TurretType t = so->turretType;
    // Set before the weapons are rebuilt, because AddTurretSOWeapons copies this damage into each
    // of them.
    model->damage = GameExtension::Upgrade(UC::DAMAGE, so->damage, TurretLevel(t, UC::DAMAGE));
    // The weapons take the new damage, but the range and splash the turret holds now.
    AddTurretSOWeapons(model, so);
    model->maxHp = GameExtension::Upgrade(UC::DEFENSE, so->maxHp, TurretLevel(t, UC::DEFENSE));
    // Each call fills the health up to the new maximum. A turret with 40 of 100 health that is
    // upgraded to a maximum of 120 leaves here with 120.
    model->hp = model->maxHp;
    model->speed = GameExtension::Upgrade(UC::SPEED, so->speed, TurretLevel(t, UC::SPEED));
    model->splash = GameExtension::Upgrade(UC::SPLASH, so->splash, TurretLevel(t, UC::SPLASH));
    model->range = GameExtension::Upgrade(UC::RANGE, so->range, TurretLevel(t, UC::RANGE));

    // Stores the levels that belong to the values above, so that the model can report them without
    // asking the research model again.
    model->upgradeDamage = TurretLevel(t, UC::DAMAGE);
    model->upgradeRange = TurretLevel(t, UC::RANGE);
    model->upgradeSpeed = TurretLevel(t, UC::SPEED);
    model->upgradeSplash = TurretLevel(t, UC::SPLASH);
    model->upgradeDefense = TurretLevel(t, UC::DEFENSE);
}

void ModelExtension::AddTurretSOWeapons(const std::shared_ptr<TurretModel>& model,
                                        const std::shared_ptr<const Design::TurretSO>& so) {
    if (!model || !so) {
        Fail("AddTurretSOWeapons without a model or design data");
        return;
    }
    // The weapons are rebuilt from nothing, so a second call replaces the list instead of doubling
    // it. A weapon pointer taken before the call still refers to the old object and does not see
    // the new values.
    model->weapons.clear();
    for (std::size_t i = 0; i < so->weapons.size(); ++i) {
        auto weaponSO = so->weapons[i].shared();
        // An empty place is skipped, so the model can hold fewer weapons than the design. With
        // three places and the second one empty, the third weapon ends up at index 1.
        if (!weaponSO) {
            Fail("turret " + Member(so->turretType) + " has an empty weapon " + std::to_string(i));
            continue;
        }
        // Passing NONE selects a plain projectile model, to which no superweapon research is
        // applied.
        auto p = ProjectileFromSO(weaponSO, SuperWeaponType::NONE);
        // The turret's researched damage replaces the weapon's own design damage, so the weapons
        // of one turret hit equally hard. Burn damage is not replaced and stays that of the
        // weapon.
        p->dmg = model->damage;
        // A weapon range below 1 means that it has none of its own. With a turret range of 12, a
        // weapon range of 0 becomes 12, while a weapon range of 5 stays 5.
        if (p->range < 1) p->range = model->range;
        p->originModel = model;
        p->splash = model->splash;
        // The weapon may aim at the kind of enemy that the turret defends against, whatever the
        // projectile design says.
        p->targetEnemyType = model->defenseType;
        model->weapons.push_back(p);
    }
}

// ---- Weapons and superweapons ----

std::shared_ptr<ProjectileModel> ModelExtension::ProjectileFromSO(const std::shared_ptr<const Design::ProjectileSO>& so,
                                                                  SuperWeaponType sWpnType) {
    const bool superweapon = sWpnType != SuperWeaponType::NONE;
    std::shared_ptr<ProjectileModel> m;
    if (superweapon)
        m = std::make_shared<SuperWeaponModel>();
    else
        m = std::make_shared<ProjectileModel>();
    // Missing data gives a default model of the chosen class, not null, so a caller may use the
    // result directly but cannot detect the failure from it.
    if (!so) {
        Fail("ProjectileFromSO without design data");
        return m;
    }
    FillProjectile(*m, so, sWpnType, superweapon);
    return m;
}

// Fills the projectile part first and then adds what only a superweapon has. Like ProjectileFromSO
// it returns a default model when there is no design data.
std::shared_ptr<SuperWeaponModel> ModelExtension::SuperWeaponFromSO(const std::shared_ptr<const Design::SuperWeaponSO>& so) {
    auto m = std::make_shared<SuperWeaponModel>();
    if (!so) {
        Fail("SuperWeaponFromSO without design data");
        return m;
    }
    // A superweapon asset of type NONE would make a plain weapon; it is filled as a superweapon
    // anyway so that the caller always gets a superweapon model.
    if (so->superWeaponType == SuperWeaponType::NONE)
        Fail("superweapon design data " + so->name + " has superWeaponType NONE");
    // The flag is passed as true and not derived from the type, which is what keeps a type of NONE
    // on the superweapon path.
    FillProjectile(*m, so, so->superWeaponType, true);

    m->name = NameOf(so->superWeaponType);
    m->subline = SublineOf(so->superWeaponType);
    m->superWeaponType = so->superWeaponType;
    m->countDownTime = so->countDownTime;
    m->minConLevel = so->minConLevel;
    m->minUpgradeLevel = so->minUpgradeLevel;
    m->spawnPosOffset = so->spawnPosOffset;
    m->launchPosOffset = so->launchPosOffset;
    m->typeSprite = SpriteExtension::SuperweaponTypeToSprite(so->superWeaponType);
    m->isResearched = so->isResearched;
    m->costCash = so->costCash;
    m->costExo = so->costExo;
    m->costMaterial = so->costMaterials;
    // Last: the text reads the damage, speed, splash and range set above.
    m->benefit = GameExtension::GetBenefit(*m);
    return m;
}

// Returns null when the list has no entry, unlike SuperWeaponFromSO, which would answer a null
// argument with a default model. The check here keeps the two cases apart.
std::shared_ptr<SuperWeaponModel> ModelExtension::ToModel(SuperWeaponType sWpnType) {
    auto so = GetSOFromSWpn(sWpnType);
    if (!so) return nullptr;
    return SuperWeaponFromSO(so);
}

// ---- Enemies ----

void ModelExtension::AddEnemySOData(const std::shared_ptr<EnemyModel>& model,
                                    const std::shared_ptr<const Design::EnemySO>& so) {
    if (!model || !so) {
        Fail("AddEnemySOData without a model or design data");
        return;
    }
    using UC = UpgradeCategoryType;
    // One global power level scales the enemy's combat values. It is read at the time of the fill,
    // so raising it later affects enemies filled from then on and not those already in play.
    const int p = EnemyPowerModel::TANK_POWER_LEVEL;
    model->name = NameOf(so->enemyType);
    model->subline = SublineOf(so->enemyType);

    model->maxHp = GameExtension::Upgrade(UC::DEFENSE, so->maxHp, p);
    model->dmg = GameExtension::Upgrade(UC::DAMAGE, so->dmg, p);
    model->speed = GameExtension::Upgrade(UC::SPEED, so->speed, p);
    model->range = GameExtension::Upgrade(UC::RANGE, so->range, p);
    model->splash = GameExtension::Upgrade(UC::SPLASH, so->splash, p);
    // The fire rate is scaled through the SPEED category, so it follows the same rule and level as
    // the movement speed.
    model->fireRate = GameExtension::Upgrade(UC::SPEED, so->fireRate, p);
    // Follows the scaling of maxHp, so the enemy starts at full health for its power level.
    model->hp = model->maxHp;

    model->hasIndependentTurret = so->hasIndependentTurret;
    model->dropsRecyclableMaterial = so->dropsRecyclableMaterial;
    model->isSuicidal = so->isSuicidal;
    model->isStealh = so->isStealh;
    model->isBoss = so->isBoss;
    model->sprite = so->sprite ? so->sprite : SpriteExtension::EnemyToSprite(so->enemyType);

    model->enemyType = so->enemyType;
    model->enemyTargeting = so->enemyTargeting;
    model->enemyCategory = so->enemyCategory;
    model->enemyBehaviour = so->enemyBehaviour;
    model->destFX = GameExtension::GetLibraryTemplate(so->destFX);
    model->destFXShake = so->destFXShake;
    model->destFXSound = GameExtension::GetLibrarySound(so->destFXSound);
    model->destFXScale = so->destFXScale;
    model->destFXSmolderAmount = so->destFXSmolderAmount;
    model->spriteOffset = so->spriteOffset;
    model->spriteScale = so->spriteScale;
    model->enframeScale = so->enframeScale;
    model->navMeshRadius = so->navMeshRadius;

    // The id is set on each fill, so filling the same model a second time replaces the id it was
    // known by.
    model->id = GameExtension::GetID();

    // An absent behaviour asset leaves the model's default record.
    if (auto b = so->circleBehaviourSO.shared()) model->circleBehaviourData = BehaviourSOToData(*b);
    // The behaviour records are independent of each other: an enemy can receive several of them,
    // or none, depending on which assets its design names.
    if (auto b = so->flybyBehaviourSO.shared()) model->flybyBehaviourData = BehaviourSOToData(*b);
    if (auto b = so->transporterBehaviourSO.shared()) model->transporterBehaviourData = BehaviourSOToData(*b);
    if (auto b = so->coastPatrolBehaviourSO.shared()) model->coastPatrolBehaviourData = BehaviourSOToData(*b);
}

// Creates a new record on each call. Each enemy thus has its own copy, and changing it at run time
// does not alter the design asset that other enemies are built from.
std::shared_ptr<Model::Data::CircleBehaviourData> ModelExtension::BehaviourSOToData(const Design::CircleBehaviourSO& so) {
    auto d = std::make_shared<Model::Data::CircleBehaviourData>();
    d->circleAngle = so.circleAngle;
    d->circleRadius = so.circleRadius;
    d->circleRadiusRandomAdd = so.circleRadiusRandomAdd;
    d->circleOffsetRandomAdd = so.circleOffsetRandomAdd;
    d->circleSpeed = so.circleSpeed;
    d->circleTarget = so.circleTarget;
    return d;
}

std::shared_ptr<Model::Data::FlybyBehaviourData> ModelExtension::BehaviourSOToData(const Design::FlybyBehaviourSO& so) {
    auto d = std::make_shared<Model::Data::FlybyBehaviourData>();
    d->flyTarget = so.flyTarget;
    d->originTarget = so.originTarget;
    d->magnitude = so.magnitude;
    return d;
}

std::shared_ptr<Model::Data::TransporterBehaviourData> ModelExtension::BehaviourSOToData(
    const Design::TransporterBehaviourSO& so) {
    auto d = std::make_shared<Model::Data::TransporterBehaviourData>();
    d->behaviour = so.behaviour;
    d->deployInterval = so.deployInterval;
    d->nullOtherBehaviours = so.nullOtherBehaviours;
    d->deployDistanceTolerance = so.deployDistanceTolerance;
    d->deployOffset = so.deployOffset;
    // Unlike the plain values, the list of objects to deploy is not copied: the record shares
    // ownership of the design's list, so it has to be treated as read-only.
    d->objectsToDeploy = so.objectsToDeploy.shared();
    return d;
}

std::shared_ptr<Model::Data::CoastPatrolBehaviourData> ModelExtension::BehaviourSOToData(
    const Design::CoastPatrolBehaviourSO& so) {
    auto d = std::make_shared<Model::Data::CoastPatrolBehaviourData>();
    d->update = so.update;
    d->inlandOffset = so.inlandOffset;
    return d;
}

// Finds the enemy model of a scene object and passes it on to the overload below. The core has no
// access to the view that holds the model, so it relies on the hook; an empty hook or a null
// object ends in the same logged failure as an object without a model.
void ModelExtension::ReAssignTransporterData(engine::GameObject* obj, const Design::TransporterBehaviourSO& so) {
    std::shared_ptr<EnemyModel> model;
    if (obj && ModelExtensionHooks::enemyModelOf) model = ModelExtensionHooks::enemyModelOf(*obj);
    if (!model) {
        Fail("ReAssignTransporterData: the spawned object has no enemy model");
        return;
    }
    ReAssignTransporterData(*model, so);
}

// Gives an enemy that already exists another transporter behaviour. The model is changed in place,
// and its health, id and combat values are not touched.
void ModelExtension::ReAssignTransporterData(EnemyModel& model, const Design::TransporterBehaviourSO& so) {
    // The record was switched off: the transporter gets a fresh one to carry the behaviour.
    if (!model.transporterBehaviourData)
        model.transporterBehaviourData = std::make_shared<Model::Data::TransporterBehaviourData>();
    // An existing record is overwritten instead of replaced, so anyone already holding a pointer
    // to it sees the new behaviour.
    auto& d = *model.transporterBehaviourData;
    d.objectsToDeploy = so.objectsToDeploy.shared();
    d.behaviour = so.behaviour;
    d.deployInterval = so.deployInterval;
    d.nullOtherBehaviours = so.nullOtherBehaviours;
    d.deployDistanceTolerance = so.deployDistanceTolerance;
    d.deployOffset = so.deployOffset;
    // The transporter behaviour then has to be the sole one: the three other records become null
    // and the enemy falls back to DIRECT movement. Code that reads these records must allow for
    // null. Without the flag they remain as they were and run alongside.
    if (d.nullOtherBehaviours) {
        model.coastPatrolBehaviourData = nullptr;
        model.circleBehaviourData = nullptr;
        model.flybyBehaviourData = nullptr;
        model.enemyBehaviour = EnemyBehaviourType::DIRECT;
    }
}

// ---- Upgrades and features ----

std::shared_ptr<UpgradeModel> ModelExtension::ToModel(UpgradeType upgradeType) {
    // The installed command has priority. If it returns null, or the slot is empty, the plain fill
    // step builds the model, so a hook can handle some upgrades and leave the rest.
    if (ModelExtensionHooks::upgradeCommand)
        if (auto model = ModelExtensionHooks::upgradeCommand(upgradeType)) return model;
    return PlainUpgradeCommand(upgradeType, FeatureType::NONE);
}

std::shared_ptr<UpgradeModel> ModelExtension::ToModel(FeatureType featureType) {
    // Same order as for upgrades: the hook is asked first, and a null answer leads to the plain
    // fill step.
    if (ModelExtensionHooks::featureCommand)
        if (auto model = ModelExtensionHooks::featureCommand(featureType)) return model;
    return PlainUpgradeCommand(UpgradeType::NONE, featureType);
}

void ModelExtension::AddUpgradeSOData(const std::shared_ptr<UpgradeModel>& model,
                                      const std::shared_ptr<const Design::UpgradeSO>& so) {
    if (!model || !so) {
        Fail("AddUpgradeSOData without a model or design data");
        return;
    }
    // A research item is named after its feature if it has one, even when an upgrade type is set
    // as well. The two types are both stored below regardless of this choice.
    if (so->featureType != FeatureType::NONE) {
        model->name = NameOf(so->featureType);
        model->subline = SublineOf(so->featureType);
    } else {
        model->name = NameOf(so->upgradeType);
        model->subline = SublineOf(so->upgradeType);
    }

    model->upgradeType = so->upgradeType;
    model->featureType = so->featureType;
    model->buildingType = so->buildingType;
    model->turretType = so->turretType;
    // Kept as shared design data, not converted into a model. PlainUpgradeCommand later tests this
    // field to choose the object type.
    model->turretLevelup = so->turretLevelup.shared();

    model->costCash = so->costCash;
    model->costMaterial = so->costMaterial;
    model->costExo = so->costExo;
    model->gainCash = so->gainCash;
    // Exogas and materials have shorter names in the design data: gainExo and gainMaterial become
    // gainExogas and gainMaterials.
    model->gainExogas = so->gainExo;
    model->gainMaterials = so->gainMaterial;
    model->gainEnergy = so->gainEnergy;
    model->gainSpeed = so->gainSpeed;
    model->gainDamage = so->gainDamage;
    model->gainRange = so->gainRange;
    model->gainSplash = so->gainSplash;
    model->value = so->value;
    model->upgradeCategory = so->upgradeCategory;

    // GetBenefit is handed the model itself, so the gains, the value and the category have to be
    // in place before this call. Fields assigned further down are not yet available to it.
    model->benefit = GameExtension::GetBenefit(*model);

    model->upgradeLevelRequired = so->upgradeLevelRequired;
    model->upgradeLevelReach = so->upgradeLevelReach;

    // Three steps: the design's own sprite, then that of the building the research belongs to, and
    // last that of the turret. The turret picture is thus the fallback for research without a
    // building.
    if (so->sprite)
        model->sprite = so->sprite;
    else if (model->buildingType != BuildingType::NONE)
        model->sprite = SpriteExtension::BuildingToSprite(model->buildingType);
    else
        model->sprite = SpriteExtension::TurretToSprite(model->turretType);

    // A second picture, chosen by category and not by object, so research items of one category
    // share it.
    model->typeSprite = SpriteExtension::UpgradeTypeToSprite(model->upgradeCategory);
    model->spriteOffset = so->spriteOffset;
    model->spriteScale = so->spriteScale;
    model->enframeScale = so->enframeScale;
}

// Writes only the stored level and does not recompute damage, range or the other values. The next
// UpgradeTurretModel call overwrites it with the level from the research model.
void ModelExtension::AddUpgradeValues(TurretModel& model, UpgradeCategoryType uType, int value) {
    switch (uType) {
        case UpgradeCategoryType::DEFENSE: model.upgradeDefense = value; break;
        case UpgradeCategoryType::DAMAGE: model.upgradeDamage = value; break;
        case UpgradeCategoryType::RANGE: model.upgradeRange = value; break;
        case UpgradeCategoryType::SPEED: model.upgradeSpeed = value; break;
        case UpgradeCategoryType::SPLASH: model.upgradeSplash = value; break;
        // Categories that have no level field on a turret, such as RESOURCE and ENERGY, are
        // ignored without a message.
        default: break;
    }
}

// ---- Missions ----

std::shared_ptr<MissionModel> ModelExtension::ToModel(const std::shared_ptr<const Design::MissionSO>& so) {
    auto m = std::make_shared<MissionModel>();
    if (!so) {
        Fail("ToModel without mission design data");
        return m;
    }
    m->missionType = so->missionType;
    m->worldType = so->worldType;
    m->waveLists = so->wavesLists;
    m->timeToSurvive = so->timeToSurvive;
    // The design field is spelled resouceToGain, so a search for the model's name does not find
    // it.
    m->resourceToGain = so->resouceToGain;
    m->resourceAmount = so->resourceAmount;
    m->energyAmount = so->energyAmount;
    m->buildingInFocus = so->buildingInFocus;
    m->turretInFocus = so->turretInFocus;
    m->objectsToConquer = so->objectsToConquer;
    m->hillcount = so->hillcount;
    m->hill1 = so->hill1;
    m->hill2 = so->hill2;
    m->hill3 = so->hill3;
    m->hill4 = so->hill4;
    m->landType = so->landType;
    m->landShift = so->landShift;
    m->hqShift = so->hqShift;
    m->hasRepairDepots = so->hasRepairDepots;
    m->numPortals = so->numPortals;
    // The start and maximum levels are copied as designed and are not compared here, so a start
    // level above its maximum would pass through unchanged.
    m->startConstructionLevel = so->startConstructionLevel;
    m->startUpgradeLevel = so->startUpgradeLevel;
    m->maxConstructionLevel = so->maxConstructionLevel;
    m->maxUpgradeLevel = so->maxUpgradeLevel;
    m->startCash = so->startCash;
    m->startMaterials = so->startMaterials;
    m->startExogas = so->startExogas;
    m->buildingsToPlace = so->buildingsToPlace;
    m->turretsToPlace = so->turretsToPlace;
    m->vegetationAmount = so->vegetationAmount;
    m->vegetationLayerChance = so->vegetationLayerChance;
    m->vegetationMaxLayers = so->vegetationMaxLayers;
    m->groundCoverAmount = so->groundCoverAmount;
    m->groundCoverLayerChance = so->groundCoverLayerChance;
    m->groundCoverMaxLayers = so->groundCoverMaxLayers;
    return m;
}

// ---- Copies ----

std::shared_ptr<ProjectileModel> ModelExtension::CloneProjectileModel(const ProjectileModel& m) {
    auto c = std::make_shared<ProjectileModel>();
    c->burnDmg = m.burnDmg;
    c->burnTime = m.burnTime;
    c->damageType = m.damageType;
    c->clusterCount = m.clusterCount;
    c->clusterOffset = m.clusterOffset;
    c->clusterOffsetVariation = m.clusterOffsetVariation;
    c->destFX = m.destFX;
    c->destFXCluster = m.destFXCluster;
    c->clusterSound = m.clusterSound;
    c->dmg = m.dmg;
    c->speed = m.speed;
    c->splash = m.splash;
    c->sprite = m.sprite;
    c->projectileBehaviourType = m.projectileBehaviourType;
    // The copy takes over the running state, such as target, origin and direction, along with the
    // design values. To fire it at something else, set these on the copy.
    c->target = m.target;
    c->projectileTemplate = m.projectileTemplate;
    c->isHoming = m.isHoming;
    c->homingStartDelay = m.homingStartDelay;
    c->range = m.range;
    c->rotateByDirection = m.rotateByDirection;
    c->dispersion = m.dispersion;
    c->ballisticMagnitude = m.ballisticMagnitude;
    c->salves = m.salves;
    c->salveInterval = m.salveInterval;
    c->fireIntervalRandomization = m.fireIntervalRandomization;
    c->spawnFXSound = m.spawnFXSound;
    c->origin = m.origin;
    c->spawnFX = m.spawnFX;
    c->spawnFXSize = m.spawnFXSize;
    c->spawnOffsetVariation = m.spawnOffsetVariation;
    c->direction = m.direction;
    c->fireSpot = m.fireSpot;
    c->destFXClusterSize = m.destFXClusterSize;
    c->destFXClusterSizeVariation = m.destFXClusterSizeVariation;
    c->decalFXData = m.decalFXData;
    c->spawnFXShake = m.spawnFXShake;
    c->destFXShake = m.destFXShake;
    c->destFXSound = m.destFXSound;
    c->destFXSize = m.destFXSize;
    c->startAngle = m.startAngle;
    c->realAngleDelay = m.realAngleDelay;
    c->isMine = m.isMine;
    c->isVampiric = m.isVampiric;
    c->isPiercing = m.isPiercing;
    c->projectileSize = m.projectileSize;
    c->targetEnemyType = m.targetEnemyType;
    c->originModel = m.originModel;
    c->shotByPlane = m.shotByPlane;
    c->shotByEnemy = m.shotByEnemy;
    return c;
}

// Copies a superweapon with its projectile part and its running state. The fields are listed one
// by one, and a field that is not listed keeps its default in the copy.
std::shared_ptr<SuperWeaponModel> ModelExtension::CloneSWpnModel(const SuperWeaponModel& m) {
    auto c = std::make_shared<SuperWeaponModel>();
    c->superWeaponType = m.superWeaponType;
    c->countDownTime = m.countDownTime;
    // The running countdown goes along with its full time, so the copy continues from the same
    // point instead of starting over.
    c->countDownCurrent = m.countDownCurrent;
    c->numBuildings = m.numBuildings;
    c->weaponReady = m.weaponReady;
    c->targetPos = m.targetPos;
    c->spawnPosOffset = m.spawnPosOffset;
    c->launchPosOffset = m.launchPosOffset;
    c->typeSprite = m.typeSprite;
    c->isResearched = m.isResearched;
    c->spriteOffset = m.spriteOffset;
    c->spriteScale = m.spriteScale;
    c->enframeScale = m.enframeScale;
    c->projectileSize = m.projectileSize;
    c->projectileBehaviourType = m.projectileBehaviourType;
    c->damageType = m.damageType;
    c->origin = m.origin;
    c->direction = m.direction;
    c->fireSpot = m.fireSpot;
    c->target = m.target;
    c->dmg = m.dmg;
    c->burnDmg = m.burnDmg;
    c->burnTime = m.burnTime;
    c->speed = m.speed;
    c->splash = m.splash;
    c->range = m.range;
    c->salves = m.salves;
    c->salveInterval = m.salveInterval;
    c->fireIntervalRandomization = m.fireIntervalRandomization;
    c->isHoming = m.isHoming;
    c->homingStartDelay = m.homingStartDelay;
    c->isPiercing = m.isPiercing;
    c->isMine = m.isMine;
    c->startAngle = m.startAngle;
    c->realAngleDelay = m.realAngleDelay;
    c->isVampiric = m.isVampiric;
    c->rotateByDirection = m.rotateByDirection;
    c->dispersion = m.dispersion;
    c->ballisticMagnitude = m.ballisticMagnitude;
    c->clusterCount = m.clusterCount;
    c->clusterOffset = m.clusterOffset;
    c->clusterOffsetVariation = m.clusterOffsetVariation;
    c->projectileTemplate = m.projectileTemplate;
    c->spawnFX = m.spawnFX;
    c->spawnFXSize = m.spawnFXSize;
    c->spawnOffsetVariation = m.spawnOffsetVariation;
    c->destFX = m.destFX;
    c->destFXSize = m.destFXSize;
    c->destFXCluster = m.destFXCluster;
    c->spawnFXSound = m.spawnFXSound;
    c->destFXSound = m.destFXSound;
    c->spawnFXShake = m.spawnFXShake;
    c->destFXShake = m.destFXShake;
    c->destFXClusterSize = m.destFXClusterSize;
    c->destFXClusterSizeVariation = m.destFXClusterSizeVariation;
    c->decalFXData = m.decalFXData;
    // Unlike CloneProjectileModel, this copy also carries health, texts, position and object type.
    c->hp = m.hp;
    c->maxHp = m.maxHp;
    c->name = m.name;
    c->subline = m.subline;
    c->position = m.position;
    c->sprite = m.sprite;
    c->objectType = m.objectType;
    return c;
}

// For callers that hold only the base type. It tests the real class of the object and returns
// null, without logging, for a plain projectile.
std::shared_ptr<SuperWeaponModel> ModelExtension::CloneSWpnModel(const ProjectileModel& m) {
    // The argument is now of the derived type, so overload resolution picks the copy function
    // above and this does not call itself.
    if (auto s = dynamic_cast<const SuperWeaponModel*>(&m)) return CloneSWpnModel(*s);
    return nullptr;
}

// Accepts the general model type and returns null for anything that is not a building. A
// TurretModel passes the test because it is a building, but the copy is a plain BuildingModel
// without the turret's own values or weapons.
std::shared_ptr<BuildingModel> ModelExtension::Clone(const ObjectModel& m) {
    auto b = dynamic_cast<const BuildingModel*>(&m);
    if (!b) return nullptr;
    auto c = std::make_shared<BuildingModel>();
    // CostsGainModel
    c->costCash = b->costCash;
    c->costExo = b->costExo;
    c->costMaterial = b->costMaterial;
    c->gainCash = b->gainCash;
    c->gainExogas = b->gainExogas;
    c->gainMaterials = b->gainMaterials;
    c->gainEnergy = b->gainEnergy;
    c->customLevel = b->customLevel;
    c->isResearched = b->isResearched;
    c->upgradePerformed = b->upgradePerformed;
    c->benefit = b->benefit;
    c->view = b->view;
    // BuildingModel, except automatedBuild; the three lists are shared.
    c->constComplete = b->constComplete;
    c->buildingObject = b->buildingObject;
    c->buildingType = b->buildingType;
    c->stateType = b->stateType;
    c->hasEnergy = b->hasEnergy;
    c->hadEnergy = b->hadEnergy;
    c->upgradeDefense = b->upgradeDefense;
    c->upgradeResource = b->upgradeResource;
    c->upgradeEnergy = b->upgradeEnergy;
    c->miscMaxUnits = b->miscMaxUnits;
    c->miscUnits = b->miscUnits;
    c->miscIcon = b->miscIcon;
    c->buildingSound = b->buildingSound;
    c->reSubline = b->reSubline;
    c->destFXTemplate = b->destFXTemplate;
    c->destFXShake = b->destFXShake;
    c->destFXSound = b->destFXSound;
    c->destFXScale = b->destFXScale;
    c->destFXSmolderAmount = b->destFXSmolderAmount;
    c->destFXSmolder = b->destFXSmolder;
    c->constructionLevelReach = b->constructionLevelReach;
    // Because the list is shared, a change made to its contents through the clone shows in the
    // original too. Make a separate list first if the two have to differ.
    c->buildCells = b->buildCells;
    c->superWeaponModels = b->superWeaponModels;
    c->featureModels = b->featureModels;
    // ObjectModel: the id, position and view only.
    c->id = b->id;
    // The id above is carried over, so the clone cannot be told from the original by id, and an id
    // search such as GetLastUpgradeBuildingInfo treats them as the same.
    c->position = b->position;
    c->viewTransform = b->viewTransform;
    return c;
}

// ---- Last completed research ----

std::shared_ptr<BuildingModel> ModelExtension::GetLastUpgradeBuilding(ObjectType objType, bool remove) {
    for (const auto& entry : GamePlayModel::UPGRADES_COMPLETE) {
        if (!entry || entry->upgradeObjectType != objType) continue;
        // The first entry of the type decides: if it has no model the answer is null, and later
        // entries of the same type are not tried.
        if (!entry->model) return nullptr;
        return GetLastUpgradeBuildingInfo(entry->model->id, remove);
    }
    return nullptr;
}

// Collects the entries for one id, whatever their object type, in list order. With remove set,
// they are all taken out of the global list, not just the one returned.
std::shared_ptr<BuildingModel> ModelExtension::GetLastUpgradeBuildingInfo(const std::string& modelId, bool remove) {
    // Holds its own shared pointers, so the entries stay alive and the loop in
    // GetLastUpgradedBuilding is unaffected while the global list shrinks.
    std::vector<std::shared_ptr<Model::Data::LastUpgradeItemData>> matching;
    for (const auto& entry : GamePlayModel::UPGRADES_COMPLETE) {
        // An entry without a model counts as an absent id, which no text equals.
        if (entry && entry->model && entry->model->id == modelId) matching.push_back(entry);
    }
    return GetLastUpgradedBuilding(matching, remove);
}

// Returns the model of the first entry passed in and, on request, removes the passed entries from
// the global list. An empty argument or an empty global list gives null and changes nothing.
std::shared_ptr<BuildingModel> ModelExtension::GetLastUpgradedBuilding(
    const std::vector<std::shared_ptr<Model::Data::LastUpgradeItemData>>& lastUpgrades, bool remove) {
    auto& all = GamePlayModel::UPGRADES_COMPLETE;
    if (all.empty() || lastUpgrades.empty()) return nullptr;
    // Taken before removing: the argument may be the global list itself.
    auto result = lastUpgrades.front() ? lastUpgrades.front()->model : nullptr;
    if (remove) {
        // The copy is needed because the argument may be the global list: erasing from a vector
        // while looping over it would invalidate the loop's iterators. Passing the global list
        // with three entries empties it.
        const auto entries = lastUpgrades;
        for (const auto& entry : entries) {
            // Compares pointers, not contents, so an entry counts as found only if it is the same
            // object. One that is no longer in the list is passed over.
            auto it = std::find(all.begin(), all.end(), entry);
            if (it != all.end()) all.erase(it);
        }
    }
    // The shared pointer taken before the removal keeps the model alive even if the removed entry
    // was its last other owner. It is null if the first entry was null or had no model, though the
    // removal has still taken place.
    return result;
}

}  // namespace Extension
