/*
 * Plays a mission's enemy waves: it counts down, spawns the groups of a wave, waits until the map
 * is clear and counts down again, until the last list is done. CountDown() ticks once a second
 * while Wave() spawns, and the two meet through GamePlayModel::GAMEPHASE and nextWaveCondition.
 * EndOfWave() runs beside them and starts the next countdown once no enemy is left. The event
 * handlers start, pause and stop these coroutines. waveLists and WAVE_LEVEL must be set before
 * OnGameStarted(), which runs again for each further list through PREPARE_NEXT_WAVELIST.
 */
#include "combat/Controller/WaveController.h"

#include <string>

#include "combat/Extension/BattleExtension.h"
#include "core/Extension/GameExtension.h"
#include "core/Extension/GameExtensionHooks.h"
#include "core/Extension/ModelExtension.h"
#include "core/Extension/ModelExtensionHooks.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/EnemyModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/GraphicsConfigModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Basic/UnitsModel.h"
#include "core/Model/Basic/WaveSO.h"
#include "core/Model/Data/MiniMessageData.h"
#include "core/Model/Data/TutorialData.h"
#include "core/Model/Enum/EnemyType.h"
#include "core/Model/Event/MenuEvent.h"
#include "core/Model/Event/MiniMessageEvent.h"
#include "core/Model/Event/MissionEvent.h"
#include "core/Model/Event/SkirmishEvent.h"
#include "core/Model/Event/TutorialEvent.h"
#include "core/Model/Event/WaveEvent.h"
#include "core/Model/Library/Library.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "core/Model/Strings/TextIconType.h"
#include "core/Tool/TemplateList.h"
#include "core/Tool/TransporterTemplateList.h"
#include "core/Tool/WaveList.h"
#include "core/View/Generic/ObjectView.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/LocalizationManager.h"
#include "engine/Localize.h"
#include "engine/Mathf.h"
#include "engine/Random.h"
#include "engine/TextLabel.h"
#include "engine/Transform.h"

