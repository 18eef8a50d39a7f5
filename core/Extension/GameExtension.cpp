/*
 * Answers shared questions about the running match and starts its effects: upgrade arithmetic,
 * benefit texts, whether a mission is won or lost, what lies at a map point, where to place
 * things, and which popup or explosion to create. The functions keep no state of their own; they
 * read the global models, the registry of constructed buildings, the scene's containers, and the
 * physics and tilemap layers. Sounds, popups and special views are reached through
 * GameExtensionHooks, where an unset hook leads to a fallback or to nothing. InstallViewHooks
 * works the other way round and hands two of these functions to ObjectView.
 */
#include "core/Extension/GameExtension.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <typeinfo>

#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/ConstructionModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Basic/ResourcesModel.h"
#include "core/Model/Basic/TurretModel.h"
#include "core/Design/TurretSO.h"
#include "core/Extension/GameExtensionHooks.h"
#include "core/Extension/ModelExtension.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/EnemyModel.h"
#include "core/Model/Basic/GraphicsConfigModel.h"
#include "core/Model/Basic/ResourceModel.h"
#include "core/Model/Basic/ScenarioModel.h"
#include "core/Model/Basic/SuperWeaponModel.h"
#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Library/Library.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "core/Model/Strings/TextIconType.h"
#include "core/View/Generic/ObjectView.h"
#include "core/Model/Data/DecalFXData.h"
#include "core/Model/Event/BattleEvents.h"
#include "core/Tool/ObjectTimedFadeOut.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Debug.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Mathf.h"
#include "engine/ParticleSystem.h"
#include "engine/Physics.h"
#include "engine/Platform.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tilemap.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace Extension {

using namespace Model::Basic;
using Model::Enum::BuildingType;
using Model::Enum::MissionType;
using Model::Enum::ResourceType;
using Model::Enum::TurretType;
using Model::Enum::UpgradeCategoryType;
using Model::Enum::WorldType;
using Model::Strings::TextIconType;

namespace {
// Returns the live list by reference, so a caller sees buildings come and go between calls.
// Entries may be null, and the loops below test for that before they use one.
const std::vector<std::shared_ptr<BuildingModel>>& Registry() { return ConstructionModel::constructedBuildings; }

// Asks the running mission in GamePlayModel, even when the caller is judging a MissionModel that
// was passed in. Without a running mission the answer is false, so a missing mission never counts
// as having beaten its waves.
bool NoWavesLeft() { return GamePlayModel::MISSION && GamePlayModel::MISSION->wavesLeft == 0; }

// A null entry is fine here, because dynamic_cast turns a null pointer into null. The result is
// borrowed from the shared pointer and lives no longer than the model.
const TurretModel* AsTurret(const std::shared_ptr<BuildingModel>& b, TurretType type) {
    auto* t = dynamic_cast<const TurretModel*>(b.get());
    return (t && t->turretType == type) ? t : nullptr;
}
// Game numbers round to the nearest whole number, halves to the even one.
int R(float v) { return engine::Mathf::RoundToInt(v); }

// The hook may replace the plain number with a richer text; without it the raw dmg value is shown.
std::string DamageText(const ProjectileModel& weapon) {
    if (GameExtensionHooks::damageText) return GameExtensionHooks::damageText(weapon);
    return std::to_string(weapon.dmg);
}

// " <damage icon>: damage\n <speed icon>: speed\n <splash icon>: splash\n <range icon>: range"
std::string StatLines(const std::string& damage, int speed, int splash, int range) {
    return " " + TextIconType::DAMAGE + ": " + damage + "\n " + TextIconType::SPEED + ": " + std::to_string(speed) +
           "\n " + TextIconType::SPLASH + ": " + std::to_string(splash) + "\n " + TextIconType::RANGE + ": " +
           std::to_string(range);
}
// A level-up shows what the turret it turns into can do.
bool TurretLevelUpBenefit(const UpgradeModel& model, std::string& text) {
    // Without a turret to turn into, text is left untouched and false sends GetBenefit on to its
    // other forms.
    const Design::TurretSO* so = model.turretLevelup.get();
    if (!so) return false;
    // Stays empty when the turret type has no model or the hook is not set. The damage line then
    // ends after its colon, while the other three numbers still come from the design data.
    std::string dps;
    if (auto turret = ModelExtension::ToModel(so->turretType))
        dps = GameExtensionHooks::damagePerSecondText ? GameExtensionHooks::damagePerSecondText(*turret) : "";
    text = StatLines(dps, so->speed, so->splash, so->range);
    return true;
}

}  // namespace

// Turns a base value and an upgrade number into the upgraded value. Depending on the category the
// number scales the base by 30 percent steps, multiplies it by whole steps, or is simply added.
int GameExtension::Upgrade(UpgradeCategoryType upgradeType, int origin, int upgrade) {
    switch (upgradeType) {
        case UpgradeCategoryType::DAMAGE:
        case UpgradeCategoryType::RANGE:
        case UpgradeCategoryType::SPEED:
        case UpgradeCategoryType::SPLASH:
        case UpgradeCategoryType::INTERVAL: {
            // Single precision throughout, so that 1.3 x 5 lands on the half and goes to 6.
            const float factor = 1.f + 0.3f * static_cast<float>(upgrade);
            // Base 10 at level 2 gives 1.6 x 10 = 16. Small bases can stand still for a level: 1
            // at level 1 gives 1.3 and rounds back to 1, and at level 2 it gives 1.6 and becomes
            // 2.
            const float value = factor * static_cast<float>(origin);
            return R(value);
        }
        case UpgradeCategoryType::DEFENSE:
        case UpgradeCategoryType::RESOURCE: {
            // The product is formed in 64 bits, because two large ints could overflow a 32-bit
            // one. Base 50 at level 2 gives 50 x 3 = 150; base 0 at level 3 gives 0, which equals
            // the base, so the result is 3.
            const long long product = static_cast<long long>(origin) * (1LL + upgrade);
            const int b = R(static_cast<float>(product));
            // A base that the product leaves unchanged (level 0 or a base of 0) still gains the level.
            return b == origin ? b + upgrade : b;
        }
        // Energy takes the number as an amount and not as a factor: 10 with an upgrade of 5 gives
        // 15.
        case UpgradeCategoryType::ENERGY:
            return origin + upgrade;
        // FEATURE and DAMAGE_DEFENSE end up here as well. The result is 0 and not the base, so a
        // caller that stores it for such a category would wipe the value.
        default:
            engine::Debug::LogError("GameExtension:Upgrade NO CATEGORY DEFINED");
            return 0;
    }
}

// Three hundredths of a second per hitpoint, rounded: 1000 hitpoints take 30 seconds, and 16 or
// fewer round down to 0. The fast mode is a fixed 3 seconds, which is longer than the normal time
// of a very small building.
int GameExtension::GetConstructionTime(int totalHitpoints) {
    if (GamePlayModel::FASTCONSTRUCTION) return 3;
    const float seconds = 0.03f * static_cast<float>(totalHitpoints);
    return R(seconds);
}

// Uses the same scale as GetConstructionTime, but on the cash price: an upgrade for 200 cash takes
// 6 seconds, and a free one takes 0 unless the fast mode sets 3.
int GameExtension::GetUpgradeTime(int cash) {
    if (GamePlayModel::FASTUPGRADE) return 3;
    const float seconds = 0.03f * static_cast<float>(cash);
    return R(seconds);
}

// True as soon as one of the three stocks falls short. Having exactly the price is enough: 100
// cash against a cost of 100 leaves 0, which is not below 0. Energy is not part of this check.
bool GameExtension::NotEnoughResources(const CostsGainModel& model) {
    return ResourcesModel::CASH() - model.costCash < 0 || ResourcesModel::EXOGAS() - model.costExo < 0 ||
           ResourcesModel::MATERIALS() - model.costMaterial < 0;
}

// Adds one repair step to a damaged building and shows it. A building at full health returns at
// once, so it gets neither pop-up nor sound. The hitpoints change even when the building has no
// scene object; then only the visible part is skipped.
void GameExtension::Repair(BuildingModel& b, int modifier) {
    if (b.hp >= b.maxHp) return;
    const int step = modifier * GamePlayModel::REPAIRPOWER;
    // With hp 95, maxHp 100 and a step of 10 this stores 100, while the pop-up below still says
    // 10.
    b.hp = std::min(b.hp + step, b.maxHp);
    engine::GameObject* building = b.buildingObject.get();
    // The view is refreshed after hp has changed, or it would go on showing the old value.
    if (building)
        if (auto* view = building->GetComponent<View::Generic::ObjectView>()) view->UpdateDisplayObject();
    // The pop-up shows the whole step, also when the clamp gave less.
    if (building) {
        if (engine::GameObject* fx = Model::Library::Library::Instantiate(TemplateId::FX_REPAIR,
                                                                          Model::Strings::SceneTransforms::FXCONTAINER())) {
            fx->transform().setPosition(building->transform().position());
            fx->transform().setLocalScale(engine::Vector3(1.f, 1.f, 1.f));
            if (GameExtensionHooks::showRepairAmount) GameExtensionHooks::showRepairAmount(*fx, step);
        }
    }
    if (GameExtensionHooks::playSound) GameExtensionHooks::playSound(Sounds::FX_REPAIR);
}

