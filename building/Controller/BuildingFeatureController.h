#pragma once
#include <memory>

#include "core/Controller/BaseController.h"
#include "core/Model/Enum/BuildingType.h"

namespace Model::Basic {
class BuildingModel;
class EnemyModel;
class MissionModel;
}  // namespace Model::Basic

namespace Controller {

// Keeps the game-wide flags that powered buildings and bought features give (recycling,
// auto-recycling, double and triple money, instant harvest, research, flamethrowers, radar), the
// powered distraction beacons and the mine allowance, in step with the buildings' energy and
// feature events; and drops scrap where a killed enemy falls. Its state lives in GamePlayModel.
class BuildingFeatureController : public BaseController {
public:
    static constexpr int kMinesPerTurret = 40;

    void OnBuildingLostEnergy(std::shared_ptr<Model::Basic::BuildingModel> b);
    void OnBuildingGainedEnergy(std::shared_ptr<Model::Basic::BuildingModel> b);
    void OnEnemyDestroyed(std::shared_ptr<Model::Basic::EnemyModel> e);
    void OnMissionStart(std::shared_ptr<Model::Basic::MissionModel> mission);
    void OnInstantHarvest(std::shared_ptr<Model::Basic::BuildingModel> b);
    void OnDoubleMoney(std::shared_ptr<Model::Basic::BuildingModel> b);
    void OnTripleMoney(std::shared_ptr<Model::Basic::BuildingModel> b);
    void OnAutoRecycle(std::shared_ptr<Model::Basic::BuildingModel> b);

    static void AddDistractionBeacon(const std::shared_ptr<Model::Basic::BuildingModel>& b);
    static void RemoveDistractionBeacon(const std::shared_ptr<Model::Basic::BuildingModel>& b);
    // Whether a constructed building of the type has energy; `except` (a building being lost)
    // never counts.
    static bool CheckAvailabilityAndEnergy(Model::Enum::BuildingType t,
                                           const Model::Basic::BuildingModel* except = nullptr);
    // The cash a killed enemy pays under the money flags: its hit points times the cash modifier,
    // tripled with triple money, else doubled with double money.
    static int KillBounty(int maxHp);
    static bool IsMineTurret(const Model::Basic::BuildingModel& b);

protected:
    void UpdateListeners(bool toAdd) override;
};

}  // namespace Controller
