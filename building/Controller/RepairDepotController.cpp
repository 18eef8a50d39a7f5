/*
 * Places a random number of repair depots on a new map and runs the repair loop of a mission or
 * skirmish. The number of powered depots lives in GamePlayModel::REPAIRDEPOTS; energy and
 * destruction events refresh it, and so does each pass of the loop. Mission events control the
 * coroutines: a start replaces whatever is running with a new loop, while completion, failure,
 * abort and restart stop everything.
 */
#include "building/Controller/RepairDepotController.h"

#include <vector>

#include "building/Controller/ConstructionController.h"
#include "core/Extension/GameExtension.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/ConstructionModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Event/BattleEvents.h"
#include "core/Model/Event/GameEvent.h"
#include "core/Model/Event/InitEvent.h"
#include "core/Model/Event/MissionEvent.h"
#include "core/Model/Event/SkirmishEvent.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Random.h"

namespace Controller {

VEXMOOR_REGISTER_COMPONENT(RepairDepotController, "RepairDepotController");

using Extension::GameExtension;
using Extension::VexmoorExtension;
using Model::Basic::BuildingModel;
using Model::Basic::ConstructionModel;
using Model::Basic::GamePlayModel;
using Model::Basic::MissionModel;
using Model::Enum::BuildingStateType;
using Model::Enum::BuildingType;
using Model::Enum::MissionType;
using namespace Model::Event;

void RepairDepotController::UpdateListeners(bool toAdd) {
    using Self = RepairDepotController;
    VexmoorExtension::UpdateListener(GameEvent::GAME_STARTED, toAdd, this, &Self::OnGameStart);
    VexmoorExtension::UpdateListener(InitEvent::FULL_MAP_SET_UP, toAdd, this, &Self::OnMapSetup);
    VexmoorExtension::UpdateListener(MissionEvent::MISSION_STARTED, toAdd, this, &Self::OnMissionStarted);
    VexmoorExtension::UpdateListener(SkirmishEvent::SKIRMISH_STARTED, toAdd, this, &Self::OnMissionStarted);
    // Success shares the handler of failure because both only have to stop the coroutines.
    VexmoorExtension::UpdateListener(MissionEvent::MISSION_COMPLETE, toAdd, this, &Self::OnMissionFailed);
    VexmoorExtension::UpdateListener(MissionEvent::MISSION_FAILED, toAdd, this, &Self::OnMissionFailed);
    VexmoorExtension::UpdateListener(SkirmishEvent::SKIRMISH_FAILED, toAdd, this, &Self::OnMissionFailed);
    VexmoorExtension::UpdateListener(SkirmishEvent::SKIRMISH_ABORTED, toAdd, this, &Self::OnMissionFailed);
    VexmoorExtension::UpdateListener(MissionEvent::MISSION_RESTARTED, toAdd, this, &Self::OnRestarted);
    VexmoorExtension::UpdateListener(BattleEvents::BUILDING_GAINED_ENERGY, toAdd, this, &Self::OnBuildingGainedEnergy);
    VexmoorExtension::UpdateListener(BattleEvents::BUILDING_LOST_ENERGY, toAdd, this, &Self::OnBuildingLostEnergy);
    // Destruction is handled like a loss of energy: either way the depot named by the event must
    // drop out of the count.
    VexmoorExtension::UpdateListener(BattleEvents::BUILDING_DESTROYED, toAdd, this, &Self::OnBuildingLostEnergy);
}

void RepairDepotController::OnGameStart() { GamePlayModel::REPAIRDEPOTS = 0; }

void RepairDepotController::OnMapSetup() {
    const auto& mission = GamePlayModel::MISSION;
    if (!mission || mission->missionType == MissionType::MAIN_MENU || !mission->hasRepairDepots) return;
    StartCoroutine(OnPlaceBuildings(), "OnPlaceBuildings");
}

engine::Routine RepairDepotController::OnPlaceBuildings() {
    co_await engine::EndOfFrame{};
    GamePlayModel::REPAIRDEPOTS = 0;
    foundValidPos = false;
    int n = 0;
    // Three independent draws, so the counts aren't equally likely. With values spread evenly over
    // 0 to 1 they add a depot in 70, 20 and 10 percent of cases: one depot on average, none in 0.3
    // * 0.8 * 0.9 = 21.6 percent and all three in 1.4 percent.
    if (engine::Random::value() > 0.3f) ++n;
    if (engine::Random::value() > 0.8f) ++n;
    if (engine::Random::value() > 0.9f) ++n;
    for (int i = 0; i < n; ++i) {
        co_await StartCoroutine(GetPlacePosition(), "GetPlacePosition");
        // If one search finds no free cell, the remaining depots are dropped as well; those
        // already placed stay.
        if (!foundValidPos) co_return;
        if (ConstructionController* c = contrView())
            c->ConstructAndPlaceDirectly(BuildingType::REPAIR_DEPOT, validPosition, false, true, false);
    }
}

// Counts afresh from the registered buildings. The depot passed as leaving is skipped by identity,
// so the result is right even if it is still listed and still marked as powered when its event
// arrives.
int RepairDepotController::CountPoweredDepots(const BuildingModel* leaving) {
    int n = 0;
    for (const auto& b : ConstructionModel::constructedBuildings)
        if (b && b.get() != leaving && b->buildingType == BuildingType::REPAIR_DEPOT && b->hasEnergy &&
            b->stateType != BuildingStateType::DESTROY)
            ++n;
    return n;
}

// The count follows the depots that stand in the web, whatever they reported before: a depot
// that was powered from its first second counts, and losing an unpowered one costs nothing.
void RepairDepotController::OnBuildingGainedEnergy(std::shared_ptr<BuildingModel> b) {
    // Assigning a fresh count instead of adding one makes a repeated event for the same depot
    // harmless.
    if (b && b->buildingType == BuildingType::REPAIR_DEPOT) GamePlayModel::REPAIRDEPOTS = CountPoweredDepots();
}

void RepairDepotController::OnBuildingLostEnergy(std::shared_ptr<BuildingModel> b) {
    if (b && b->buildingType == BuildingType::REPAIR_DEPOT) GamePlayModel::REPAIRDEPOTS = CountPoweredDepots(b.get());
}

void RepairDepotController::OnMissionStarted(std::shared_ptr<MissionModel>) {
    // Without the stop, a second start event would leave two loops running and repair everything
    // twice a second. It also ends a placement that is still searching.
    StopAllCoroutines();
    StartCoroutine(Repair(), "Repair");
}

void RepairDepotController::OnMissionFailed(std::shared_ptr<MissionModel>) { StopAllCoroutines(); }
void RepairDepotController::OnRestarted() { StopAllCoroutines(); }

engine::Routine RepairDepotController::Repair() {
    for (;;) {
        // The recount on every pass corrects the number even when a depot changed without an
        // event.
        GamePlayModel::REPAIRDEPOTS = CountPoweredDepots();
        if (const int depots = GamePlayModel::REPAIRDEPOTS; depots > 0) {
            // The loop runs over a copy, so a change to the registered list during a repair can't
            // invalidate the iteration, and the shared pointers keep the buildings alive
            // meanwhile.
            const std::vector<std::shared_ptr<BuildingModel>> buildings = ConstructionModel::constructedBuildings;
            // The number of depots is passed on with each repair, 2 for two powered depots. Depots
            // are repaired too, as only portals are left out.
            for (const auto& b : buildings)
                if (b && b->buildingType != BuildingType::PORTAL) GameExtension::Repair(*b, depots);
        }
        // The wait comes after the work, so the first repair happens as soon as the loop starts.
        co_await engine::WaitForSeconds{1.f};
    }
}

}  // namespace Controller
