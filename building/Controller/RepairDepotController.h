#pragma once
#include <memory>

#include "building/Controller/MapPlacementController.h"

namespace Model::Basic {
class BuildingModel;
class MissionModel;
}  // namespace Model::Basic

namespace Controller {

// Puts zero to three repair depots on every new map of a mission that allows them, keeps the
// number of powered depots and, while any is powered, repairs every building but the portals
// once a second.
class RepairDepotController : public MapPlacementController {
public:
    RepairDepotController() = default;
    RepairDepotController(const RepairDepotController& other) : MapPlacementController(other) {}

    void OnGameStart();
    void OnMapSetup();
    void OnMissionStarted(std::shared_ptr<Model::Basic::MissionModel> mission);
    void OnMissionFailed(std::shared_ptr<Model::Basic::MissionModel> mission);
    void OnRestarted();
    void OnBuildingGainedEnergy(std::shared_ptr<Model::Basic::BuildingModel> b);
    void OnBuildingLostEnergy(std::shared_ptr<Model::Basic::BuildingModel> b);
    // The registered depots that stand in the energy web, leaving out one that is going.
    static int CountPoweredDepots(const Model::Basic::BuildingModel* leaving = nullptr);

protected:
    void UpdateListeners(bool toAdd) override;

private:
    void Restart();
    engine::Routine OnPlaceBuildings();
    engine::Routine Repair();
};

}  // namespace Controller
