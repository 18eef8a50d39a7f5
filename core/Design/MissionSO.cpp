/*
 * Fills a mission design from a DesignReader and registers the class with the design asset
 * registry. Single values go straight into the members. The three lists are first built in local
 * vectors and then put in place as pointers to const, so Read gives the asset new lists and leaves
 * alone the ones that missions may already share.
 */
#include "core/Design/MissionSO.h"

#include "core/Model/Data/DesignAssetRegistry.h"
#include "core/Model/Data/DesignReader.h"
#include "core/Tool/WaveList.h"

namespace Design {

VEXMOOR_REGISTER_DESIGN_ASSET(MissionSO, "");

MissionSO::MissionSO() = default;

void MissionSO::Read(const Model::Data::DesignReader& r) {
    r.ReadEnum("missionType", missionType);
    r.ReadEnum("worldType", worldType);
    r.Read("startConstructionLevel", startConstructionLevel);
    r.Read("startUpgradeLevel", startUpgradeLevel);
    r.Read("maxConstructionLevel", maxConstructionLevel);
    r.Read("maxUpgradeLevel", maxUpgradeLevel);
    r.Read("startCash", startCash);
    r.Read("startMaterials", startMaterials);
    r.Read("startExogas", startExogas);
    // The member points to const and cannot be filled directly, hence the local vector; even an
    // empty result leaves wavesLists pointing to a list and not null.
    auto waves = std::make_shared<WaveLists>();
    r.ReadRefList("wavesLists", *waves);
    wavesLists = waves;
    r.Read("timeToSurvive", timeToSurvive);
    r.ReadEnum("resouceToGain", resouceToGain);
    r.Read("resourceAmount", resourceAmount);
    r.Read("energyAmount", energyAmount);
    r.ReadEnum("buildingInFocus", buildingInFocus);
    r.ReadEnum("turretInFocus", turretInFocus);
    r.Read("objectsToConquer", objectsToConquer);
    auto buildings = std::make_shared<std::vector<Model::Data::PlaceBuildingData>>();
    // Here e reads the keys of one list element, while r stays with the mission; the index is not
    // needed. The callback holds the local variables by reference, so it must not outlive this
    // call.
    r.ReadObjectList("buildingsToPlace", [&](const Model::Data::DesignReader& e, std::size_t) {
        Model::Data::PlaceBuildingData place(Model::Enum::BuildingType::NONE, engine::Vector2());
        e.ReadEnum("building", place.building);
        e.Read("position", place.position);
        buildings->push_back(place);
    });
    buildingsToPlace = buildings;
    auto turrets = std::make_shared<std::vector<Model::Data::PlaceTurretData>>();
    r.ReadObjectList("turretsToPlace", [&](const Model::Data::DesignReader& e, std::size_t) {
        // Starts at ARTILLERY, where the building entry above starts at NONE; the turret key is
        // then read over it.
        Model::Data::PlaceTurretData place(Model::Enum::TurretType::ARTILLERY, engine::Vector2());
        e.ReadEnum("turret", place.turret);
        e.Read("position", place.position);
        turrets->push_back(place);
    });
    turretsToPlace = turrets;
    r.Read("hillcount", hillcount);
    r.Read("hill1", hill1);
    r.Read("hill2", hill2);
    r.Read("hill3", hill3);
    r.Read("hill4", hill4);
    r.ReadEnum("landType", landType);
    r.Read("landShift", landShift);
    r.Read("hqShift", hqShift);
    r.Read("vegetationAmount", vegetationAmount);
    r.Read("vegetationLayerChance", vegetationLayerChance);
    r.Read("vegetationMaxLayers", vegetationMaxLayers);
    r.Read("groundCoverAmount", groundCoverAmount);
    r.Read("groundCoverLayerChance", groundCoverLayerChance);
    r.Read("groundCoverMaxLayers", groundCoverMaxLayers);
    r.Read("hasRepairDepots", hasRepairDepots);
    r.Read("numPortals", numPortals);
}

}  // namespace Design