engine::Color32 GameExtension::HitpointsColor(float ratio) {
    if (ratio > 0.5f) return GraphicsConfigModel::POSITIVE_COLOR;
    if (ratio > 0.1f) return GraphicsConfigModel::WARNING_COLOR;
    return GraphicsConfigModel::NEGATIVE_COLOR;
}

std::string GameExtension::ToTextIcon(ResourceType resourceType) {
    switch (resourceType) {
        case ResourceType::CASH:
            return TextIconType::CASH;
        case ResourceType::MATERIALS:
            return TextIconType::MATERIAL;
        case ResourceType::EXOGAS:
            return TextIconType::EXOGAS;
        // Other resource types have no icon; the empty string lets callers join the result into a
        // text without a test.
        default:
            return "";
    }
}

// Categories without a case of their own give an empty string, and GetBenefit puts its colon and
// value straight after whatever comes back.
std::string GameExtension::UpgradeCatTypeToTextIcon(UpgradeCategoryType upgradeType) {
    switch (upgradeType) {
        case UpgradeCategoryType::DEFENSE:
            return TextIconType::DEFENSE;
        case UpgradeCategoryType::ENERGY:
            return TextIconType::ENERGY;
        case UpgradeCategoryType::RESOURCE:
            return TextIconType::RESOURCE;
        case UpgradeCategoryType::DAMAGE:
            return TextIconType::DAMAGE;
        case UpgradeCategoryType::RANGE:
            return TextIconType::RANGE;
        case UpgradeCategoryType::SPEED:
            return TextIconType::SPEED;
        case UpgradeCategoryType::DAMAGE_DEFENSE:
            return TextIconType::DAMAGE_DEFENSE;
        default:
            return "";
    }
}

// The super weapon goes into DamageText as a ProjectileModel, so the damageText hook covers it in
// the same way as an ordinary weapon.
std::string GameExtension::GetBenefit(const SuperWeaponModel& t) { return StatLines(DamageText(t), t.speed, t.splash, t.range); }

// Picks one of three texts, in this order: the stats of the turret a level-up leads to, the list
// of gains for a feature, or the category's icon with the plain value. A level-up wins even when
// its category is FEATURE.
std::string GameExtension::GetBenefit(const UpgradeModel& model) {
    if (std::string levelUp; TurretLevelUpBenefit(model, levelUp)) return levelUp;
    if (model.upgradeCategory == UpgradeCategoryType::FEATURE) {
        // The order of this table is the order of the lines on screen. The icons are held by
        // pointer, so the strings are not copied for gains that are never shown.
        const std::pair<int, const std::string*> gains[] = {
            {model.gainCash, &TextIconType::CASH},     {model.gainMaterials, &TextIconType::MATERIAL},
            {model.gainExogas, &TextIconType::EXOGAS}, {model.gainEnergy, &TextIconType::ENERGY},
            {model.gainDamage, &TextIconType::DAMAGE}, {model.gainSpeed, &TextIconType::SPEED},
            {model.gainSplash, &TextIconType::SPLASH}, {model.gainRange, &TextIconType::RANGE},
        };
        // A gain of 50 cash adds a plus sign, the cash icon, a colon, 50 and a line break. Gains
        // of 0 or less are left out, so a feature without positive gains yields an empty text, and
        // the last line also ends in a break.
        std::string text;
        for (const auto& [gain, icon] : gains)
            if (gain > 0) text += "+" + *icon + ": " + std::to_string(gain) + "\n";
        return text;
    }
    return UpgradeCatTypeToTextIcon(model.upgradeCategory) + ": " + std::to_string(model.value);
}

// Builds an id from a random number followed directly by the local date and time. ContainsWholeId
// relies on this layout, with the number in front, so the two have to be changed together.
std::string GameExtension::GetID() {
    // The time stamp is only exact to the second, so two ids made within the same second differ by
    // this number alone.
    const float number = engine::Random::value() * 100000.f;
    char digits[32];
    // At most seven significant digits, as a single-precision number is written in general form.
    std::snprintf(digits, sizeof digits, "%.7G", static_cast<double>(number));
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r writes into the local struct, where plain localtime would return a buffer shared
    // with other callers.
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%m/%d/%Y %H:%M:%S", &local);
    return std::string(digits) + stamp;
}

// The drawn number is cast straight to the enum, so the numeric values of WorldType matter:
// inserting or moving an enumerator changes which worlds can come up.
WorldType GameExtension::GetRandomWorld() { return static_cast<WorldType>(engine::Random::Range(0, 5)); }

// Scales the draw to a whole number, so a draw of 0.25 gives the seed 2500.
int GameExtension::GetRandomWorldSeed() { return R(engine::Random::value() * 10000.f); }

// Copies the vegetation and ground cover settings of the mission's world into the mission. The
// model is changed in place and the same pointer is returned, so the result is not a fresh copy. A
// null mission comes back as null.
std::shared_ptr<MissionModel> GameExtension::AddWorldDefautValues(std::shared_ptr<MissionModel> so) {
    if (!so) return so;
    switch (so->worldType) {
        case WorldType::DESERT:
        case WorldType::JUNGLE_COAST:
        case WorldType::MOUNTAIN:
        case WorldType::VOLCANO:
        case WorldType::SNOW:
            break;
        // A mission whose world is not one of the five keeps its own values, and this is not worth
        // a warning.
        default:
            return so;
    }
    // An unset hook and a hook that knows no scenario are treated alike: a warning is logged and
    // the mission stays as it was.
    const ScenarioModel* scenario = GameExtensionHooks::scenario ? GameExtensionHooks::scenario(so->worldType) : nullptr;
    if (!scenario) {
        engine::Debug::LogWarning("GameExtension:AddWorldDefautValues NO SCENARIO FOR " + Model::Enum::ToName(so->worldType));
        return so;
    }
    // From here on the scenario's values replace what the mission held, without asking whether it
    // had been set before.
    so->vegetationAmount = scenario->vegetationAmount;
    so->vegetationLayerChance = scenario->vegetationLayerAdditionChance;
    so->vegetationMaxLayers = scenario->vegetationMaxLayers;
    so->groundCoverAmount = scenario->groundcoverAmount;
    so->groundCoverLayerChance = scenario->groundcoverLayerAdditionChance;
    so->groundCoverMaxLayers = scenario->groundcoverMaxLayers;
    return so;
}

// Counts how many of homing, piercing and burning apply and asks for at least two. A homing weapon
// with burnDmg 5 qualifies; one that only pierces does not.
bool GameExtension::HasALotDmgStats(const ProjectileModel& model) {
    const int stats = (model.isHoming ? 1 : 0) + (model.isPiercing ? 1 : 0) + (model.burnDmg > 0 ? 1 : 0);
    return stats >= 2;
}

bool GameExtension::IsMineIncreaseLvlUp(const UpgradeModel& u) {
    using Model::Enum::FeatureType;
    return u.featureType == FeatureType::MT_INCREASED_MAXMINES || u.featureType == FeatureType::CMT_INCREASED_MAXMINES ||
           u.featureType == FeatureType::NMT_INCREASED_MAXMINES;
}

// Upgrades, enemies and resources cannot be levelled. A building can as long as its scene object
// exists, so one that is destroyed or not yet placed says no. Other models, and also null, say
// yes.
bool GameExtension::IsLevelupableItem(const ObjectModel* model) {
    if (!model) return true;
    if (dynamic_cast<const UpgradeModel*>(model) || dynamic_cast<const EnemyModel*>(model) ||
        dynamic_cast<const ResourceModel*>(model))
        return false;
    if (const auto* building = dynamic_cast<const BuildingModel*>(model)) return building->buildingObject.get() != nullptr;
    return true;
}

TemplateId GameExtension::TemplateByName(std::string_view name) { return VexmoorExtension::ToEnum<TemplateId>(name); }

Sounds GameExtension::SoundByName(std::string_view name) { return VexmoorExtension::ToEnum<Sounds>(name); }

