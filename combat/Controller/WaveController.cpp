#include "combat/Controller/WaveController.h"

#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Event/GameEvent.h"
#include "core/Model/Event/MenuEvent.h"
#include "core/Model/Event/MissionEvent.h"
#include "core/Model/Event/SkirmishEvent.h"
#include "core/Model/Event/WaveEvent.h"
#include "engine/ComponentRegistry.h"

namespace Controller {

VEXMOOR_REGISTER_COMPONENT(WaveController, "WaveController");

using Extension::VexmoorExtension;
using Model::Basic::GamePlayModel;
using Model::Enum::GamePhaseType;
using namespace Model::Event;

void WaveController::UpdateListeners(bool toAdd) {
    VexmoorExtension::UpdateListener(GameEvent::GAME_STARTED, toAdd, this, &WaveController::OnGameStarted);
    VexmoorExtension::UpdateListener(MissionEvent::MISSION_COMPLETE, toAdd, this, &WaveController::OnMissionEnded);
    VexmoorExtension::UpdateListener(MissionEvent::MISSION_FAILED, toAdd, this, &WaveController::OnMissionEnded);
    VexmoorExtension::UpdateListener(MissionEvent::MISSION_RESTARTED, toAdd, this, &WaveController::OnGameEnded);
    VexmoorExtension::UpdateListener(SkirmishEvent::SKIRMISH_FAILED, toAdd, this, &WaveController::OnMissionEnded);
    VexmoorExtension::UpdateListener(MenuEvent::MENU_MAIN, toAdd, this, &WaveController::OnGameEnded);
}

void WaveController::OnGameStarted() {
    StopAllCoroutines();
    GamePlayModel::GAMEPHASE = GamePhaseType::BUILDUP;
    StartCoroutine(Waves(), "Waves");
}

void WaveController::OnGameEnded() {
    StopAllCoroutines();
    GamePlayModel::WAVE_LEVEL = 1;
    GamePlayModel::GAMEPHASE = GamePhaseType::IDLE;
}

void WaveController::OnMissionEnded(std::shared_ptr<Model::Basic::MissionModel>) { OnGameEnded(); }

engine::Routine WaveController::Waves() {
    GamePlayModel::WAVE_COUNTDOWN_CUR = GamePlayModel::WAVE_COUNTDOWN_MAX;
    WaveEvent::COUNTDOWN.Raise();
    while (GamePlayModel::WAVE_COUNTDOWN_CUR > 0) {
        co_await engine::WaitForSeconds{1.f};
        GamePlayModel::WAVE_COUNTDOWN_CUR -= 1;
    }
    WaveEvent::COUNTDOWN_ZERO.Raise();
    GamePlayModel::WAVE_LEVEL = 1;
    GamePlayModel::GAMEPHASE = GamePhaseType::IDLE;
    WaveEvent::END_OF_WAVES.Raise();
}

}  // namespace Controller
