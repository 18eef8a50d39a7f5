/*
 * Holds the state of one mission as plain data: what ends it, what the player starts with, how far
 * the goal is, and how the map is shaped. Copying is memberwise, so a copy gets its own counters
 * and map values but shares the wave and placement lists and the focused building with its source.
 * The const element types keep those shared lists from being changed through a mission.
 */
#pragma once
#include <memory>
#include <vector>

#include "core/Model/Data/DesignRef.h"
#include "core/Model/Data/PlaceBuildingData.h"
#include "core/Model/Data/PlaceTurretData.h"
#include "core/Model/Enum/BuildingType.h"
#include "core/Model/Enum/LandType.h"
#include "core/Model/Enum/MissionType.h"
#include "core/Model/Enum/ResourceType.h"
#include "core/Model/Enum/TurretType.h"
#include "core/Model/Enum/WorldType.h"
#include "engine/Vector2Int.h"
#include "engine/Vector3Int.h"

namespace Tool {
class WaveList;
}

namespace Model::Basic {

class BuildingModel;

// One mission: its condition, start values, counters and map parameters.
class MissionModel {
public:
    MissionModel();
    virtual ~MissionModel();
    // Declaring the copy operations and the destructor suppresses the implicit moves, so moving a
    // mission copies it.
    MissionModel(const MissionModel&) = default;
    MissionModel& operator=(const MissionModel&) = default;

    Model::Enum::MissionType missionType = Model::Enum::MissionType::SURVIVE_ALL_WAVES;
    Model::Enum::WorldType worldType = Model::Enum::WorldType::JUNGLE_COAST;
    bool wasLoaded = false;
    // Shared with the design data, never changed.
    std::shared_ptr<const std::vector<Model::Data::DesignRef<Tool::WaveList>>> waveLists;
    // Starts at 0 and is not derived from waveLists here; whoever sets the lists must set the
    // count as well.
    int wavesLeft = 0;
    int startConstructionLevel = 1;
    int startUpgradeLevel = 1;
    int maxConstructionLevel = 1;
    int maxUpgradeLevel = 1;
    int startCash = 5000;
    int startMaterials = 200;
    int startExogas = 0;
    int timeToSurvive = 0;
    // The running counterpart of timeToSurvive. The two are separate fields, and nothing in the
    // class keeps them in step.
    int timeToSurviveLeft = 0;
    Model::Enum::ResourceType resourceToGain = Model::Enum::ResourceType::CASH;
    int resourceAmount = 0;
    int resourceAmountLeft = 0;
    int energyAmount = 0;
    int energyAmountLeft = 0;
    Model::Enum::BuildingType buildingInFocus = Model::Enum::BuildingType::NONE;
    // Owning pointer: the mission keeps this building's model alive for as long as it holds it.
    // Null by default.
    std::shared_ptr<BuildingModel> assignedBuildingInFocus;
    Model::Enum::TurretType turretInFocus = Model::Enum::TurretType::NONE;
    int objectsToConquer = 0;
    // Shared with the design data, never changed.
    std::shared_ptr<const std::vector<Model::Data::PlaceBuildingData>> buildingsToPlace;
    std::shared_ptr<const std::vector<Model::Data::PlaceTurretData>> turretsToPlace;
    int hillcount = 4;
    bool hill1 = true;
    bool hill2 = true;
    bool hill3 = true;
    bool hill4 = true;
    Model::Enum::LandType landType = Model::Enum::LandType::HILL;
    engine::Vector2Int landShift;
    engine::Vector3Int hqShift;
    float vegetationAmount = 0.5f;
    float vegetationLayerChance = 1.f;
    float vegetationMaxLayers = 3.f;
    float groundCoverAmount = 0.5f;
    float groundCoverLayerChance = 0.5f;
    float groundCoverMaxLayers = 3.f;
    bool hasRepairDepots = true;
    int numPortals = 0;
};

}  // namespace Model::Basic