namespace {

using Kind = GameExtensionHooks::ViewKind;
using Model::Strings::SceneTransforms;

// The model held by the object's map-object view; null without one.
ObjectModel* ViewModel(const engine::GameObject& object) {
    // The pointer is borrowed from the view's shared model, so it must not be kept beyond the life
    // of that view.
    auto* view = object.GetComponent<View::Generic::ObjectView>();
    return view ? view->model.get() : nullptr;
}

// True when the object's map-object view is the plain base class, with no view of its own.
bool PlainView(const engine::GameObject& object) {
    auto* view = object.GetComponent<View::Generic::ObjectView>();
    // typeid compares the exact type, where a dynamic_cast would also accept derived views; those
    // have to fail here, so that Carries hands them to the hook.
    return view && typeid(*view) == typeid(View::Generic::ObjectView);
}

// The one place that decides what kind of thing a scene object is; the Is... tests on objects and
// colliders below mostly end here. Null is no kind at all. With the hook set, objects with a
// special view or with no view go to the hook, and the rest are judged by the type of their model.
bool Carries(const engine::GameObject* object, Kind kind) {
    if (!object) return false;
    // A plain map-object view (a stand-in that holds a model) is judged by its model.
    if (GameExtensionHooks::carriesView && !PlainView(*object)) return GameExtensionHooks::carriesView(*object, kind);
    ObjectModel* model = ViewModel(*object);
    auto* resource = dynamic_cast<ResourceModel*>(model);
    switch (kind) {
        // Resource accepts any resource type, whereas Material and Exogas also compare
        // resourceType. A material object is therefore both Resource and Material.
        case Kind::Resource:
            return resource != nullptr;
        case Kind::Building:
            return dynamic_cast<BuildingModel*>(model) != nullptr;
        case Kind::Material:
            return resource && resource->resourceType == ResourceType::MATERIALS;
        // The model cannot tell a recyclable from other material, so a yes can only come from the
        // carriesView hook.
        case Kind::RecyclableMaterial:
            return false;
        case Kind::Exogas:
            return resource && resource->resourceType == ResourceType::EXOGAS;
        case Kind::Projectile:
            return dynamic_cast<ProjectileModel*>(model) != nullptr;
        case Kind::Enemy:
            return dynamic_cast<EnemyModel*>(model) != nullptr;
    }
    return false;
}

// Passes null on, which Carries answers with false, so the callers need no test of their own.
const engine::GameObject* ObjectOf(const engine::Collider* collider) { return collider ? &collider->attachedObject() : nullptr; }

// Searches for a part of the object's name, so names given in the scene are part of the game's
// logic here: renaming an object changes the answers of the probes that use this.
bool NameContains(const engine::Collider* collider, std::string_view part) {
    return collider && collider->attachedObject().name().find(part) != std::string::npos;
}

// The object and everything below it, depth first in child order.
template <class Fn>
void ForEachBelow(engine::Transform* root, Fn&& fn) {
    // The root itself is visited too, so fn has to reject the container if it only wants its
    // contents. A null root visits nothing, which makes a missing container look like an empty
    // one.
    if (!root) return;
    fn(root->gameObject());
    for (engine::Transform* child : root->children()) ForEachBelow(child, fn);
}

// Null when the layer is missing and also when it has no tilemap, so callers have one test to
// make.
engine::Tilemap* TilemapOf(engine::Transform* layer) { return layer ? layer->gameObject().GetComponent<engine::Tilemap>() : nullptr; }

// The map layers are flat: a point finds its cell by x and y, whatever its depth.
engine::Vector3Int CellOf(const engine::Tilemap& map, const engine::Vector3& point) {
    const float layerDepth = map.gameObject().transform().position().z;
    return map.WorldToCell(engine::Vector3(point.x, point.y, layerDepth));
}

// The name has to match as a whole and in case. A missing map and an empty cell both count as not
// having the tile.
bool TileNamed(const engine::Tilemap* map, const engine::Vector3Int& cell, std::string_view name) {
    if (!map) return false;
    const engine::Tile* tile = map->FindTile(cell);
    return tile && tile->name == name;
}

// A character that can stand inside the number part of an id, so that an id found right after
// one is only the tail of a longer id.
bool IdNumberChar(char c) { return (c >= '0' && c <= '9') || c == '.' || c == ',' || c == '+' || c == '-' || c == 'E'; }

// Searches text for id and accepts a hit only when it does not start in the middle of a longer
// number. With the id 345X, the text 12345X is refused because a 2 stands before the hit, while
// A345X is accepted. Ids joined in one text need a separator that IdNumberChar does not know; a
// comma would hide the id after it.
bool ContainsWholeId(const std::string& text, const std::string& id) {
    if (id.empty()) return false;
    // The search goes on one character after a refused hit, so a proper occurrence later in the
    // text is still found.
    for (std::size_t at = text.find(id); at != std::string::npos; at = text.find(id, at + 1))
        if (at == 0 || !IdNumberChar(text[at - 1])) return true;
    return false;
}

// Returns the first building that matches, in the order of the container's children. Only direct
// children are looked at, so a view nested deeper is not found.
std::shared_ptr<BuildingModel> FocusInViews(const std::function<bool(const BuildingModel&)>& match) {
    engine::Transform* buildings = SceneTransforms::BUILDINGS();
    if (!buildings) {
        // Without the scene's container the registry holds the same models in placing order.
        for (const auto& b : Registry())
            if (b && match(*b)) return b;
        return nullptr;
    }
    for (engine::Transform* child : buildings->children()) {
        auto* view = child->gameObject().GetComponent<View::Generic::ObjectView>();
        // The cast shares ownership with the view's model, so the returned building stays valid
        // even if the view goes away.
        auto building = view ? std::dynamic_pointer_cast<BuildingModel>(view->model) : nullptr;
        if (building && match(*building)) return building;
    }
    return nullptr;
}

void PlaySound(Sounds sound) {
    if (GameExtensionHooks::playSound) GameExtensionHooks::playSound(sound);
}

float Distance(const engine::Vector3& a, const engine::Vector3& b) { return engine::Vector3::Distance(a, b); }

// Exact-case template lookup: the name bridges ignore case, construction must not.
TemplateId ExactTemplate(const std::string& name) {
    for (const auto& m : Model::Enum::EnumInfo<TemplateId>::members)
        if (m.name == name) return m.value;
    // The caller still gets a value to work with; a name that matches no enumerator in exact case
    // shows up in the log.
    engine::Debug::LogError("GameExtension: NO TEMPLATE NAMED " + name);
    return TemplateId::NONE;
}

}  // namespace

// Any entry of the type counts, whether or not it is finished or has energy. Callers that need a
// working building must look at those fields themselves.
bool GameExtension::HasBuilding(BuildingType building) {
    return std::any_of(Registry().begin(), Registry().end(), [&](const auto& b) { return b && b->buildingType == building; });
}

int GameExtension::BuildingCount(BuildingType building) {
    return static_cast<int>(std::count_if(Registry().begin(), Registry().end(), [&](const auto& b) { return b && b->buildingType == building; }));
}

bool GameExtension::HasTurret(TurretType turret) {
    return std::any_of(Registry().begin(), Registry().end(), [&](const auto& b) { return AsTurret(b, turret) != nullptr; });
}

// With several buildings of the type, the one that stands first in the registry is returned; null
// means there is none.
std::shared_ptr<BuildingModel> GameExtension::GetBuilding(BuildingType buildingType) {
    for (const auto& b : Registry())
        if (b && b->buildingType == buildingType) return b;
    return nullptr;
}

// The argument is the text that is searched, and each building's id is what is looked for in it.
// The argument may thus be longer than an id, and a building without an id never matches.
std::shared_ptr<BuildingModel> GameExtension::GetBuildingById(const std::string& id) {
    for (const auto& b : Registry())
        if (b && ContainsWholeId(id, b->id)) return b;
    return nullptr;
}

// Looks at the list passed in and not at the registry. Unfinished buildings and turrets do not
// count, so an unfinished building with level 4 next to a finished one with level 2 gives 2, and
// an empty list gives 0.
int GameExtension::GetHighestConstructionLevel(const std::vector<std::shared_ptr<BuildingModel>>& buildings) {
    int highest = 0;
    for (const auto& b : buildings)
        if (b && b->constComplete && !dynamic_cast<const TurretModel*>(b.get()))
            highest = std::max(highest, b->constructionLevelReach);
    return highest;
}

// A feature counts when it is both researched and performed on a building that is still in the
// registry. Losing the only building that has it therefore switches the feature off.
bool GameExtension::HasStillFeature(Model::Enum::FeatureType featureType) {
    for (const auto& b : Registry()) {
        if (!b || !b->featureModels) continue;
        for (const auto& f : *b->featureModels)
            if (f && f->featureType == featureType && f->isResearched && f->upgradePerformed) return true;
    }
    return false;
}

