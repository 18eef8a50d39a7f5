#include "core/Model/Data/DesignRanges.h"

#include <cmath>
#include <map>
#include <mutex>
#include <sstream>

#include "core/Model/Data/DesignAssetRegistry.h"

namespace Model::Data {
namespace {

// Shared limits, so that the same kind of number has the same bound in every class.
constexpr double kCost = 1e6;          // cash, materials, exogas prices (shipped up to 8800)
constexpr double kGain = 1e5;          // yields per round (shipped up to 250)
constexpr double kHp = 1e7;            // hit points (shipped up to 36445; research multiplies them)
constexpr double kDamage = 1e6;        // damage per hit (shipped up to 2500)
constexpr double kLevel = 100;         // construction and upgrade levels reached (shipped up to 10)
constexpr double kLevelNeeded = 1000;  // levels required (99 marks "never unlocked")
constexpr double kRange = 200;         // world units; the map is 76 wide
constexpr double kPosition = 200;      // world positions and offsets
constexpr double kScale = 100;         // sprite and effect scales (shipped up to 2.5)
constexpr double kSeconds = 3600;      // waits and lifetimes
constexpr double kShortest = 0.05;     // the shortest wait that is not a spin within one frame
constexpr double kLayers = 16;         // decal layers: each one copies the map (shipped up to 4)
constexpr double kStock = 1e7;         // a mission's starting stock and amounts to gather

constexpr FieldRange kRows[] = {
    // Buildings (turrets inherit these).
    {"BuildingSO", "maxHp", 1, kHp},
    {"BuildingSO", "costCash", 0, kCost},
    {"BuildingSO", "costExo", 0, kCost},
    {"BuildingSO", "costMaterial", 0, kCost},
    {"BuildingSO", "gainCash", 0, kGain},
    {"BuildingSO", "gainExogas", 0, kGain},
    {"BuildingSO", "gainMaterials", 0, kGain},
    {"BuildingSO", "gainEnergy", 0, 1000},
    {"BuildingSO", "constructionLevelRequired", 0, kLevelNeeded},
    {"BuildingSO", "constructionLevelReach", 0, kLevel},
    {"BuildingSO", "spriteOffset", -kPosition, kPosition},
    {"BuildingSO", "spriteScale", 0, kScale},
    {"BuildingSO", "enframeScale", 0, kScale},
    {"BuildingSO", "destFXScale", 0, kScale},
    {"BuildingSO", "destFXSmolderAmount", 0, 10},

    {"TurretSO", "pitchOffset", -kPosition, kPosition},
    {"TurretSO", "damage", 0, kDamage},
    {"TurretSO", "range", 0, kRange},
    {"TurretSO", "minRange", 0, kRange},
    {"TurretSO", "splash", 0, 100},
    // Turning speed: a turret of speed 0 never faces its target.
    {"TurretSO", "speed", 1, 1000},
    {"TurretSO", "fireInterval", kShortest, 600},

    {"EnemySO", "maxHp", 1, kHp},
    {"EnemySO", "dmg", 0, kDamage},
    // The enemy moves and paths by it.
    {"EnemySO", "speed", 1, 500},
    {"EnemySO", "splash", 0, 100},
    {"EnemySO", "range", 0, kRange},
    // 0 for enemies without weapons (the validator asks for it where there are weapons).
    {"EnemySO", "fireRate", 0, 100},
    {"EnemySO", "spriteOffset", -kPosition, kPosition},
    {"EnemySO", "spriteScale", 0, kScale},
    {"EnemySO", "enframeScale", 0, kScale},
    {"EnemySO", "destFXScale", 0, kScale},
    {"EnemySO", "destFXSmolderAmount", 0, 10},
    {"EnemySO", "navMeshRadius", 0.05, 10},

    // Weapons (superweapons inherit these).
    {"ProjectileSO", "dmg", 0, kDamage},
    {"ProjectileSO", "burnDmg", 0, kDamage},
    {"ProjectileSO", "burnTime", 0, 600},
    // 0 for mines, which do not travel.
    {"ProjectileSO", "speed", 0, 1000},
    {"ProjectileSO", "splash", 0, 100},
    {"ProjectileSO", "range", 0, kRange},
    // Shots per salvo, fired one after the other (shipped up to 6).
    {"ProjectileSO", "salves", 1, 50},
    {"ProjectileSO", "salveInterval", 0, 60},
    {"ProjectileSO", "fireIntervalRandomization", 0, 60},
    {"ProjectileSO", "homingStartDelay", 0, 60},
    {"ProjectileSO", "startAngle", -360, 360},
    {"ProjectileSO", "realAngleDelay", 0, 60},
    {"ProjectileSO", "isVampiric", 0, 100},
    {"ProjectileSO", "ballisticMagnitude", 0, 100},
    {"ProjectileSO", "dispersion", 0, 100},
    {"ProjectileSO", "projectileSize", 0, kScale},
    // A blast spawns count.x times count.y pieces (shipped up to 10 by 10).
    {"ProjectileSO", "clusterCount", 0, 32},
    {"ProjectileSO", "clusterOffset", -kPosition, kPosition},
    {"ProjectileSO", "clusterOffsetVariation", 0, kPosition},
    {"ProjectileSO", "spawnOffsetVariation", -kPosition, kPosition},
    {"ProjectileSO", "spawnFXSize", 0, kScale},
    {"ProjectileSO", "destFXSize", 0, kScale},
    {"ProjectileSO", "destFXClusterSize", 0, kScale},
    {"ProjectileSO", "destFXClusterSizeVariation", 0, kScale},
    {"ProjectileSO", "decalFXData.lifeTime", 0, kSeconds},
    {"ProjectileSO", "decalFXData.fadeOutTime", 0, kSeconds},
    {"ProjectileSO", "decalFXData.scale", 0, kScale},

    // Seconds of charging; the charge bar divides by it.
    {"SuperWeaponSO", "countDownTime", 1, kSeconds},
    {"SuperWeaponSO", "spawnPosOffset", -kPosition, kPosition},
    {"SuperWeaponSO", "launchPosOffset", -kPosition, kPosition},
    {"SuperWeaponSO", "costCash", 0, kCost},
    {"SuperWeaponSO", "costExo", 0, kCost},
    {"SuperWeaponSO", "costMaterials", 0, kCost},
    {"SuperWeaponSO", "minConLevel", 0, kLevelNeeded},
    {"SuperWeaponSO", "minUpgradeLevel", 0, kLevelNeeded},

    // Research: `value` is added to a research level that multiplies stats.
    {"UpgradeSO", "value", 0, 1000},
    {"UpgradeSO", "costCash", 0, kCost},
    {"UpgradeSO", "costExo", 0, kCost},
    {"UpgradeSO", "costMaterial", 0, kCost},
    {"UpgradeSO", "gainCash", 0, kGain},
    {"UpgradeSO", "gainExo", 0, kGain},
    {"UpgradeSO", "gainMaterial", 0, kGain},
    {"UpgradeSO", "gainEnergy", 0, 1000},
    {"UpgradeSO", "gainSpeed", 0, 1000},
    {"UpgradeSO", "gainSplash", 0, 100},
    {"UpgradeSO", "gainRange", 0, kRange},
    {"UpgradeSO", "gainDamage", 0, kDamage},
    {"UpgradeSO", "upgradeLevelRequired", 0, kLevelNeeded},
    {"UpgradeSO", "upgradeLevelReach", 0, kLevel},
    {"UpgradeSO", "spriteOffset", -kPosition, kPosition},
    {"UpgradeSO", "spriteScale", 0, kScale},
    {"UpgradeSO", "enframeScale", 0, kScale},

    {"MissionSO", "startConstructionLevel", 1, kLevel},
    {"MissionSO", "startUpgradeLevel", 1, kLevel},
    {"MissionSO", "maxConstructionLevel", 1, kLevel},
    {"MissionSO", "maxUpgradeLevel", 1, kLevel},
    {"MissionSO", "startCash", 0, kStock},
    {"MissionSO", "startMaterials", 0, kStock},
    {"MissionSO", "startExogas", 0, kStock},
    {"MissionSO", "timeToSurvive", 0, 86400},
    {"MissionSO", "resourceAmount", 0, kStock * 10},
    {"MissionSO", "energyAmount", 0, kGain},
    {"MissionSO", "objectsToConquer", 0, 1000},
    {"MissionSO", "buildingsToPlace.position", -kPosition, kPosition},
    {"MissionSO", "turretsToPlace.position", -kPosition, kPosition},
    // Only the first four hills exist.
    {"MissionSO", "hillcount", 0, 10},
    // Cells; the main map is 30 by 24.
    {"MissionSO", "landShift", -30, 30},
    {"MissionSO", "hqShift", -50, 50},
    // Chances compared with a draw from 0 to 1.
    {"MissionSO", "vegetationAmount", 0, 1},
    {"MissionSO", "vegetationLayerChance", 0, 1},
    {"MissionSO", "vegetationMaxLayers", 0, kLayers},
    {"MissionSO", "groundCoverAmount", 0, 1},
    {"MissionSO", "groundCoverLayerChance", 0, 1},
    {"MissionSO", "groundCoverMaxLayers", 0, kLayers},
    // Each portal is placed on a free spot found by search (shipped up to 3).
    {"MissionSO", "numPortals", 0, 20},

    // Waits of the wave controller: 0 would spawn a whole wave within one frame.
    {"WaveSO", "spawnInterval", kShortest, 600},
    {"WaveSO", "groupInterval", kShortest, 600},
    {"WaveSO", "waveInterval", kShortest, kSeconds},
    {"WaveList", "buildupTime", 0, kSeconds},

    {"CircleBehaviourSO", "circleTarget", -kPosition, kPosition},
    {"CircleBehaviourSO", "circleRadius", 0, kRange},
    {"CircleBehaviourSO", "circleRadiusRandomAdd", 0, kRange},
    {"CircleBehaviourSO", "circleOffsetRandomAdd", 0, kRange},
    {"CircleBehaviourSO", "circleAngle", -360, 360},
    {"CircleBehaviourSO", "circleSpeed", 0.1, 100},
    {"FlybyBehaviourSO", "magnitude", 0, 100},
    {"FlybyBehaviourSO", "flyTarget", -kPosition, kPosition},
    {"FlybyBehaviourSO", "originTarget", -kPosition, kPosition},
    {"TransporterBehaviourSO", "deployDistanceTolerance", 0, kRange},
    {"TransporterBehaviourSO", "deployOffset", 0, 100},
    {"TransporterBehaviourSO", "deployInterval", kShortest, 600},
    {"CoastPatrolBehaviourSO", "inlandOffset", 0, 100},

    // World themes (Design/Scenarios): the decal parameters of the map builder.
    {"ScenarioModel", "vegetationOffset", 0, 10},
    {"ScenarioModel", "groundcoverOffset", 0, 10},
    {"ScenarioModel", "vegetationAmount", 0, 1},
    {"ScenarioModel", "vegetationLayerAdditionChance", 0, 1},
    {"ScenarioModel", "vegetationMaxLayers", 0, kLayers},
    {"ScenarioModel", "vegeScaleVariation", 0, 10},
    {"ScenarioModel", "groundcoverAmount", 0, 1},
    {"ScenarioModel", "groundcoverLayerAdditionChance", 0, 1},
    {"ScenarioModel", "groundcoverMaxLayers", 0, kLayers},
    {"ScenarioModel", "groundcoverScaleVariation", 0, 10},
};

std::mutex& UnrangedMutex() {
    static std::mutex m;
    return m;
}
std::set<std::string>& UnrangedSet() {
    static std::set<std::string> s;
    return s;
}

// Every design file reads each of its numbers through here, so the rows are found by key.
const FieldRange* Row(std::string_view className, std::string_view field) {
    static const auto index = [] {
        std::map<std::pair<std::string_view, std::string_view>, const FieldRange*> rows;
        for (const FieldRange& row : kRows) rows.emplace(std::make_pair(row.className, row.field), &row);
        return rows;
    }();
    auto it = index.find(std::make_pair(className, field));
    return it == index.end() ? nullptr : it->second;
}

std::string Number(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

}  // namespace

std::span<const FieldRange> DesignRanges::All() { return kRows; }

std::string DesignRanges::Normalised(std::string_view fieldPath) {
    std::string out;
    out.reserve(fieldPath.size());
    bool inIndex = false;
    for (char c : fieldPath) {
        if (c == '[') inIndex = true;
        if (!inIndex) out += c;
        if (c == ']') inIndex = false;
    }
    return out;
}

const FieldRange* DesignRanges::Find(std::string_view className, std::string_view fieldPath) {
    const std::string field = Normalised(fieldPath);
    std::string cls(className);
    // The class chain is short; the bound guards against a loop in the registrations.
    for (int depth = 0; depth < 16 && !cls.empty(); ++depth) {
        if (const FieldRange* row = Row(cls, field)) return row;
        cls = DesignAssetRegistry::BaseOf(cls);
    }
    std::lock_guard<std::mutex> lock(UnrangedMutex());
    UnrangedSet().insert(std::string(className) + "." + field);
    return nullptr;
}

std::optional<std::string> DesignRanges::Refusal(std::string_view className, std::string_view fieldPath, double value) {
    if (!std::isfinite(value)) return std::string("is not a finite number");
    const FieldRange* row = Find(className, fieldPath);
    if (!row || (value >= row->min && value <= row->max)) return std::nullopt;
    return Number(value) + " is out of range " + Number(row->min) + " to " + Number(row->max);
}

std::set<std::string> DesignRanges::Unranged() {
    std::lock_guard<std::mutex> lock(UnrangedMutex());
    return UnrangedSet();
}

void DesignRanges::ClearUnranged() {
    std::lock_guard<std::mutex> lock(UnrangedMutex());
    UnrangedSet().clear();
}

}  // namespace Model::Data