namespace Controller {

VEXMOOR_REGISTER_COMPONENT(WaveController, "WaveController");

using Extension::VexmoorExtension;
using Model::Basic::GamePlayModel;
using Model::Basic::GraphicsConfigModel;
using Model::Basic::MissionModel;
using Model::Basic::WaveSO;
using Model::Enum::GamePhaseType;
using Model::Strings::SceneTransforms;
using namespace Model::Event;

namespace {

void Toast(const std::string& text, engine::Color32 color) {
    MiniMessageEvent::MINIMESSAGE_CAST.Raise(std::make_shared<Model::Data::MiniMessageData>(text, color));
}

// The hook is filled from outside; while it is empty the cue is simply dropped and the countdown
// goes on.
void PlaySound(Sounds sound) {
    if (Extension::GameExtensionHooks::playSound) Extension::GameExtensionHooks::playSound(sound);
}

void TutorialReaction() {
    TutorialEvent::TUT_REACTION.Raise(std::make_shared<Model::Data::TutorialData>(true, 0.f, 0.f));
}

// Used for the log only. A wave appended during play may have neither a name of its own nor a
// design id, hence the placeholder.
std::string WaveName(const WaveSO& wave, const Model::Data::DesignRef<WaveSO>& ref) {
    if (!wave.name.empty()) return wave.name;
    return ref.idName().empty() ? std::string("(made at run time)") : ref.idName();
}

}  // namespace

void WaveController::Awake() {
    BaseController::Awake();
    FindTimerLabel();
}

// The same table serves adding and removing, so a handler entered here is also taken off again. An
// event bound elsewhere would need its own removal.
void WaveController::UpdateListeners(bool toAdd) {
    VexmoorExtension::UpdateListener(WaveEvent::READY_FOR_WAVE, toAdd, this, &WaveController::OnFastReadyForWave);
    VexmoorExtension::UpdateListener(WaveEvent::READY_FOR_WAVE_QUESTION, toAdd, this, &WaveController::OnReadyForWaveQuestion);
    VexmoorExtension::UpdateListener(WaveEvent::PREPARE_NEXT_WAVELIST, toAdd, this, &WaveController::OnWaveListInit);
    VexmoorExtension::UpdateListener(WaveEvent::SURVIVED, toAdd, this, &WaveController::OnSurvived);
    VexmoorExtension::UpdateListener(WaveEvent::COUNTDOWN_PAUSE, toAdd, this, &WaveController::OnPause);
    VexmoorExtension::UpdateListener(WaveEvent::COUNTDOWN_UNPAUSE, toAdd, this, &WaveController::OnUnpause);
    VexmoorExtension::UpdateListener(MenuEvent::MENU_MAIN, toAdd, this, &WaveController::SetIdle);
    VexmoorExtension::UpdateListener(SkirmishEvent::SKIRMISH_STARTED, toAdd, this, &WaveController::OnMission);
    VexmoorExtension::UpdateListener(MissionEvent::MISSION_STARTED, toAdd, this, &WaveController::OnMission);
    VexmoorExtension::UpdateListener(MissionEvent::MISSION_COMPLETE, toAdd, this, &WaveController::OnCompletedByOtherCondition);
    VexmoorExtension::UpdateListener(MissionEvent::MISSION_FAILED, toAdd, this, &WaveController::OnFailedCondition);
    VexmoorExtension::UpdateListener(SkirmishEvent::SKIRMISH_FAILED, toAdd, this, &WaveController::OnFailedCondition);
    VexmoorExtension::UpdateListener(MissionEvent::MISSION_RESTARTED, toAdd, this, &WaveController::OnRestarted);
    VexmoorExtension::UpdateListener(TutorialEvent::TUT_ENEMIESA, toAdd, this, &WaveController::OnTutorialWave);
    VexmoorExtension::UpdateListener(TutorialEvent::TUT_ENEMIESC, toAdd, this, &WaveController::OnTutorialSurvive);
}

// ---- Handlers ----

// Also from the cheat key or a late answer while a wave runs; the countdown then stands still anyway.
void WaveController::OnFastReadyForWave() {
    // Only ever shortens the count: 20 becomes 3 and the wave starts on the third tick after that,
    // while 2 stays 2. The sound cues at 5 and 4 are jumped over.
    if (GamePlayModel::WAVE_COUNTDOWN_CUR > 3) GamePlayModel::WAVE_COUNTDOWN_CUR = 3;
}

void WaveController::OnReadyForWaveQuestion() {
    // Only a running buildup has a count to shorten, so in a wave or when idle the question is not
    // asked.
    if (GamePlayModel::GAMEPHASE != GamePhaseType::BUILDUP) return;
    if (!Extension::GameExtensionHooks::messagePopup) {
        engine::Debug::LogWarning("WaveController: no popup layer for \"waves/ready_subline\"");
        return;
    }
    Extension::GameExtensionHooks::Message m;
    m.headlineTerm = "waves/ready_headline";
    m.messageTerm = "waves/ready_subline";
    // Yes goes through the event and so comes back to OnFastReadyForWave(). The lambda captures
    // nothing, so the popup holds no pointer to this controller.
    m.posAction = [] { WaveEvent::READY_FOR_WAVE.Raise(); };
    m.posButtonTerm = "generic/yes";
    m.negButtonTerm = "generic/no";
    Extension::GameExtensionHooks::messagePopup(m);
}

// EndOfWaveList() has already raised WAVE_LEVEL when this arrives, so the restart picks up the
// next list.
void WaveController::OnWaveListInit() { OnGameStarted(); }

void WaveController::OnSurvived() {
    Toast(engine::LocalizationManager::GetTerm("waves/survived"), GraphicsConfigModel::POSITIVE_COLOR);
}

// A flag, not a count: one unpause undoes any number of pauses. CountDown() keeps ticking and
// repainting meanwhile but takes nothing off; spawning in Wave() is not held up.
void WaveController::OnPause() { pause = true; }
void WaveController::OnUnpause() { pause = false; }

// A game left for the main menu must not go on spawning behind the backdrop, and the next
// mission must begin at its first list: the waves stop as at any other end of a game.
void WaveController::SetIdle() { Stop(); }

void WaveController::OnMission(std::shared_ptr<MissionModel> mission) {
    if (!mission) {
        engine::Debug::LogError("WaveController::OnMission no mission given; no waves");
        Stop();
        return;
    }
    // A start that no stop came before (a mission begun from the settings) still begins at the
    // first wave of the first list.
    GamePlayModel::WAVE_LEVEL = 1;
    GamePlayModel::WAVE_SUBLEVEL = 1;
    waveLists = mission->waveLists;
    // Counted once: the waves a skirmish appends later are not.
    int waves = 0;
    // Lists and waves that cannot be read add nothing, in step with Wave(), which skips them
    // without EndOfWave() taking one off. Two lists of 3 and 2 readable waves give 5.
    if (waveLists)
        for (const auto& list : *waveLists)
            if (const Tool::WaveList* l = list.get())
                for (const auto& wave : l->waves)
                    if (wave) ++waves;
    mission->wavesLeft = waves;
    if (!waveLists || waveLists->empty()) {
        engine::Debug::LogError("WaveController::OnMission the mission has no wave lists; no waves are played");
        Stop();
        return;
    }
    OnGameStarted();
}

void WaveController::OnCompletedByOtherCondition(std::shared_ptr<MissionModel>) { Stop(); }
void WaveController::OnFailedCondition(std::shared_ptr<MissionModel>) { Stop(); }
void WaveController::OnRestarted() { Stop(); }
// Arms a single answer: CountDown() sends the tutorial reaction when the count reaches zero and
// clears the flag, so later waves send none.
void WaveController::OnTutorialWave() { tutorialWave = true; }
// The counterpart for the end of a wave: EndOfWave() answers once the map is clear, then clears
// the flag.
void WaveController::OnTutorialSurvive() { tutorialWaveSurvived = true; }

// Ends the countdown, the spawning and any EndOfWave() still waiting for the map to clear. Enemies
// already spawned stay. With WAVE_LEVEL back at 1, a later start reads the first list.
void WaveController::Stop() {
    StopAllCoroutines();
    GamePlayModel::WAVE_LEVEL = 1;
    GamePlayModel::GAMEPHASE = GamePhaseType::IDLE;
}

// ---- Countdown ----

void WaveController::OnGameStarted() {
    // Needed at each new list, not just at a new mission: a second CountDown() left running would
    // take two off every second, and a second Wave() would spawn everything twice.
    StopAllCoroutines();
    // Both take their first step now, before the countdown is set, and so see the phase as it was.
    StartCoroutine(CountDown(), "CountDown");
    StartCoroutine(Wave(), "Wave");
    OnCountdownInit(0.f, true);
}

// With wavelist set, the countdownTime passed in is ignored and the buildupTime of the current
// list is used, or 0 if that list is missing. Otherwise the caller's time counts, as with a wave's
// waveInterval. A time of 7.6 becomes 8 seconds.
void WaveController::OnCountdownInit(float countdownTime, bool wavelist) {
    if (wavelist) {
        auto list = ListAt(GamePlayModel::WAVE_LEVEL - 1);
        countdownTime = list ? static_cast<float>(list->buildupTime) : 0.f;
    }
    GamePlayModel::WAVE_COUNTDOWN_CUR = GamePlayModel::WAVE_COUNTDOWN_MAX = engine::Mathf::RoundToInt(countdownTime);
    // The phase is what makes CountDown() count. It is set before the event goes out, so handlers
    // of COUNTDOWN find the buildup running and both counters filled.
    GamePlayModel::GAMEPHASE = GamePhaseType::BUILDUP;
    SetTimer();
    WaveEvent::COUNTDOWN.Raise();
}

// Repeats the search until it succeeds: a UI that is not there at Awake() is found by a later
// SetTimerTerm(). Once the label is cached this returns at once.
void WaveController::FindTimerLabel() {
    if (timerText_) return;
    engine::Transform* ui = SceneTransforms::MAINUI();
    engine::Transform* label = ui ? VexmoorExtension::FindDeepChild(ui, "Text_Timer") : nullptr;
    if (!label) return;
    timerText_ = label->gameObject().GetComponent<engine::TextLabel>();
    timerLocalize_ = label->gameObject().GetComponent<engine::Localize>();
}

void WaveController::SetTimerTerm(const char* term) {
    FindTimerLabel();
    if (timerLocalize_) timerLocalize_->SetTerm(term);
}

void WaveController::SetTimer() {
    // The term goes first and the digits after it, since both concern the same label and the time
    // must be what is written last.
    SetTimerTerm("generic/empty");
    if (!timerText_) return;
    const int seconds = GamePlayModel::WAVE_COUNTDOWN_CUR;
    timerText_->setText(VexmoorExtension::ToTime(seconds));
    timerText_->color = VexmoorExtension::ToTimeColor(seconds);
}

engine::Routine WaveController::CountDown() {
    bool sawBuildup = false;
    for (;;) {
        // Takes one off only if the previous tick already saw the buildup, so a fresh count is
        // shown in full first. Started from IDLE, a count of 10 reaches zero after 11 seconds;
        // started with the phase already at BUILDUP, after 10. A count of 0 ends too, since -1
        // also falls into the else branch.
        if (sawBuildup && !pause) {
            GamePlayModel::WAVE_COUNTDOWN_CUR -= 1;
            const int left = GamePlayModel::WAVE_COUNTDOWN_CUR;
            if (left > 0) {
                if (left == 5) PlaySound(Sounds::VOX_WARNING);
                if (left == 4) PlaySound(Sounds::VOX_ENEMIES_INCOMING);
            } else {
                // Raised before the phase changes, so its handlers still see BUILDUP.
                WaveEvent::COUNTDOWN_ZERO.Raise();
                // Wave() has two places to wait and each needs its own signal: the flag releases
                // it between two waves of a list, the phase below before the first wave of a list.
                nextWaveCondition = true;
                GamePlayModel::GAMEPHASE = GamePhaseType::WAVE;
                if (tutorialWave) {
                    TutorialReaction();
                    tutorialWave = false;
                }
            }
        }
        sawBuildup = false;
        switch (GamePlayModel::GAMEPHASE) {
            case GamePhaseType::BUILDUP:
                SetTimer();
                sawBuildup = true;
                break;
            case GamePhaseType::IDLE: SetTimerTerm("missions/complete"); break;
            case GamePhaseType::WAVE: SetTimerTerm("waves/incoming"); break;
        }
        co_await engine::WaitForSeconds{1.f};
    }
}

// ---- Waves ----

int WaveController::EnemiesOnMap() {
    return static_cast<int>(Model::Basic::UnitsModel::Live(Model::Basic::UnitsModel::enemies).size());
}

// The hook is asked first; if it is unset or knows no model, the object's view is tried. The cast
// yields null when the view shows something other than an enemy, so callers must test the result.
std::shared_ptr<Model::Basic::EnemyModel> WaveController::EnemyModelOf(engine::GameObject& enemy) {
    if (Extension::ModelExtensionHooks::enemyModelOf)
        if (auto model = Extension::ModelExtensionHooks::enemyModelOf(enemy)) return model;
    if (auto* view = enemy.GetComponent<View::Generic::ObjectView>())
        return std::dynamic_pointer_cast<Model::Basic::EnemyModel>(view->model);
    return nullptr;
}

// The index counts from 0 while WAVE_LEVEL counts from 1, so callers pass the level less one and
// the messages add it back. A list out of range or unreadable is logged and gives null.
std::shared_ptr<const Tool::WaveList> WaveController::ListAt(int index) const {
    if (!waveLists || index < 0 || index >= static_cast<int>(waveLists->size())) {
        engine::Debug::LogError("WaveController: there is no wave list " + std::to_string(index + 1));
        return nullptr;
    }
    const auto& ref = (*waveLists)[static_cast<std::size_t>(index)];
    if (!ref) engine::Debug::LogError("WaveController: wave list " + std::to_string(index + 1) + " cannot be read");
    return ref.shared();
}

engine::Routine WaveController::Wave() {
    for (;;) {
        while (GamePlayModel::GAMEPHASE != GamePhaseType::WAVE) co_await engine::WaitForSeconds{1.f};
        currentWaveList = ListAt(GamePlayModel::WAVE_LEVEL - 1);
        // The list is read anew before each wave: the skirmish appends to it while it runs.
        for (std::size_t i = 0;; ++i) {
            // A missing list ends like a finished one, so play moves on to the next list instead
            // of stopping here.
            if (!currentWaveList || i >= currentWaveList->waves.size()) {
                co_await engine::WaitForSeconds{1.f};
                // Leaves the phase at BUILDUP for a further list or at IDLE after the last, so the
                // break leads back to the phase wait above and not into another wave.
                EndOfWaveList();
                break;
            }
            // Held by value: an append may move the list's elements.
            const Model::Data::DesignRef<WaveSO> ref = currentWaveList->waves[i];
            std::shared_ptr<const WaveSO> wave = ref.shared();
            if (!wave) {
                engine::Debug::LogError("WaveController: wave " + std::to_string(i + 1) + " of list " +
                                        std::to_string(GamePlayModel::WAVE_LEVEL) + " cannot be read; skipped");
                // Goes straight to the next wave without EndOfWave(), so there is no countdown in
                // between and neither WAVE_SUBLEVEL nor wavesLeft moves.
                continue;
            }
            engine::Debug::Log("WaveController:nextwave now: " + WaveName(*wave, ref));
            Toast(engine::LocalizationManager::GetTerm("waves/incoming"), GraphicsConfigModel::WARNING_COLOR);
            // Cleared before spawning, since the countdown that led here has set it. Left true, it
            // would let the next wave follow without waiting for this one.
            nextWaveCondition = false;

            for (std::size_t j = 0; j < wave->templateLists.size(); ++j) {
                std::shared_ptr<const Tool::TemplateList> group = wave->templateLists[j].shared();
                if (!group) {
                    engine::Debug::LogError("WaveController: group " + std::to_string(j + 1) + " of wave " +
                                            WaveName(*wave, ref) + " cannot be read; skipped");
                    continue;
                }
                // Chosen once for each group, so its units arrive together; SpawnEnemy() scatters
                // them around this point.
                const engine::Vector3 spawnPosition =
                    Extension::GameExtension::GetRandomBorderPosition(engine::Vector2(-3.f, -3.f), false);
                // Set before LAUNCH_NEXT_WAVE, so that handlers of the event can already read
                // where this group comes in.
                GamePlayModel::INCOMING =
                    spawnPosition + Extension::BattleExtension::GetDeployOffset(spawnPosition, 10.f, 1.f, 0.f, false);
                WaveEvent::LAUNCH_NEXT_WAVE.Raise();

                // Null for an ordinary group. The raw pointer stays valid across the waits below
                // because group holds the list.
                const auto* transporters = dynamic_cast<const Tool::TransporterTemplateList*>(group.get());
                for (std::size_t k = 0; k < group->templates.size(); ++k) {
                    // Tested before every single unit: at the cap the group pauses midway and goes
                    // on as soon as an enemy is gone.
                    if (EnemiesOnMap() >= GamePlayModel::MAXENEMIES)
                        co_await engine::WaitUntil{[] { return EnemiesOnMap() < GamePlayModel::MAXENEMIES; }};
                    engine::GameObject* enemy = SpawnEnemy(spawnPosition, group->templates[k]);
                    if (enemy && transporters) {
                        // Behaviours belong to templates by position. If their list is shorter,
                        // the remaining transporters still fly, but with the data they were
                        // created with.
                        const auto* so = k < transporters->transporterBehaviours.size()
                                             ? transporters->transporterBehaviours[k].get()
                                             : nullptr;
                        auto model = EnemyModelOf(*enemy);
                        if (!so)
                            engine::Debug::LogError("WaveController: transporter " + std::to_string(k + 1) +
                                                    " of its group has no behaviour");
                        else if (!model)
                            engine::Debug::LogWarning("WaveController: the transporter " + enemy->name() +
                                                      " has no enemy model to take its behaviour");
                        else
                            Extension::ModelExtension::ReAssignTransporterData(*model, *so);
                    }
                    // Also waited after the last unit, so it adds to groupInterval: 3 units at 2
                    // seconds and a groupInterval of 5 put the next group 11 seconds after the
                    // first unit, if the cap holds nothing up.
                    co_await engine::WaitForSeconds{wave->spawnInterval};
                }
                co_await engine::WaitForSeconds{wave->groupInterval};
            }

            // The boss neither waits for the cap nor moves the incoming marker.
            if (wave->isBossWave) {
                if (wave->boss == TemplateId::NONE) {
                    engine::Debug::LogError("WaveController: boss wave " + WaveName(*wave, ref) + " names no boss");
                } else if (engine::GameObject* boss =
                               SpawnEnemy(Extension::GameExtension::GetRandomBorderPosition(), wave->boss)) {
                    auto model = EnemyModelOf(*boss);
                    // Without an enemy view the template tells the final boss.
                    const bool last = model ? model->enemyType == Model::Enum::EnemyType::TANK_BOSS_FINAL_DESTINATION
                                            : wave->boss == TemplateId::ENEMY_BOSS_TANK_FINAL_DESTINATION;
                    if (last) {
                        engine::Debug::Log("WaveController:LAST BOSS EVENT ");
                        MissionEvent::LAST_BOSS.Raise();
                    }
                }
            }

            // Runs up to its first wait right here. If the map is already clear it finishes at
            // once and may have set nextWaveCondition, which is why the flag is tested before
            // waiting.
            StartCoroutine(EndOfWave(wave), "EndOfWave");
            if (!nextWaveCondition) co_await engine::WaitUntil{[this] { return nextWaveCondition; }};
        }
    }
}

engine::GameObject* WaveController::SpawnEnemy(const engine::Vector3& position, TemplateId enemyTemplate) {
    engine::GameObject* enemy = Model::Library::Library::Instantiate(enemyTemplate);
    if (!enemy) return nullptr;
    // Drawn in separate statements because C++ leaves the evaluation order of arguments open; this
    // way x takes the first random value and y the second.
    const float rx = engine::Random::value();
    const float ry = engine::Random::value();
    // The scatter goes only towards larger x and y: from (10, 4) with draws of 0.5 and 0.2 the
    // enemy lands at (11.25, 4.5).
    enemy->transform().setPosition(
        engine::Vector3(position.x + 2.5f * rx, position.y + 2.5f * ry, GraphicsConfigModel::Z_ENEMIES));
    if (engine::Transform* container = SceneTransforms::ENEMIES())
        enemy->transform().SetParent(container, true);
    else
        engine::Debug::LogError("WaveController: the scene has no enemy container; " + enemy->name() +
                                " stays at the root");
    return enemy;
}

// The wave is taken by value, so it stays alive through the wait even if the list changes
// meanwhile.
engine::Routine WaveController::EndOfWave(std::shared_ptr<const WaveSO> waveSO) {
    // The counter moves once the wave's last group is out, before the wave is cleared.
    GamePlayModel::WAVE_SUBLEVEL += 1;
    if (EnemiesOnMap() > 0) co_await engine::WaitUntil{[] { return EnemiesOnMap() == 0; }};

    auto& mission = GamePlayModel::MISSION;
    // Stops at 0, because waves appended during a skirmish were never counted in.
    if (mission && mission->wavesLeft > 0) mission->wavesLeft -= 1;
    const int left = mission ? mission->wavesLeft : 0;
    Toast(engine::LocalizationManager::GetTerm("waves/left") + std::to_string(left) + " " +
              Model::Strings::TextIconType::WAVE,
          GraphicsConfigModel::POSITIVE_COLOR);
    if (tutorialWaveSurvived) {
        TutorialReaction();
        tutorialWaveSurvived = false;
    }
    // Comes after the counter and the toast, so handlers see wavesLeft already lowered.
    WaveEvent::SURVIVED.Raise();

    // Tested after the handlers: a wave the skirmish has just appended makes this one not the last.
    if (currentWaveList && !currentWaveList->waves.empty() && currentWaveList->waves.back().get() == waveSO.get())
        nextWaveCondition = true;
    if (waveSO->boss != TemplateId::NONE) WaveEvent::COUNTDOWN.Raise();
    // Puts the phase back to BUILDUP. After the last wave of a list this count is short-lived:
    // Wave() ends the list a second later, and a following list starts its own buildupTime.
    OnCountdownInit(waveSO->waveInterval, false);
}

void WaveController::EndOfWaveList() {
    GamePlayModel::WAVE_SUBLEVEL = 1;
    // Raised before the event, since the restart reads the list at WAVE_LEVEL - 1. With two lists,
    // level 2 becomes 3, which is past the end, and the game by waves is over.
    GamePlayModel::WAVE_LEVEL += 1;
    if (!waveLists || GamePlayModel::WAVE_LEVEL > static_cast<int>(waveLists->size())) {
        EndOfGameByWaves(false);
        return;
    }
    WaveEvent::PREPARE_NEXT_WAVELIST.Raise();
}

void WaveController::EndOfGameByWaves(bool noEvent) {
    // Stopping first means handlers of END_OF_WAVES find the phase idle, and a game they start is
    // not stopped again from here.
    Stop();
    if (!noEvent) WaveEvent::END_OF_WAVES.Raise();
}

}  // namespace Controller
