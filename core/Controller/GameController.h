#pragma once
#include <functional>
#include <memory>

#include "core/Controller/BaseController.h"
#include "core/Model/Enum/MissionType.h"
#include "core/Model/Enum/ResourceType.h"

namespace engine {
class Object;
}
namespace Model::Basic {
class MissionModel;
}
namespace Model::Data {
class NewGameData;
}

namespace Controller {

// Runs a mission from its start: makes it the running one, orders its map, asks for an
// interstitial, and runs the mission timer, the win and loss check, the harvest count and the
// assignment of the building in focus. Pauses, resumes and returns the state to idle.
class GameController : public BaseController {
public:
    GameController() = default;
    // A copy takes no running routine of the original.
    GameController(const GameController& other) : BaseController(other) {}

    void OnMissionOrSkirmishSelect(std::shared_ptr<Model::Basic::MissionModel> missionModel);
    void OnMapSetUp();
    void OnGameStarted();
    void OnWavesCompleted();
    void OnMissionComplete(std::shared_ptr<Model::Basic::MissionModel> missionModel);
    void OnMissionFailed(std::shared_ptr<Model::Basic::MissionModel> missionModel);
    void OnRestarted();
    void OnPause();
    void OnUnpause();
    void OnEnergyChanged(int value);
    void OnMenuMain();

    // A popup that opens while the game is paused holds the pause until it closes (or starts to
    // answer): a resume asked for meanwhile, by another popup's answer or a step of the tour,
    // waits for the last of them. Holds only count while a game controller lives.
    static void HoldPause(const engine::Object& holder);
    static void ReleasePause(const engine::Object& holder);
    // The holders that are still there.
    static int PauseHolds();

    static void ApplyMission(Model::Basic::MissionModel& missionModel, Model::Data::NewGameData& data);

    // The progress toast of the win and loss check; the user interface fills it in.
    static std::function<void(Model::Enum::MissionType)> statusMinimessage;

protected:
    void UpdateListeners(bool toAdd) override;

private:
    engine::Routine MissionTimer();
    engine::Routine CheckMissionCondition();
    engine::Routine CheckAllResources(Model::Enum::ResourceType resourceType);
    engine::Routine AssignBuildingInFocusRoutine();

    engine::RoutineHandle checkRoutine_;
};

}  // namespace Controller
