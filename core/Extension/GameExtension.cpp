#include "core/Extension/GameExtension.h"

#include <algorithm>

#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/ConstructionModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Basic/ResourcesModel.h"
#include "core/Model/Basic/TurretModel.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/Debug.h"

namespace Extension {

using namespace Model::Basic;
using Model::Enum::BuildingType;
using Model::Enum::MissionType;
using Model::Enum::ResourceType;
using Model::Enum::TurretType;

namespace {
const std::vector<std::shared_ptr<BuildingModel>>& Registry() { return ConstructionModel::constructedBuildings; }

bool NoWavesLeft() { return GamePlayModel::MISSION && GamePlayModel::MISSION->wavesLeft == 0; }

const TurretModel* AsTurret(const std::shared_ptr<BuildingModel>& b, TurretType type) {
    auto* t = dynamic_cast<const TurretModel*>(b.get());
    return (t && t->turretType == type) ? t : nullptr;
}
}  // namespace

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

