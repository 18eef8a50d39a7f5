#pragma once
#include <memory>

#include "core/Model/Enum/BuildingType.h"
#include "core/Model/Enum/ResourceType.h"
#include "core/Model/Enum/TurretType.h"

namespace Model::Basic {
class BuildingModel;
class MissionModel;
}  // namespace Model::Basic

namespace Extension {

// The shared rule library: registry queries and the mission tests. It keeps no state.
class GameExtension {
public:
    static bool HasBuilding(Model::Enum::BuildingType building);
    static int BuildingCount(Model::Enum::BuildingType building);
    static int GetBuildingCount(Model::Enum::BuildingType building) { return BuildingCount(building); }
    static bool HasTurret(Model::Enum::TurretType turret);
    static std::shared_ptr<Model::Basic::BuildingModel> GetBuilding(Model::Enum::BuildingType buildingType);
    static std::shared_ptr<Model::Basic::BuildingModel> AssignBuildingInFocus(Model::Enum::BuildingType buildingType);
    static std::shared_ptr<Model::Basic::BuildingModel> AssignTurretInFocus(Model::Enum::TurretType turretType);
    static int GetAllResourcesCount(Model::Enum::ResourceType resourceType);

    static bool HasMainMenuMission();
    static bool HasActiveMission();

    // The loss and win tests of a mission; they only test and log.
    static bool HasMissionFailedCondition(const std::shared_ptr<Model::Basic::MissionModel>& mission);
    static bool HasMissionCompletedCondition(const std::shared_ptr<Model::Basic::MissionModel>& mission);
};

}  // namespace Extension
