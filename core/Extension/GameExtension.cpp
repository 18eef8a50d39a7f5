#include "core/Extension/GameExtension.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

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
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Random.h"
#include "engine/Transform.h"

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
const std::vector<std::shared_ptr<BuildingModel>>& Registry() { return ConstructionModel::constructedBuildings; }

bool NoWavesLeft() { return GamePlayModel::MISSION && GamePlayModel::MISSION->wavesLeft == 0; }

const TurretModel* AsTurret(const std::shared_ptr<BuildingModel>& b, TurretType type) {
    auto* t = dynamic_cast<const TurretModel*>(b.get());
    return (t && t->turretType == type) ? t : nullptr;
}
// Game numbers round to the nearest whole number, halves to the even one.
int R(float v) { return engine::Mathf::RoundToInt(v); }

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
    const Design::TurretSO* so = model.turretLevelup.get();
    if (!so) return false;
    std::string dps;
    if (auto turret = ModelExtension::ToModel(so->turretType))
        dps = GameExtensionHooks::damagePerSecondText ? GameExtensionHooks::damagePerSecondText(*turret) : "";
    text = StatLines(dps, so->speed, so->splash, so->range);
    return true;
}

}  // namespace

int GameExtension::Upgrade(UpgradeCategoryType upgradeType, int origin, int upgrade) {
    switch (upgradeType) {
        case UpgradeCategoryType::DAMAGE:
        case UpgradeCategoryType::RANGE:
        case UpgradeCategoryType::SPEED:
        case UpgradeCategoryType::SPLASH:
        case UpgradeCategoryType::INTERVAL: {
            // Single precision throughout, so that 1.3 x 5 lands on the half and goes to 6.
            const float factor = 1.f + 0.3f * static_cast<float>(upgrade);
            const float value = factor * static_cast<float>(origin);
            return R(value);
        }
        case UpgradeCategoryType::DEFENSE:
        case UpgradeCategoryType::RESOURCE: {
            const long long product = static_cast<long long>(origin) * (1LL + upgrade);
            const int b = R(static_cast<float>(product));
            // A base that the product leaves unchanged (level 0 or a base of 0) still gains the level.
            return b == origin ? b + upgrade : b;
        }
        case UpgradeCategoryType::ENERGY:
            return origin + upgrade;
        default:
            engine::Debug::LogError("GameExtension:Upgrade NO CATEGORY DEFINED");
            return 0;
    }
}

int GameExtension::GetConstructionTime(int totalHitpoints) {
    if (GamePlayModel::FASTCONSTRUCTION) return 3;
    const float seconds = 0.03f * static_cast<float>(totalHitpoints);
    return R(seconds);
}

int GameExtension::GetUpgradeTime(int cash) {
    if (GamePlayModel::FASTUPGRADE) return 3;
    const float seconds = 0.03f * static_cast<float>(cash);
    return R(seconds);
}

bool GameExtension::NotEnoughResources(const CostsGainModel& model) {
    return ResourcesModel::CASH() - model.costCash < 0 || ResourcesModel::EXOGAS() - model.costExo < 0 ||
           ResourcesModel::MATERIALS() - model.costMaterial < 0;
}

void GameExtension::Repair(BuildingModel& b, int modifier) {
    if (b.hp >= b.maxHp) return;
    const int step = modifier * GamePlayModel::REPAIRPOWER;
    b.hp = std::min(b.hp + step, b.maxHp);
    engine::GameObject* building = b.buildingObject.get();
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
        default:
            return "";
    }
}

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

std::string GameExtension::GetBenefit(const SuperWeaponModel& t) { return StatLines(DamageText(t), t.speed, t.splash, t.range); }

std::string GameExtension::GetBenefit(const UpgradeModel& model) {
    if (std::string levelUp; TurretLevelUpBenefit(model, levelUp)) return levelUp;
    if (model.upgradeCategory == UpgradeCategoryType::FEATURE) {
        const std::pair<int, const std::string*> gains[] = {
            {model.gainCash, &TextIconType::CASH},     {model.gainMaterials, &TextIconType::MATERIAL},
            {model.gainExogas, &TextIconType::EXOGAS}, {model.gainEnergy, &TextIconType::ENERGY},
            {model.gainDamage, &TextIconType::DAMAGE}, {model.gainSpeed, &TextIconType::SPEED},
            {model.gainSplash, &TextIconType::SPLASH}, {model.gainRange, &TextIconType::RANGE},
        };
        std::string text;
        for (const auto& [gain, icon] : gains)
            if (gain > 0) text += "+" + *icon + ": " + std::to_string(gain) + "\n";
        return text;
    }
    return UpgradeCatTypeToTextIcon(model.upgradeCategory) + ": " + std::to_string(model.value);
}

std::string GameExtension::GetID() {
    const float number = engine::Random::value() * 100000.f;
    char digits[32];
    // At most seven significant digits, as a single-precision number is written in general form.
    std::snprintf(digits, sizeof digits, "%.7G", static_cast<double>(number));
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%m/%d/%Y %H:%M:%S", &local);
    return std::string(digits) + stamp;
}

WorldType GameExtension::GetRandomWorld() { return static_cast<WorldType>(engine::Random::Range(0, 5)); }

int GameExtension::GetRandomWorldSeed() { return R(engine::Random::value() * 10000.f); }

