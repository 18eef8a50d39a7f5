#pragma once
#include <memory>
#include <vector>

#include "core/Controller/BaseController.h"
#include "core/Model/Data/DesignRef.h"
#include "core/Model/Library/TemplateId.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace engine {
class GameObject;
class Localize;
class TextLabel;
}  // namespace engine
namespace Model::Basic {
class EnemyModel;
class MissionModel;
class WaveSO;
}  // namespace Model::Basic
namespace Tool {
class WaveList;
}

namespace Controller {

// Runs the enemy waves of a mission or skirmish: the build-up countdown with its voice warnings
// and timer label, the enemy groups spawned beyond the map border, the wait until a wave's
// enemies are gone, the pauses between waves and lists, and the end of all waves.
//
// Enemies on the map are counted in the unit lists, which the enemy views keep through their
// unit events; units that portals spawn or transporters unload count as well.
class WaveController : public BaseController {
public:
    using WaveLists = std::vector<Model::Data::DesignRef<Tool::WaveList>>;

    WaveController() = default;
    // A copy takes no running routine, no found label and no running game.
    WaveController(const WaveController& other) : BaseController(other) {}

    void OnFastReadyForWave();
    void OnReadyForWaveQuestion();
    void OnWaveListInit();
    void OnSurvived();
    void OnPause();
    void OnUnpause();
    void SetIdle();
    void OnMission(std::shared_ptr<Model::Basic::MissionModel> mission);
    void OnCompletedByOtherCondition(std::shared_ptr<Model::Basic::MissionModel> mission);
    void OnFailedCondition(std::shared_ptr<Model::Basic::MissionModel> mission);
    void OnRestarted();
    void OnTutorialWave();
    void OnTutorialSurvive();

    // Restarts both routines and sets the countdown to the current list's build-up.
    void OnGameStarted();
    // With `wavelist` the current list's build-up time replaces the given seconds.
    void OnCountdownInit(float countdownTime, bool wavelist);
    // Writes the countdown into the timer label, when the HUD has one.
    void SetTimer();
    // A new enemy from the template, jittered around the position and put under the enemy
    // container; null when the template cannot be had.
    engine::GameObject* SpawnEnemy(const engine::Vector3& position, TemplateId enemyTemplate);
    void EndOfWaveList();
    void EndOfGameByWaves(bool noEvent);

    // Live enemies in the unit lists.
    static int EnemiesOnMap();
    // The model of a spawned enemy: the enemy view's, through the model factory's hook; while
    // that is empty, the model a plain map-object view holds, if it is an enemy model.
    static std::shared_ptr<Model::Basic::EnemyModel> EnemyModelOf(engine::GameObject& enemy);

    // The running game's lists: the mission model's own list object, which the skirmish
    // appends to while it runs.
    std::shared_ptr<const WaveLists> waveLists;
    std::shared_ptr<const Tool::WaveList> currentWaveList;
    bool nextWaveCondition = false;
    bool pause = false;
    bool tutorialWave = false;
    bool tutorialWaveSurvived = false;

    void Awake() override;

protected:
    void UpdateListeners(bool toAdd) override;

private:
    engine::Routine CountDown();
    engine::Routine Wave();
    engine::Routine EndOfWave(std::shared_ptr<const Model::Basic::WaveSO> waveSO);
    // The list at a 0-based index; null (logged) outside the lists or for a broken entry.
    std::shared_ptr<const Tool::WaveList> ListAt(int index) const;
    void Stop();
    void FindTimerLabel();
    void SetTimerTerm(const char* term);

    engine::Ref<engine::TextLabel> timerText_;
    engine::Ref<engine::Localize> timerLocalize_;
};

}  // namespace Controller
