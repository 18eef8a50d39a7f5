/*
 * Runs a mission from its selection to its end and sets the game's time scale. Selecting a mission
 * stores it in GamePlayModel::MISSION, copies its settings into new-game data, announces the new
 * game and starts the timer, the win and loss check and the routine its type needs. The timer and
 * the checks read that global again after each wait, since handlers can replace it. Completion,
 * failure, restart and the main menu stop the routines. Pausing is separate: static holds can
 * delay a resume until the last holder lets go.
 */
#include "core/Controller/GameController.h"

#include <algorithm>
#include <vector>

#include "core/Extension/GameExtension.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/ConstructionModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Data/NewGameData.h"
#include "core/Model/Event/AdEvents.h"
#include "core/Model/Event/EnergyEvent.h"
#include "core/Model/Event/GameEvent.h"
#include "core/Model/Event/InitEvent.h"
#include "core/Model/Event/MenuEvent.h"
#include "core/Model/Event/MissionEvent.h"
#include "core/Model/Event/SkirmishEvent.h"
#include "core/Model/Event/WaveEvent.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/CanvasGroup.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/Mathf.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "engine/Time.h"

namespace Controller {

VEXMOOR_REGISTER_COMPONENT(GameController, "GameController");

using Extension::GameExtension;
using Extension::VexmoorExtension;
using Model::Basic::GamePlayModel;
using Model::Basic::MissionModel;
using Model::Data::NewGameData;
using Model::Enum::MissionType;
using Model::Enum::ResourceType;
using Model::Enum::TurretType;
using namespace Model::Event;

std::function<void(MissionType)> GameController::statusMinimessage;

namespace {

// The controller that owns the time scale; the pause holds act only through it.
engine::Ref<GameController> liveController;
// Weak handles: a holder destroyed without a word (a cleared scene) holds nothing.
std::vector<engine::Ref<const engine::Object>> pauseHolders;
// A resume came while a popup held the pause: it happens when the last hold goes.
bool resumeWaiting = false;

// Erases handles whose object is gone, so that the list's size counts live holders only.
void DropGoneHolders() {
    pauseHolders.erase(std::remove_if(pauseHolders.begin(), pauseHolders.end(), [](const auto& h) { return !h; }),
                       pauseHolders.end());
}

}  // namespace

// Records a holder once, however often it asks, so that one release is enough to undo it. Taking a
// hold does not stop time; it only makes a later unpause wait.
void GameController::HoldPause(const engine::Object& holder) {
    DropGoneHolders();
    for (const auto& h : pauseHolders)
        if (h.get() == &holder) return;
    pauseHolders.emplace_back(&holder);
}

// Removes this holder together with those that were destroyed. Time resumes here only if something
// was removed, no hold is left and an unpause is waiting: with holders A and B and a waiting
// resume, releasing A leaves time stopped and releasing B sets the scale back to 1.
void GameController::ReleasePause(const engine::Object& holder) {
    const std::size_t before = pauseHolders.size();
    pauseHolders.erase(std::remove_if(pauseHolders.begin(), pauseHolders.end(),
                                      [&](const auto& h) { return !h || h.get() == &holder; }),
                       pauseHolders.end());
    if (pauseHolders.size() == before || !pauseHolders.empty() || !resumeWaiting) return;
    resumeWaiting = false;
    if (liveController) engine::Time::timeScale = 1.f;
}

int GameController::PauseHolds() {
    DropGoneHolders();
    return static_cast<int>(pauseHolders.size());
}

// The live controller is set on joining. On leaving it is cleared only if it is still this one, so
// another controller enabled in between keeps its place.
void GameController::UpdateListeners(bool toAdd) {
    if (toAdd) liveController = this;
    else if (liveController.get() == this) liveController = nullptr;
    VexmoorExtension::UpdateListener(MissionEvent::MISSION_STARTED, toAdd, this, &GameController::OnMissionOrSkirmishSelect);
    VexmoorExtension::UpdateListener(SkirmishEvent::SKIRMISH_STARTED, toAdd, this, &GameController::OnMissionOrSkirmishSelect);
    VexmoorExtension::UpdateListener(InitEvent::FULL_MAP_SET_UP, toAdd, this, &GameController::OnMapSetUp);
    VexmoorExtension::UpdateListener(GameEvent::GAME_STARTED, toAdd, this, &GameController::OnGameStarted);
    VexmoorExtension::UpdateListener(WaveEvent::END_OF_WAVES, toAdd, this, &GameController::OnWavesCompleted);
    VexmoorExtension::UpdateListener(MissionEvent::MISSION_COMPLETE, toAdd, this, &GameController::OnMissionComplete);
    VexmoorExtension::UpdateListener(MissionEvent::MISSION_FAILED, toAdd, this, &GameController::OnMissionFailed);
    VexmoorExtension::UpdateListener(MissionEvent::MISSION_RESTARTED, toAdd, this, &GameController::OnRestarted);
    VexmoorExtension::UpdateListener(SkirmishEvent::SKIRMISH_FAILED, toAdd, this, &GameController::OnMissionFailed);
    VexmoorExtension::UpdateListener(GameEvent::PAUSE, toAdd, this, &GameController::OnPause);
    VexmoorExtension::UpdateListener(GameEvent::UNPAUSE, toAdd, this, &GameController::OnUnpause);
    VexmoorExtension::UpdateListener(EnergyEvent::ENERGY_CHANGED, toAdd, this, &GameController::OnEnergyChanged);
    VexmoorExtension::UpdateListener(MenuEvent::MENU_MAIN, toAdd, this, &GameController::OnMenuMain);
}

void GameController::OnMissionOrSkirmishSelect(std::shared_ptr<MissionModel> missionModel) {
    if (!missionModel) {
        engine::Debug::LogError("GameController::OnMissionOrSkirmishSelect no mission given");
        return;
    }
    // A mission started without a restart (the settings' tutorial button) would leave the old
    // mission's timer and checks running beside the new ones: they belong to the old mission.
    StopAllCoroutines();
    GamePlayModel::MISSION = missionModel;
    auto data = std::make_shared<NewGameData>();
    ApplyMission(*missionModel, *data);
    // GAME_STARTED reaches this class's own OnGameStarted, which starts the condition check while
    // the event is being raised. Stopping the old routines any later than above would stop that
    // new check as well.
    GameEvent::GAME_NEW.Raise(data);
    GameEvent::GAME_STARTED.Raise();
    if (GamePlayModel::MISSIONLEVEL > 1) AdEvents::SHOW_REGULAR.Raise();
    GamePlayModel::MISSIONTIME = 0;
    // The type is read from the running mission, which a handler above may have replaced.
    const MissionType type = GamePlayModel::MISSION ? GamePlayModel::MISSION->missionType : MissionType::NONE;
    if (type == MissionType::HARVEST_ALL_MATERIALS) StartCoroutine(CheckAllResources(ResourceType::MATERIALS), "CheckAllResources");
    if (type == MissionType::HARVEST_ALL_EXOGAS) StartCoroutine(CheckAllResources(ResourceType::EXOGAS), "CheckAllResources");
    if (type == MissionType::PROTECT_BUILDING || type == MissionType::CONQUER_BUILDING || type == MissionType::SAVE_THE_WRECK)
        StartCoroutine(AssignBuildingInFocusRoutine(), "AssignBuildingInFocusRoutine");
    StartCoroutine(MissionTimer(), "MissionTimer");
}

// Fills the new-game data from the mission and resets the mission's own countdowns, so that a
// mission object played before starts with its full amounts again.
void GameController::ApplyMission(MissionModel& m, NewGameData& data) {
    data.worldType = m.worldType;
    data.hillCount = m.hillcount;
    data.hill1 = m.hill1;
    data.hill2 = m.hill2;
    data.hill3 = m.hill3;
    data.hill4 = m.hill4;
    data.landType = m.landType;
    data.landShift = m.landShift;
    // A loaded mission keeps the stored map seed; otherwise a new one is drawn, where a random
    // value of 0.5 gives 5000.
    data.seed = m.wasLoaded ? GamePlayModel::MAPSEED : engine::Mathf::RoundToInt(engine::Random::value() * 10000.f);
    data.vegetationAmount = m.vegetationAmount;
    data.vegetationLayerChance = m.vegetationLayerChance;
    data.vegetationMaxLayers = m.vegetationMaxLayers;
    data.groundCoverAmount = m.groundCoverAmount;
    data.groundCoverLayerChance = m.groundCoverLayerChance;
    data.groundCoverMaxLayers = m.groundCoverMaxLayers;
    data.useLandscapeFromSO = true;

    m.energyAmountLeft = m.energyAmount;
    // What the player starts with counts towards the goal: an amount of 5000 with 1200 at the
    // start leaves 3800. A resource without a case below counts as a start of 0.
    int start = 0;
    switch (m.resourceToGain) {
        case ResourceType::CASH: start = m.startCash; break;
        case ResourceType::MATERIALS: start = m.startMaterials; break;
        case ResourceType::EXOGAS: start = m.startExogas; break;
    }
    m.resourceAmountLeft = m.resourceAmount - start;
    if (m.missionType == MissionType::GAIN_RESOURCE_AMOUNT)
        engine::Debug::Log("GameController::ApplyMission resourceamount " + std::to_string(m.resourceAmount) +
                           " / startresource: " + std::to_string(start) + " / left" + std::to_string(m.resourceAmountLeft));
    m.timeToSurviveLeft = m.timeToSurvive;
}

void GameController::OnMapSetUp() {}

void GameController::OnGameStarted() {
    // One check per mission: a second start of the game replaces the first check.
    if (checkRoutine_.running()) StopCoroutine(checkRoutine_);
    checkRoutine_ = StartCoroutine(CheckMissionCondition(), "CheckMissionCondition");
}

// The end of the waves wins the mission for the listed types only. For the others it decides
// nothing, and the condition check goes on looking for a win or a loss.
void GameController::OnWavesCompleted() {
    GamePlayModel::MISSIONTIME = 0;
    if (!GamePlayModel::MISSION) return;
    switch (GamePlayModel::MISSION->missionType) {
        case MissionType::TUTORIAL:
        case MissionType::SURVIVE_ALL_WAVES:
        case MissionType::SURVIVE_TIME:
        case MissionType::GAIN_RESOURCE_AMOUNT:
        case MissionType::PROTECT_BUILDING:
        case MissionType::SAVE_THE_WRECK:
            MissionEvent::MISSION_COMPLETE.Raise(GamePlayModel::MISSION);
            break;
        default:
            break;
    }
}

// Stops the timer, the condition check and the resource or focus routine. The condition check may
// itself be what raised the event.
void GameController::OnMissionComplete(std::shared_ptr<MissionModel>) { StopAllCoroutines(); }
void GameController::OnMissionFailed(std::shared_ptr<MissionModel>) { StopAllCoroutines(); }
void GameController::OnRestarted() { StopAllCoroutines(); }
// A new pause cancels a resume that was still waiting, so that the last hold to go does not
// restart time under it.
void GameController::OnPause() {
    resumeWaiting = false;
    engine::Time::timeScale = 0.f;
}

void GameController::OnUnpause() {
    // PauseHolds drops destroyed holders first, so one that vanished without releasing does not
    // block the resume.
    if (PauseHolds() > 0) {
        resumeWaiting = true;
        return;
    }
    engine::Time::timeScale = 1.f;
}

void GameController::OnEnergyChanged(int value) {
    if (!GameExtension::HasActiveMission()) return;
    auto& m = *GamePlayModel::MISSION;
    // Never goes below 0: with an amount of 100, a value of 130 leaves 0 and not -30.
    m.energyAmountLeft = std::max(0, m.energyAmount - value);
}

// Unless HasMainMenuMission reports one, an idle mission of type NONE takes the place of the last
// mission, so that readers of MISSION in the menu do not find the old one.
void GameController::OnMenuMain() {
    StopAllCoroutines();
    if (!GameExtension::HasMainMenuMission()) {
        auto idle = std::make_shared<MissionModel>();
        idle->missionType = MissionType::NONE;
        GamePlayModel::MISSION = idle;
    }
}

// MISSION is read anew on each tick, so a mission that replaces another is counted down from then
// on. The time left stops at 0, while MISSIONTIME keeps rising.
engine::Routine GameController::MissionTimer() {
    for (;;) {
        co_await engine::WaitForSeconds{1.f};
        GamePlayModel::MISSIONTIME += 1;
        if (auto& m = GamePlayModel::MISSION) m->timeToSurviveLeft = std::max(0, m->timeToSurviveLeft - 1);
    }
}

// Waits before it looks, so the first verdict comes 5 seconds after the start. Loss is tested
// before win, and the status callback is optional.
engine::Routine GameController::CheckMissionCondition() {
    for (;;) {
        co_await engine::WaitForSeconds{5.f};
        if (!GamePlayModel::MISSION) continue;
        if (statusMinimessage) statusMinimessage(GamePlayModel::MISSION->missionType);
        bool failed = false;
        if (GameExtension::HasMissionFailedCondition(GamePlayModel::MISSION)) {
            // Set before the event is raised: a handler may replace MISSION or change its state,
            // and the win test below must not then run on the result.
            failed = true;
            if (GamePlayModel::MISSION->missionType == MissionType::SKIRMISH)
                SkirmishEvent::SKIRMISH_FAILED.Raise(GamePlayModel::MISSION);
            else
                MissionEvent::MISSION_FAILED.Raise(GamePlayModel::MISSION);
        }
        // A lost mission is never also won, whoever handled the loss.
        if (!failed && GameExtension::HasMissionCompletedCondition(GamePlayModel::MISSION))
            MissionEvent::MISSION_COMPLETE.Raise(GamePlayModel::MISSION);
    }
}

// Makes the resources counted on the map the goal, replacing the amounts ApplyMission set. The
// total is taken 1 second after the loading screen is gone, the first recount follows 8 seconds
// later and the next ones every 5 seconds. Only resourceAmountLeft moves after that;
// resourceAmount stays the starting total.
engine::Routine GameController::CheckAllResources(ResourceType resourceType) {
    // Counting starts once the loading screen is hidden; without one there is nothing to wait for.
    co_await engine::WaitUntil{[] {
        engine::Transform* screen = Model::Strings::SceneTransforms::LOADINGSCREEN();
        auto* group = screen ? screen->gameObject().GetComponent<engine::CanvasGroup>() : nullptr;
        return !group || group->alpha == 0.f;
    }};
    co_await engine::WaitForSeconds{1.f};
    if (auto& m = GamePlayModel::MISSION) {
        m->resourceAmount = GameExtension::GetAllResourcesCount(resourceType);
        m->resourceAmountLeft = m->resourceAmount;
    }
    co_await engine::WaitForSeconds{3.f};
    co_await engine::WaitForSeconds{5.f};
    for (;;) {
        if (auto& m = GamePlayModel::MISSION) m->resourceAmountLeft = GameExtension::GetAllResourcesCount(resourceType);
        co_await engine::WaitForSeconds{5.f};
    }
}

engine::Routine GameController::AssignBuildingInFocusRoutine() {
    Model::Basic::ConstructionModel::Reset();
    // This is a shared copy, so the result goes to the mission the routine began with, even if
    // MISSION is replaced during the wait.
    auto mission = GamePlayModel::MISSION;
    if (!mission) co_return;
    // A turret in focus takes precedence; the building type is used only without one. The type is
    // copied into the predicate, and the routine waits until one of that type exists before
    // assigning it.
    if (mission->turretInFocus == TurretType::NONE) {
        const auto type = mission->buildingInFocus;
        co_await engine::WaitUntil{[type] { return GameExtension::HasBuilding(type); }};
        co_await engine::EndOfFrame{};
        mission->assignedBuildingInFocus = GameExtension::AssignBuildingInFocus(type);
    } else {
        const auto type = mission->turretInFocus;
        co_await engine::WaitUntil{[type] { return GameExtension::HasTurret(type); }};
        co_await engine::EndOfFrame{};
        mission->assignedBuildingInFocus = GameExtension::AssignTurretInFocus(type);
    }
}

}  // namespace Controller