std::shared_ptr<MissionModel> GameExtension::AddWorldDefautValues(std::shared_ptr<MissionModel> so) {
    if (!so) return so;
    switch (so->worldType) {
        case WorldType::DESERT:
        case WorldType::JUNGLE_COAST:
        case WorldType::MOUNTAIN:
        case WorldType::VOLCANO:
        case WorldType::SNOW:
            break;
        default:
            return so;
    }
    const ScenarioModel* scenario = GameExtensionHooks::scenario ? GameExtensionHooks::scenario(so->worldType) : nullptr;
    if (!scenario) {
        engine::Debug::LogWarning("GameExtension:AddWorldDefautValues NO SCENARIO FOR " + Model::Enum::ToName(so->worldType));
        return so;
    }
    so->vegetationAmount = scenario->vegetationAmount;
    so->vegetationLayerChance = scenario->vegetationLayerAdditionChance;
    so->vegetationMaxLayers = scenario->vegetationMaxLayers;
    so->groundCoverAmount = scenario->groundcoverAmount;
    so->groundCoverLayerChance = scenario->groundcoverLayerAdditionChance;
    so->groundCoverMaxLayers = scenario->groundcoverMaxLayers;
    return so;
}

bool GameExtension::HasALotDmgStats(const ProjectileModel& model) {
    const int stats = (model.isHoming ? 1 : 0) + (model.isPiercing ? 1 : 0) + (model.burnDmg > 0 ? 1 : 0);
    return stats >= 2;
}

bool GameExtension::IsMineIncreaseLvlUp(const UpgradeModel& u) {
    using Model::Enum::FeatureType;
    return u.featureType == FeatureType::MT_INCREASED_MAXMINES || u.featureType == FeatureType::CMT_INCREASED_MAXMINES ||
           u.featureType == FeatureType::NMT_INCREASED_MAXMINES;
}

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

bool GameExtension::HasBuilding(BuildingType building) {
    return std::any_of(Registry().begin(), Registry().end(), [&](const auto& b) { return b && b->buildingType == building; });
}

int GameExtension::BuildingCount(BuildingType building) {
    return static_cast<int>(std::count_if(Registry().begin(), Registry().end(), [&](const auto& b) { return b && b->buildingType == building; }));
}

bool GameExtension::HasTurret(TurretType turret) {
    return std::any_of(Registry().begin(), Registry().end(), [&](const auto& b) { return AsTurret(b, turret) != nullptr; });
}

std::shared_ptr<BuildingModel> GameExtension::GetBuilding(BuildingType buildingType) {
    for (const auto& b : Registry())
        if (b && b->buildingType == buildingType) return b;
    return nullptr;
}

// Until the placed buildings carry their views, the focus is taken from the registry, which
// holds the same models in placing order.
std::shared_ptr<BuildingModel> GameExtension::AssignBuildingInFocus(BuildingType buildingType) { return GetBuilding(buildingType); }

std::shared_ptr<BuildingModel> GameExtension::AssignTurretInFocus(TurretType turretType) {
    for (const auto& b : Registry())
        if (AsTurret(b, turretType)) return b;
    return nullptr;
}

// No resource views stand on the map yet: nothing to count.
int GameExtension::GetAllResourcesCount(ResourceType) { return 0; }

bool GameExtension::HasMainMenuMission() {
    return GamePlayModel::MISSION && GamePlayModel::MISSION->missionType == MissionType::MAIN_MENU;
}

bool GameExtension::HasActiveMission() {
    return GamePlayModel::MISSION && GamePlayModel::MISSION->missionType != MissionType::MAIN_MENU &&
           GamePlayModel::MISSION->missionType != MissionType::NONE;
}

bool GameExtension::HasMissionFailedCondition(const std::shared_ptr<MissionModel>& mission) {
    if (!HasBuilding(BuildingType::HEADQUARTERS)) {
        engine::Debug::Log("GameExtension:HasMissionFailedCondition: HQ DESTROYED");
        return true;
    }
    if (!mission) return false;
    const MissionType t = mission->missionType;
    if ((t == MissionType::PROTECT_BUILDING || t == MissionType::CONQUER_BUILDING || t == MissionType::SAVE_THE_WRECK) &&
        !(mission->assignedBuildingInFocus && mission->assignedBuildingInFocus->buildingObject)) {
        engine::Debug::Log("GameExtension:HasMissionFailedCondition PROTECT_BUILDING/CONQUER failed (lost building)");
        return true;
    }
    return false;
}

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
            return NoWavesLeft();
        }
        case MissionType::GAIN_ENERGY_AMOUNT:
            return GamePlayModel::ENERGY >= m.energyAmount;
        case MissionType::HARVEST_ALL_MATERIALS: {
            engine::Transform* materials = Model::Strings::SceneTransforms::MATERIALS();
            return (materials && materials->childCount() < 35) || NoWavesLeft();
        }
        case MissionType::HARVEST_ALL_EXOGAS:
            return GamePlayModel::MISSION && GamePlayModel::MISSION->resourceAmountLeft <= 0;
        case MissionType::BUILD_CERTAIN_BUILDING:
            if (m.turretInFocus != TurretType::NONE) return HasTurret(m.turretInFocus);
            if (m.buildingInFocus == BuildingType::HEADQUARTERS) return BuildingCount(BuildingType::HEADQUARTERS) == 2;
            return HasBuilding(m.buildingInFocus);
        case MissionType::CONQUER_BUILDING: {
            if (!HasBuilding(m.buildingInFocus)) return false;
            if (NoWavesLeft()) return true;
            for (const auto& b : Registry()) {
                if (!b || !b->hasEnergy) continue;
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
        default:
            return false;
    }
}

}  // namespace Extension