// The available weapons come from the hook alone, so without it the game has no super weapon.
bool GameExtension::HasSuperWeapon(Model::Enum::SuperWeaponType t) {
    if (!GameExtensionHooks::availableSuperWeapons) return false;
    for (const auto& s : GameExtensionHooks::availableSuperWeapons())
        if (s && s->superWeaponType == t) return true;
    return false;
}

bool GameExtension::IsSuperWeaponBuilding(const BuildingModel& building) {
    return building.superWeaponModels && !building.superWeaponModels->empty();
}

// Searches the scene's buildings first and not the registry as GetBuilding does. Despite its name
// it stores nothing; the caller has to assign the result to the mission.
std::shared_ptr<BuildingModel> GameExtension::AssignBuildingInFocus(BuildingType buildingType) {
    return FocusInViews([&](const BuildingModel& b) { return b.buildingType == buildingType; });
}

std::shared_ptr<BuildingModel> GameExtension::AssignTurretInFocus(TurretType turretType) {
    return FocusInViews([&](const BuildingModel& b) {
        auto* t = dynamic_cast<const TurretModel*>(&b);
        return t && t->turretType == turretType;
    });
}

// Adds up the hitpoints of the resources and does not count objects: two rifts with 300 and 200
// give 500. Types other than exogas and materials have no container and give 0.
int GameExtension::GetAllResourcesCount(ResourceType resourceType) {
    engine::Transform* container = nullptr;
    if (resourceType == ResourceType::EXOGAS) container = SceneTransforms::EXOGAS();
    else if (resourceType == ResourceType::MATERIALS) container = SceneTransforms::MATERIALS();
    // Exogas bubbles share the container with the rifts, but only the rifts are the harvest's goal.
    const Kind counted = resourceType == ResourceType::EXOGAS ? Kind::Exogas : Kind::Resource;
    int total = 0;
    ForEachBelow(container, [&](engine::GameObject& object) {
        if (!Carries(&object, counted)) return;
        // The hook can recognise a resource whose view holds no model, so the model is tested
        // again before its hitpoints are read.
        if (ObjectModel* model = ViewModel(object)) total += model->hp;
    });
    return total;
}

// True when a building covers at least one cell of the resource. Cells are compared by x and y
// with a small tolerance, and depth is ignored because the two objects may lie on different
// layers.
bool GameExtension::HasHarvester(const ResourceModel& rmodel, const BuildingModel& bmodel) {
    if (!rmodel.resourceCells || !bmodel.buildCells) return false;
    for (const auto& r : *rmodel.resourceCells)
        for (const auto& b : *bmodel.buildCells)
            if (engine::Mathf::Approximately(r.x, b.x) && engine::Mathf::Approximately(r.y, b.y)) return true;
    return false;
}

bool GameExtension::HasMainMenuMission() {
    return GamePlayModel::MISSION && GamePlayModel::MISSION->missionType == MissionType::MAIN_MENU;
}

// This is not the opposite of HasMainMenuMission: with no mission, or with one of type NONE, both
// are false.
bool GameExtension::HasActiveMission() {
    return GamePlayModel::MISSION && GamePlayModel::MISSION->missionType != MissionType::MAIN_MENU &&
           GamePlayModel::MISSION->missionType != MissionType::NONE;
}

// Losing the headquarters ends a match of any type, which is why it is tested before the mission
// is looked at, even a null one. Only the three mission types about a particular building can fail
// in a second way.
bool GameExtension::HasMissionFailedCondition(const std::shared_ptr<MissionModel>& mission) {
    if (!HasBuilding(BuildingType::HEADQUARTERS)) {
        engine::Debug::Log("GameExtension:HasMissionFailedCondition: HQ DESTROYED");
        return true;
    }
    if (!mission) return false;
    const MissionType t = mission->missionType;
    if (t != MissionType::PROTECT_BUILDING && t != MissionType::CONQUER_BUILDING && t != MissionType::SAVE_THE_WRECK)
        return false;
    // The focus is assigned only once it stands; until then there is nothing to lose.
    const auto& focus = mission->assignedBuildingInFocus;
    // WasSet tells a building that once had a scene object from one that never got one. Both have
    // an empty reference now, but only the first was lost.
    if (focus && focus->buildingObject.WasSet() && !focus->buildingObject) {
        engine::Debug::Log("GameExtension:HasMissionFailedCondition PROTECT_BUILDING/CONQUER failed (lost building)");
        return true;
    }
    return false;
}

// Judges the given mission by its type against the global stocks, clock and registry. Some cases
// also end in success when the running mission has no waves left, so a goal that was missed does
// not keep a match open for ever.
bool GameExtension::HasMissionCompletedCondition(const std::shared_ptr<MissionModel>& mission) {
    if (!mission) return false;
    const MissionModel& m = *mission;
    switch (m.missionType) {
        case MissionType::SURVIVE_TIME:
            return GamePlayModel::MISSIONTIME >= m.timeToSurvive;
        case MissionType::GAIN_RESOURCE_AMOUNT: {
            if (m.resourceToGain == ResourceType::EXOGAS)
                engine::Debug::Log("GameExtension::HasMissionCompletedCondition ResourcesModel.EXOGAS " +
                                   std::to_string(ResourcesModel::EXOGAS()) + " / mission resourceamount " +
                                   std::to_string(m.resourceAmount));
            int stock = 0;
            const char* line = nullptr;
            // Chooses the stock to compare and the line to log. A resource type without a case
            // returns false at once and so never gets to the check for remaining waves.
            switch (m.resourceToGain) {
                case ResourceType::EXOGAS:
                    stock = ResourcesModel::EXOGAS();
                    line = "GameExtension:HasMissionCompletedCondition EXOGAS  (got required EXOGAS)";
                    break;
                case ResourceType::MATERIALS:
                    stock = ResourcesModel::MATERIALS();
                    line = "GameExtension:HasMissionCompletedCondition MATERIALS  (got required MATERIALS)";
                    break;
                case ResourceType::CASH:
                    stock = ResourcesModel::CASH();
                    line = "GameExtension:HasMissionCompletedCondition RESOURCE CASH (got required cash)";
                    break;
                default:
                    return false;
            }
            if (stock >= m.resourceAmount) {
                engine::Debug::Log(line);
                return true;
            }
            // The stock is too low here. With 500 required, 300 in stock and no waves left the
            // mission still counts as completed; with waves to come it goes on.
            return NoWavesLeft();
        }
        case MissionType::GAIN_ENERGY_AMOUNT:
            return GamePlayModel::ENERGY >= m.energyAmount;
        case MissionType::HARVEST_ALL_MATERIALS: {
            engine::Transform* materials = SceneTransforms::MATERIALS();
            // Counts the container's direct children, so 34 are few enough and 35 are not. Without
            // the container the answer depends on the waves alone.
            return (materials && materials->childCount() < 35) || NoWavesLeft();
        }
        case MissionType::HARVEST_ALL_EXOGAS:
            // The amount left is read from the running mission and not from the one passed in;
            // without a running mission the goal is not reached.
            return GamePlayModel::MISSION && GamePlayModel::MISSION->resourceAmountLeft <= 0;
        case MissionType::BUILD_CERTAIN_BUILDING:
            // A turret goal takes precedence, and buildingInFocus is then not looked at.
            if (m.turretInFocus != TurretType::NONE) return HasTurret(m.turretInFocus);
            // A match without a headquarters has already failed, so HasBuilding would be true from
            // the start. The goal is met while there are exactly two.
            if (m.buildingInFocus == BuildingType::HEADQUARTERS) return BuildingCount(BuildingType::HEADQUARTERS) == 2;
            return HasBuilding(m.buildingInFocus);
        case MissionType::CONQUER_BUILDING: {
            // The building in focus has to stand in the registry before anything else counts. Once
            // no waves are left that is enough; until then it must also have energy.
            if (!HasBuilding(m.buildingInFocus)) return false;
            if (NoWavesLeft()) return true;
            for (const auto& b : Registry()) {
                if (!b || !b->hasEnergy) continue;
                // The turret goal decides which of the two comparisons applies, so for each
                // powered building at most one of them can succeed.
                if (m.turretInFocus == TurretType::NONE && b->buildingType == m.buildingInFocus) {
                    engine::Debug::Log("GameExtension:HasMissionCompletedCondition CONQUER_BUILDING/WRECK (got building)");
                    return true;
                }
                if (m.turretInFocus != TurretType::NONE && AsTurret(b, m.turretInFocus)) {
                    engine::Debug::Log("GameExtension:HasMissionCompletedCondition CONQUER_BUILDING(turret) (got building)");
                    return true;
                }
            }
            return false;
        }
        case MissionType::DESTROY_ALL_PORTALS:
            return !HasBuilding(BuildingType::PORTAL);
        // Mission types without a case, such as PROTECT_BUILDING and SAVE_THE_WRECK, are never
        // completed through this check.
        default:
            return false;
    }
}

