/*
 * Describes a mission as settings for its goal, world, starting stock, level limits, landscape,
 * waves and objects to place. The starting values describe a survival mission on a jungle coast,
 * and Read replaces them with those of the data. The lists sit behind shared pointers to const, so
 * an asset and its missions can use one copy that none of them changes through these pointers.
 */
#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "core/Model/Data/DesignAsset.h"
#include "core/Tool/WaveList.h"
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

namespace Design {

// Design data of one mission. The three lists are shared with the missions made from it.
class MissionSO : public Model::Data::DesignAsset {
public:
    static constexpr std::string_view kClassName = "MissionSO";
    using WaveLists = std::vector<Model::Data::DesignRef<Tool::WaveList>>;
    MissionSO();
    std::string_view ClassName() const override { return kClassName; }
    void Read(const Model::Data::DesignReader& reader) override;

    Model::Enum::MissionType missionType = Model::Enum::MissionType::SURVIVE_ALL_WAVES;
    Model::Enum::WorldType worldType = Model::Enum::WorldType::JUNGLE_COAST;
    int startConstructionLevel = 1;
    int startUpgradeLevel = 1;
    int maxConstructionLevel = 10;
    int maxUpgradeLevel = 10;
    int startCash = 5000;
    int startMaterials = 200;
    int startExogas = 0;
    // Starts as an empty list and not as null, and Read keeps to that, so code can go through it
    // without a null check after either.
    std::shared_ptr<const WaveLists> wavesLists = std::make_shared<WaveLists>();
    int timeToSurvive = 0;
    // Spelled so in the files.
    Model::Enum::ResourceType resouceToGain = Model::Enum::ResourceType::CASH;
    int resourceAmount = 0;
    int energyAmount = 0;
    // Both focus members start at NONE, so a mission singles out no building or turret unless the
    // data does.
    Model::Enum::BuildingType buildingInFocus = Model::Enum::BuildingType::NONE;
    Model::Enum::TurretType turretInFocus = Model::Enum::TurretType::NONE;
    int objectsToConquer = 0;
    std::shared_ptr<const std::vector<Model::Data::PlaceBuildingData>> buildingsToPlace =
        std::make_shared<std::vector<Model::Data::PlaceBuildingData>>();
    std::shared_ptr<const std::vector<Model::Data::PlaceTurretData>> turretsToPlace =
        std::make_shared<std::vector<Model::Data::PlaceTurretData>>();
    // The starting count of 4 agrees with the four flags below, which start on; Read sets the
    // count and the flags independently of one another.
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

}  // namespace Design