// ---- Probes ----

engine::Collider* GameExtension::GetColliderAt(const engine::Vector3& objectPos) {
    engine::RaycastHit hit;
    // The ray starts 10 units in front of the point, towards lower z, and runs along positive z:
    // for a point at z -1.5 it starts at -11.5. No length is given, so a collider behind the point
    // can be returned as well.
    const engine::Vector3 from(objectPos.x, objectPos.y, objectPos.z - 10.f);
    return engine::Physics::Raycast(from, engine::Vector3(0.f, 0.f, 1.f), hit) ? hit.collider : nullptr;
}

bool GameExtension::IsNoColliderAt(const engine::Vector3& objectPos) {
    engine::RaycastHit hit;
    // Here the ray starts 20 units in front and is 20 long, so it ends at the point's own depth.
    // For z -1.5 it covers -21.5 to -1.5, and what lies behind the point does not count, unlike in
    // GetColliderAt.
    const engine::Vector3 from(objectPos.x, objectPos.y, objectPos.z - 20.f);
    return !engine::Physics::Raycast(from, engine::Vector3(0.f, 0.f, 1.f), 20.f, hit);
}

// Every collider on the line counts: an enemy passing over a building must not make its cells
// free, so the nearest hit alone is not enough.
bool GameExtension::IsNoBuildingRelevantColliderAt(const engine::Vector3& objectPos) {
    // The start depth is fixed and ignores the z of the point, so positions from different layers
    // get the same answer.
    const engine::Vector3 from(objectPos.x, objectPos.y, -30.f);
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(from, engine::Vector3(0.f, 0.f, 1.f))) {
        const engine::GameObject* object = ObjectOf(hit.collider);
        // Whatever is neither enemy nor projectile blocks the cell, including objects that Carries
        // cannot place at all. An empty line leaves the cell free.
        if (!Carries(object, Kind::Enemy) && !Carries(object, Kind::Projectile)) return false;
    }
    return true;
}

// Checks the point and its four direct neighbours one unit away, so a cell beside a wall counts as
// wall too. Diagonal neighbours are not checked, and for each point only the collider returned by
// GetColliderAt is looked at.
bool GameExtension::IsTerrainWall(const engine::Vector3& objectPos) {
    const engine::Vector3 probes[] = {
        objectPos,
        objectPos + engine::Vector3(1.f, 0.f, 0.f),
        objectPos + engine::Vector3(-1.f, 0.f, 0.f),
        objectPos + engine::Vector3(0.f, 1.f, 0.f),
        objectPos + engine::Vector3(0.f, -1.f, 0.f),
    };
    for (const auto& p : probes) {
        engine::Collider* c = GetColliderAt(p);
        if (c && c->attachedObject().name() == "TERRAINWALL") return true;
    }
    return false;
}

// Finds the water layer by its name in the current world. If the world, the layer or its tilemap
// is missing, nothing counts as water.
bool GameExtension::IsWater(const engine::Vector3& objectPos) {
    engine::World* world = engine::World::CurrentOrNull();
    engine::GameObject* layer = world ? world->Find("BasemapWatermap") : nullptr;
    const engine::Tilemap* map = layer ? layer->GetComponent<engine::Tilemap>() : nullptr;
    return map && TileNamed(map, CellOf(*map, objectPos), "water");
}

// Converts the point to a cell of the energy map and leaves the decision to the overload for
// cells. Without the map there is no energy anywhere.
bool GameExtension::IsInEnergyRange(const engine::Vector3& objectPos) {
    const engine::Tilemap* map = TilemapOf(SceneTransforms::ENERGYMAP());
    return map && IsInEnergyRange(CellOf(*map, objectPos));
}

bool GameExtension::IsInEnergyRange(const engine::Vector3Int& mapObjectPos) {
    return TileNamed(TilemapOf(SceneTransforms::ENERGYMAP()), mapObjectPos, "energyweb");
}

bool GameExtension::IsOnExogasSource(const engine::Vector3& objectPos) { return NameContains(GetColliderAt(objectPos), "ECell"); }

// Accepts an object recognised as a building and also one whose name contains BCell. It sees just
// the first collider on the line, whereas IsNoBuildingRelevantColliderAt goes through them all.
bool GameExtension::IsBuildingAt(const engine::Vector3& position) {
    engine::Collider* c = GetColliderAt(position);
    return c && (Carries(&c->attachedObject(), Kind::Building) || NameContains(c, "BCell"));
}

bool GameExtension::IsBuildingAt(const engine::Tilemap* buildingSpaceMap, const engine::Vector3Int& currPos) {
    return buildingSpaceMap && IsBuildingAt(buildingSpaceMap->GetCellCenterWorld(currPos));
}

// The spot must pass all four tests. The wall test reaches one unit further than the others, so a
// source also keeps that distance from terrain walls.
bool GameExtension::IsExogasSourcePlacementSpace(const engine::Vector3& objectPos) {
    return !IsOnExogasSource(objectPos) && !IsTerrainWall(objectPos) && !IsWater(objectPos) && !IsBuildingAt(objectPos);
}

// Looks at the first object hit in the given direction, at any distance. If that is something
// other than a wall, the answer is false even when a wall stands behind it.
bool GameExtension::IsWall(const engine::Vector3& origin, const engine::Vector3& direction) {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(origin, direction, hit)) return false;
    return NameContains(hit.collider, "Collider1") || NameContains(hit.collider, "Collider2") ||
           NameContains(hit.collider, "Connector") || NameContains(hit.collider, "Sensor");
}

// The limits themselves are still inside: x = 100 is in bounds, 100.5 is out. The same limit of
// 100 applies to depth.
bool GameExtension::IsOutOfGameBounds(const engine::Vector3& position) {
    return position.x > 100.f || position.x < -100.f || position.y > 100.f || position.y < -100.f ||
           position.z < -100.f || position.z > 100.f;
}

// A cell is green when nothing but enemies or projectiles is over its centre and that centre has
// energy. IsBuildingPlacementSpace later relies on the painted tiles and does not repeat these
// tests.
bool GameExtension::IsGreenTileCondition(const engine::Tilemap* buildingSpaceMap, const engine::Vector3Int& currPos) {
    if (!buildingSpaceMap) return false;
    const engine::Vector3 centre = buildingSpaceMap->GetCellCenterWorld(currPos);
    return IsNoBuildingRelevantColliderAt(centre) && IsInEnergyRange(centre);
}

bool GameExtension::IsBuildingPlacementSpace(const BuildingModel& model) {
    // Without this test a model with no cells would pass the loop below and count as placeable
    // anywhere.
    if (!model.buildCells || model.buildCells->empty()) return false;
    const engine::Tilemap* map = TilemapOf(SceneTransforms::BUILDINGMAP());
    if (!map) return false;
    // Reads the tiles as they are painted now, so the building map has to be up to date before
    // this is asked. A single cell that is not green refuses the whole building.
    for (const auto& cell : *model.buildCells)
        if (!TileNamed(map, CellOf(*map, cell), "tile_green")) return false;
    return true;
}

// Collects the world positions of the markers below the child named Space, in child order. That
// child is also handed back through buildSpace, which becomes null when it is missing; the
// returned list is then empty.
std::vector<engine::Vector3> GameExtension::ReadBuildCells(engine::Transform* transform, engine::Transform*& buildSpace) {
    buildSpace = transform ? VexmoorExtension::FindDeepChild(transform, "Space") : nullptr;
    std::vector<engine::Vector3> cells;
    if (!buildSpace) {
        engine::Debug::LogError("GameExtension:ReadBuildCells NO SPACE IN " + (transform ? transform->gameObject().name() : std::string("null")));
        return cells;
    }
    for (engine::Transform* marker : buildSpace->children()) cells.push_back(marker->position());
    return cells;
}

engine::Vector3 GameExtension::ScreenToCellAlign(const engine::Vector3& position) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        engine::Debug::LogError("GameExtension:ScreenToCellAlign NO MAIN CAMERA");
        // Without a camera the screen position is treated as a world position, which also gives it
        // the fixed depth of WorldToCellAlign and not Z_BUILDING.
        return WorldToCellAlign(position);
    }
    const engine::Vector3 world = camera->ScreenToWorldPoint(position);
    // Cells lie on whole numbers. Because halves go to the even number, 2.5 becomes 2 and 3.5
    // becomes 4.
    return engine::Vector3(static_cast<float>(R(world.x)), static_cast<float>(R(world.y)), GraphicsConfigModel::Z_BUILDING);
}

engine::Vector3 GameExtension::ScreenToCellAlign(const engine::Vector3& position, const engine::Vector3& middle) {
    engine::Camera* camera = engine::Camera::main();
    const engine::Vector3 world = camera ? camera->ScreenToWorldPoint(position) : position;
    if (!camera) engine::Debug::LogError("GameExtension:ScreenToCellAlign NO MAIN CAMERA");
    // The middle is taken off before rounding, so that the result is a whole cell again: 7.8 with
    // a middle of 0.5 gives 7.3 and so 7, whereas subtracting afterwards would give 7.5.
    return engine::Vector3(static_cast<float>(R(world.x - middle.x)), static_cast<float>(R(world.y - middle.y)), GraphicsConfigModel::Z_BUILDING);
}

// Snaps x and y to the nearest cell and replaces the depth with a fixed one: x 3.7 becomes 4,
// whatever z was passed in.
engine::Vector3 GameExtension::WorldToCellAlign(const engine::Vector3& position) {
    return engine::Vector3(static_cast<float>(R(position.x)), static_cast<float>(R(position.y)), -1.5f);
}

engine::Vector3 GameExtension::ExoSourceToBuildspaceCell(const engine::Vector3& position) {
    // The cell is rounded first and then shifted by a fixed amount, so x 3.7 gives 4.15. The
    // result is no longer a whole cell and would lose the shift if it were aligned again.
    return engine::Vector3(static_cast<float>(R(position.x)) + 0.15f, static_cast<float>(R(position.y)) + 0.2f, -1.5f);
}

bool GameExtension::CanClickNonUI() {
    engine::Vector2 point;
    // The device, not the phone-layout switch: a desktop mouse never has two fingers.
    if (engine::Platform::isMobilePlatform() && engine::Input::touchCount() > 0) {
        // More than one finger on the screen is not taken as a click on the map.
        if (engine::Input::touchCount() > 1) return false;
        point = engine::Input::GetTouch(0).position;
    } else {
        // With no finger down (or on a desktop) the pointer's last place is what was clicked.
        const engine::Vector3 mouse = engine::Input::mousePosition();
        point = engine::Vector2(mouse.x, mouse.y);
    }
    engine::World* world = engine::World::CurrentOrNull();
    // Without a world or an event system there is no UI that could take the click, so it counts as
    // free. events can only be set when world is, which is why the dereference of world below
    // needs no test.
    engine::EventSystem* events = world ? world->FindService<engine::EventSystem>() : nullptr;
    // A release that a button took is no click on the map, even when the button's panel closed
    // on it and the map lies bare under the pointer now.
    if (events && events->ReleasedOverUIThisFrame()) return false;
    // Any target under the point will do, so the topmost one answers without listing the rest.
    return !events || events->RaycastTop(*world, point) == nullptr;
}

bool GameExtension::IsResource(const engine::Collider* collider) { return Carries(ObjectOf(collider), Kind::Resource); }
bool GameExtension::IsResource(const engine::GameObject* object) { return Carries(object, Kind::Resource); }
bool GameExtension::IsBuilding(const engine::Collider* collider) { return Carries(ObjectOf(collider), Kind::Building); }
bool GameExtension::IsMaterialResource(const engine::Collider* collider) { return Carries(ObjectOf(collider), Kind::Material); }
bool GameExtension::IsRecycleableMaterialResource(const engine::GameObject* object) {
    return Carries(object, Kind::RecyclableMaterial);
}
bool GameExtension::IsExogasResource(const engine::Collider* collider) { return Carries(ObjectOf(collider), Kind::Exogas); }
// Judges a bare model by its type and needs neither a scene object nor the hook, unlike the
// overload for colliders.
bool GameExtension::IsExogasResource(const ObjectModel* m) {
    auto* resource = dynamic_cast<const ResourceModel*>(m);
    return resource && resource->resourceType == ResourceType::EXOGAS;
}
bool GameExtension::IsProjectile(const engine::GameObject* object) { return Carries(object, Kind::Projectile); }
bool GameExtension::IsEnemy(const engine::Collider* collider) { return Carries(ObjectOf(collider), Kind::Enemy); }
bool GameExtension::IsEnemy(const engine::GameObject* object) { return Carries(object, Kind::Enemy); }
// Goes by the object's name and not by its view or model, so it can differ from IsBuilding for the
// same collider.
bool GameExtension::IsUserBuilding(const engine::Collider* collider) {
    return NameContains(collider, "Building") || NameContains(collider, "Turret");
}

// ---- Map positions ----

engine::Vector3 GameExtension::GetRandomBorderPosition(engine::Vector2 innerOffset, bool cornerOnly) {
    const engine::Rect& map = GraphicsConfigModel::MAP;
    // MAP.y is the upper edge and the height runs down from it. A map with x -20, y 20, width 40
    // and height 40 gives, without an offset, east 22, west -22, north 24 and south -26: all four
    // lines lie outside the map, and a positive offset pulls them inwards.
    const float east = map.x + map.width + 2.f - innerOffset.x;
    const float west = map.x - 2.f + innerOffset.x;
    const float north = map.y + 4.f - innerOffset.y;
    const float south = map.y - map.height - 6.f + innerOffset.y;
    // The first draw decides which coordinate stays on its border line, and the second one picks
    // the side.
    const float r1 = engine::Random::value();
    const float r2 = engine::Random::value();
    float x = 0.f;
    float y = 0.f;
    if (r1 > 0.5f) {
        x = r2 > 0.5f ? west : east;
        y = north;
        // Without cornerOnly one coordinate is scaled by a further draw, so the point slides along
        // its border line and no longer sits in the corner.
        if (!cornerOnly) y = north * engine::Random::value();
    } else {
        x = east;
        if (!cornerOnly) x = east * engine::Random::value();
        y = r2 > 0.5f ? south : north;
    }
    return engine::Vector3(x, y, -3.38f);
}

engine::Vector3 GameExtension::GetRandomCornerPosition(float innerOffset) {
    return GetRandomBorderPosition(engine::Vector2(innerOffset, innerOffset), true);
}

engine::Vector3 GameExtension::GetNearestCornerPositionInTolerance(const engine::Vector3& origin, float innerOffset,
                                                                   float maximumTolerance) {
    // Draws random corners until one is close enough, so the result is within reach but not
    // necessarily the nearest. Each miss widens the limit by 10, from 15 to 25 to 35, and so the
    // loop ends even when no corner lies within the first limit.
    for (float tolerance = maximumTolerance;; tolerance += 10.f) {
        const engine::Vector3 p = GetRandomCornerPosition(innerOffset);
        // A point off the number line (a broken origin) would never come closer.
        const float d = Distance(p, origin);
        if (d < tolerance || !std::isfinite(d)) return p;
    }
}

engine::Vector3 GameExtension::GetNearestBorderPosition(const engine::Vector3& origin, engine::Vector2 innerOffset,
                                                        float maximumTolerance) {
    // Works like the corner search, but on border points and with a limit that grows by 1 per
    // miss. The smaller step allows more draws before a distant point is accepted.
    for (float tolerance = maximumTolerance;; tolerance += 1.f) {
        const engine::Vector3 p = GetRandomBorderPosition(innerOffset, false);
        const float d = Distance(p, origin);
        if (d < tolerance || !std::isfinite(d)) return p;
    }
}

engine::Vector3 GameExtension::GetNearestCornerPosition(const engine::Vector3& origin, float innerOffset) {
    const engine::Tilemap* map = TilemapOf(SceneTransforms::BASEMAP());
    if (!map) {
        engine::Debug::LogError("GameExtension:GetNearestCornerPosition NO BASE MAP");
        // Without a base map the caller gets its own position back, so the result may be no corner
        // at all.
        return origin;
    }
    const engine::Vector3 max = map->GetCellCenterWorld(map->origin() + map->size());
    const engine::Vector3 min = map->GetCellCenterWorld(map->origin());
    const float i = innerOffset;
    // The offset moves each corner inwards: with max 50, min -50 and an offset of 3 they lie at 47
    // and -47. All four have depth 0, so the depth of origin adds the same to each distance and
    // does not change which is nearest.
    const engine::Vector3 candidates[] = {
        {max.x - i, max.y - i, 0.f},
        {max.x - i, min.y + i, 0.f},
        {min.x + i, min.y + i, 0.f},
        {min.x + i, max.y - i, 0.f},
    };
    engine::Vector3 best = candidates[0];
    float bestDistance = Distance(best, origin);
    for (const auto& c : candidates)
        if (const float d = Distance(c, origin); d < bestDistance) {
            best = c;
            bestDistance = d;
        }
    return best;
}

// Corners missing from the scene are skipped, and null means that none exists. Of two corners at
// the same distance the first in the list stays.
engine::Transform* GameExtension::GetNearestLandmarkCorner(const engine::Vector3& origin) {
    engine::Transform* nearest = nullptr;
    float nearestDistance = 0.f;
    for (const auto& ref : SceneTransforms::CORNERS) {
        engine::Transform* corner = ref.get();
        if (!corner) continue;
        const float d = Distance(corner->position(), origin);
        if (!nearest || d < nearestDistance) {
            nearest = corner;
            nearestDistance = d;
        }
    }
    return nearest;
}

engine::Transform* GameExtension::GetFarestLandmarkCorner(const engine::Vector3& origin) {
    engine::Transform* farthest = nullptr;
    float farthestDistance = 0.f;
    for (const auto& ref : SceneTransforms::CORNERS) {
        engine::Transform* corner = ref.get();
        if (!corner) continue;
        const float d = Distance(corner->position(), origin);
        // The comparison starts from 0, so a corner exactly at origin is never chosen; if it is
        // the only one, the result is null.
        if (d > farthestDistance) {
            farthest = corner;
            farthestDistance = d;
        }
    }
    return farthest;
}

// Leaves out the nearest and the farthest corner and picks one of the rest at random. With all
// four markers present and at different distances, exactly two are left to choose from.
engine::Transform* GameExtension::GetRandomLandmarkCornerPosition(const engine::Vector3& origin) {
    std::vector<engine::Transform*> corners;
    for (engine::Transform* c : {SceneTransforms::CORNER1(), SceneTransforms::CORNER2(), SceneTransforms::CORNER3(),
                                 SceneTransforms::CORNER4()})
        if (c) corners.push_back(c);
    engine::Transform* nearest = GetNearestLandmarkCorner(origin);
    engine::Transform* farthest = GetFarestLandmarkCorner(origin);
    std::erase_if(corners, [&](engine::Transform* c) { return c == nearest || c == farthest; });
    // Drawn before the tests below, so a call takes one random number no matter how many corners
    // are left.
    const float r = engine::Random::value();
    // A scene without all four markers leaves fewer than two to choose from.
    if (corners.empty()) {
        engine::Debug::LogError("GameExtension:GetRandomLandmarkCornerPosition NO CORNER LEFT");
        return nullptr;
    }
    if (r > 0.5f || corners.size() < 2) return corners[0];
    return corners[1];
}

engine::Vector3 GameExtension::GetRandomBasePosition(float maximumTolerance, float minOffset) {
    engine::GameObject* anchor = nullptr;
    // Once the hook is set it decides alone: if it returns null, the headquarters is not tried and
    // the map's centre is the answer.
    if (GameExtensionHooks::baseAnchor) {
        anchor = GameExtensionHooks::baseAnchor();
    } else if (auto hq = GetBuilding(BuildingType::HEADQUARTERS)) {
        anchor = hq->buildingObject.get();
    }
    // One ask: a second one could name another target, or none.
    if (!anchor) return ConstructionModel::mapCenter;
    const engine::Vector3 base = anchor->transform().position();
    // Gives a random distance from the base along one axis, pushed 2 units further out. With
    // minOffset 5, maximumTolerance 10 and a draw of 0.5, v is 10; if GetRandomPosNeg returns -10,
    // the offset is -12. It never falls between -2 and 2.
    auto offset = [&] {
        const float r = engine::Random::value();
        const int v = R(minOffset + r * maximumTolerance);
        const int d = VexmoorExtension::GetRandomPosNeg(v);
        return static_cast<float>(d > 0 ? d + 2 : d - 2);
    };
    // Two separate statements fix the order of the random draws; as arguments of one constructor
    // call their order would be left to the compiler.
    const float dx = offset();
    const float dy = offset();
    return engine::Vector3(base.x + dx, base.y + dy, 0.f);
}

engine::GameObject* GameExtension::GetClosestMaterial(const engine::Vector3& from) {
    engine::GameObject* closest = nullptr;
    float closestDistance = 0.f;
    ForEachBelow(SceneTransforms::MATERIALS(), [&](engine::GameObject& object) {
        // A material that is switched off, itself or through a parent, is still in the container
        // but must not be chosen as a target.
        if (!object.activeInHierarchy() || !Carries(&object, Kind::Material)) return;
        const float d = Distance(object.transform().position(), from);
        if (!closest || d < closestDistance) {
            closest = &object;
            closestDistance = d;
        }
    });
    return closest;
}

// Searches the scene's buildings and not the registry. A type that is neither ANY nor in the list
// below is not searched for at all and gives null with a log line, just as if none stood on the
// map.
engine::GameObject* GameExtension::GetClosestBuilding(const engine::Vector3& from, BuildingType buildingType) {
    bool known = buildingType == BuildingType::ANY;
    for (BuildingType t : {BuildingType::HEADQUARTERS, BuildingType::POWER_PLANT, BuildingType::RECYCLE_STATION,
                           BuildingType::COLLECTOR, BuildingType::RESEARCH_LAB, BuildingType::RADAR_STATION,
                           BuildingType::NUCLEAR_TOWER, BuildingType::OIL_STATION})
        known = known || t == buildingType;
    engine::GameObject* closest = nullptr;
    float closestDistance = 0.f;
    if (known) {
        ForEachBelow(SceneTransforms::BUILDINGS(), [&](engine::GameObject& object) {
            if (!Carries(&object, Kind::Building)) return;
            auto* model = dynamic_cast<BuildingModel*>(ViewModel(object));
            // With ANY it is enough that Carries recognises a building, even one without a model.
            // For a particular type the model is needed, because the type is stored there.
            if (buildingType != BuildingType::ANY && (!model || model->buildingType != buildingType)) return;
            const float d = Distance(object.transform().position(), from);
            if (!closest || d < closestDistance) {
                closest = &object;
                closestDistance = d;
            }
        });
    }
    if (!closest)
        engine::Debug::Log("GetClosestBuilding: No building of type " + Model::Enum::ToName(buildingType) +
                           " found in map, returning null");
    return closest;
}

namespace {
engine::GameObject* RandomChild(engine::Transform* container) {
    // An empty container has to be caught here, because there would be no valid index to draw.
    if (!container || container->childCount() == 0) return nullptr;
    return &container->GetChild(engine::Random::Range(0, container->childCount()))->gameObject();
}
}  // namespace

// Picks one of the container's direct children without asking Carries what it is, so the caller
// must not assume an active material.
engine::GameObject* GameExtension::GetRandomMaterialTransform() { return RandomChild(SceneTransforms::MATERIALS()); }

engine::GameObject* GameExtension::GetRandomTerrainWall() { return RandomChild(SceneTransforms::ENVIRONMENT()); }

float GameExtension::GetDistanceToMapNorthBorder(const engine::Vector3& position) {
    // Positive while the position is below the border, 0 on it and negative beyond it: with MAP.y
    // 20 a position at y 15 is 5 away.
    return GraphicsConfigModel::MAP.y - position.y;
}

// ---- Effects ----

engine::GameObject* GameExtension::FX(TemplateId templateId, const engine::Vector3& position) {
    // The simple form gives the new object to the caller, who may change it further. Null means
    // that no object could be created from the template.
    engine::GameObject* fx = Model::Library::Library::Instantiate(templateId, SceneTransforms::FXCONTAINER());
    if (!fx) return nullptr;
    fx->transform().setPosition(position);
    fx->transform().setLocalScale(engine::Vector3::one());
    return fx;
}

void GameExtension::FX(TemplateId templateId, const engine::Vector3& position, const engine::Quaternion& rotation,
                       const engine::Vector3& scale, Sounds sound, const std::shared_ptr<engine::Sprite>& sprite,
                       Model::Enum::ShakeType shakeType, engine::GameObject* alternateParent) {
    // Design data names NONE where an object has no effect.
    if (Model::Enum::ToName(templateId).find("NONE") != std::string::npos) return;
    engine::GameObject* fx = Model::Library::Library::Instantiate(templateId, SceneTransforms::FXCONTAINER());
    if (!fx) return;  // the library has logged the missing template
    engine::Transform& t = fx->transform();
    // alternateParent lends only its position. The effect itself stays in the effects container,
    // so it is not removed along with that object.
    t.setPosition(alternateParent ? alternateParent->transform().position() : position);
    if (!(rotation == engine::Quaternion::identity())) t.setRotation(rotation);
    // A scale of zero means that none was given, and the template keeps its own size; applying it
    // would make the effect invisible.
    if (!engine::Vector3::Approximately(scale, engine::Vector3::zero())) {
        t.setLocalScale(scale);
        std::vector<engine::ParticleSystem*> systems;
        fx->GetComponentsInChildren(systems, true);
        // The particle systems below the effect get the scale set on their own transforms as well,
        // in addition to the root.
        for (engine::ParticleSystem* ps : systems) ps->gameObject().transform().setLocalScale(scale);
    }
    if (sprite)
        if (auto* renderer = fx->GetComponent<engine::SpriteRenderer>()) renderer->sprite = sprite;
    // Sound and shake come last, so a template that could not be created stays silent and does not
    // shake the camera.
    if (sound != Sounds::NONE) PlaySound(sound);
    if (shakeType != Model::Enum::ShakeType::NONE) Model::Event::BattleEvents::EXPLO_SHAKE.Raise(shakeType);
}

void GameExtension::DestFX(const BuildingModel& model) {
    // The effect is placed 2.5 lower in z than the building, the side from which the probes above
    // look at the map: a building at -1.5 gets its effect at -4.
    FX(model.destFXTemplate, model.position + engine::Vector3(0.f, 0.f, -2.5f), engine::Quaternion::identity(),
       model.destFXScale, model.destFXSound, nullptr, model.destFXShake, nullptr);
}

// If parent is given, its current position is used and model.position is ignored.
void GameExtension::DestFX(const EnemyModel& model, engine::GameObject* parent) {
    FX(model.destFX, model.position, engine::Quaternion::identity(), model.destFXScale, model.destFXSound, nullptr,
       model.destFXShake, parent);
}

void GameExtension::ProjectileFX(const ProjectileModel& model, Model::Enum::ProjectileFXType fxType) {
    using Model::Enum::ProjectileFXType;
    // Destruction happens at the projectile's position, the spawn effect at its origin. Other
    // effect types do nothing.
    if (fxType == ProjectileFXType::DESTRUCTION)
        FX(model.destFX, model.position, engine::Quaternion::identity(), model.destFXSize, model.destFXSound, nullptr,
           model.destFXShake, nullptr);
    else if (fxType == ProjectileFXType::SPAWN)
        FX(model.spawnFX, model.origin, engine::Quaternion::identity(), model.spawnFXSize, model.spawnFXSound, nullptr,
           model.spawnFXShake, nullptr);
}

void GameExtension::DecalFX(const Model::Data::DecalFXData& decalFXData, const engine::Vector3& position) {
    if (decalFXData.decalType == Model::Enum::DecalFXType::NONE) return;  // no decal wanted
    engine::GameObject* decal =
        Model::Library::Library::Instantiate(GetLibraryTemplate(decalFXData.decalType), SceneTransforms::FXCONTAINER());
    if (!decal) return;
    decal->transform().setPosition(position);
    decal->transform().setLocalScale(decalFXData.scale);
    // The decal gets its own timer, set from the decal data, so nobody has to keep the pointer to
    // remove it later.
    auto* fade = decal->AddComponent<Tool::ObjectTimedFadeOut>();
    fade->lifeTime = decalFXData.lifeTime;
    fade->fadeTime = decalFXData.fadeOutTime;
}

void GameExtension::AddHarvestEffect(TemplateId templateId, const engine::Vector3& position, int amount) {
    engine::GameObject* fx = Model::Library::Library::Instantiate(templateId);
    if (!fx) return;  // the library has logged the missing template
    fx->transform().setPosition(position);
    fx->transform().setLocalScale(engine::Vector3::one());
    // A single unit shows no number. The sound below is played for any amount, but not when the
    // effect could not be created.
    if (amount > 1 && GameExtensionHooks::showHarvestAmount) GameExtensionHooks::showHarvestAmount(*fx, amount);
    PlaySound(Sounds::MATERIAL_COLLECT);
}

void GameExtension::UnlinkFX(engine::GameObject* go, engine::Transform* parent, float removeAfter) {
    if (!go) return;
    // Takes the effect away from its old parent first, so that it can outlive the object it was
    // attached to.
    go->transform().SetParent(parent, true);
    // The next line still uses go, so the code counts on Destroy removing the object later and not
    // on the spot.
    go->world().Destroy(go, removeAfter);
    if (auto* ps = go->GetComponentInChildren<engine::ParticleSystem>(true)) ps->Stop(true);
}

// Picks the effect by the type of the view's model; other models and a missing model have none. An
// enemy also passes its own object, so its effect appears where the view is now and not at the
// position stored in the model.
void GameExtension::DestructionEffect(View::Generic::ObjectView& view) {
    ObjectModel* model = view.model.get();
    if (auto* building = dynamic_cast<BuildingModel*>(model)) DestFX(*building);
    else if (auto* enemy = dynamic_cast<EnemyModel*>(model)) DestFX(*enemy, &view.gameObject());
    else if (auto* shot = dynamic_cast<ProjectileModel*>(model)) ProjectileFX(*shot, Model::Enum::ProjectileFXType::DESTRUCTION);
}

// Joins a prefix and the enumerator's name: HEADQUARTERS asks for BUILDING_HEADQUARTERS. A new
// building type therefore needs a template of exactly that name, otherwise the result is NONE and
// an error is logged.
TemplateId GameExtension::BuildingTypeToTemplate(BuildingType buildingType) {
    return ExactTemplate("BUILDING_" + Model::Enum::ToName(buildingType));
}

TemplateId GameExtension::TurretTypeToTemplate(TurretType turretType) {
    return ExactTemplate("TURRET_" + Model::Enum::ToName(turretType));
}

bool GameExtension::IsInPlacementMode() { return GameExtensionHooks::inPlacementMode && GameExtensionHooks::inPlacementMode(); }

void GameExtension::PlacementDecisionPopup(std::function<void()> posAction, std::function<void()> negAction) {
    engine::GameObject* popup = Model::Library::Library::Instantiate(TemplateId::POPUP_DECISION);
    // Without the popup neither action is ever called, so a caller must not wait for an answer.
    if (!popup) return;
    if (!GameExtensionHooks::placementDecisionPopup) {
        // A popup without its view could never be answered.
        engine::Debug::LogError("GameExtension:PlacementDecisionPopup NO POPUP VIEW");
        popup->world().Destroy(popup);
        return;
    }
    // The actions are moved on and belong to the popup's view from here; this function does not
    // run them itself.
    GameExtensionHooks::placementDecisionPopup(*popup, std::move(posAction), std::move(negAction));
}

void GameExtension::ConstructionMessagePopup(const std::string& headlineTerm, const std::string& messageTerm,
                                             const std::vector<std::string>& headlineParams,
                                             const std::vector<std::string>& messageParams,
                                             std::function<void(const std::string&)> posAction,
                                             std::function<void(const std::string&)> negAction, const std::string& id,
                                             const std::string& posButtonText, const std::string& negButtonText,
                                             bool noNegButton) {
    engine::GameObject* popup = Model::Library::Library::Instantiate(TemplateId::POPUP_MESSAGE);
    if (!popup) return;
    if (!GameExtensionHooks::constructionMessagePopup) {
        engine::Debug::LogError("GameExtension:ConstructionMessagePopup NO POPUP VIEW");
        popup->world().Destroy(popup);
        return;
    }
    // The braces fill the message by position, so their order has to follow the members of
    // ConstructionMessage. Swapping two of the strings would still compile and put the wrong text
    // on the popup.
    GameExtensionHooks::ConstructionMessage message{headlineTerm,         messageTerm,  headlineParams,
                                                    messageParams,        std::move(posAction),
                                                    std::move(negAction), id,           posButtonText,
                                                    negButtonText,        noNegButton};
    GameExtensionHooks::constructionMessagePopup(*popup, message);
}

namespace {
bool MenuShown(const std::function<engine::GameObject*()>& menu) {
    engine::GameObject* object = menu ? menu() : nullptr;
    // Asks for the menu object's own active flag. An unset hook or a menu that does not exist
    // counts as not shown.
    return object && object->activeSelf();
}
}  // namespace

bool GameExtension::IsSettingsMenuVisible() { return MenuShown(GameExtensionHooks::settingsMenu); }
bool GameExtension::IsCreditsMenuVisible() { return MenuShown(GameExtensionHooks::creditsMenu); }
bool GameExtension::IsGameMenuVisible() { return MenuShown(GameExtensionHooks::singleplayerMenu); }

// Stores the two functions in static members of ObjectView, so one call serves all views. It has
// to run before views rely on the click test or on destruction effects.
void GameExtension::InstallViewHooks() {
    View::Generic::ObjectView::canClickNonUI = &GameExtension::CanClickNonUI;
    View::Generic::ObjectView::destructionEffect = &GameExtension::DestructionEffect;
}

}  // namespace Extension
