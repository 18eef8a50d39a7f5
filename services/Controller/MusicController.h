#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/Controller/BaseController.h"
#include "engine/AudioSource.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace Model::Basic {
class MissionModel;
}

namespace Controller {

// Switches the music between its six looping tracks on the game's events, cross-fading from the
// track that plays to the next, and follows the music switch of the settings.
class MusicController : public BaseController {
public:
    enum Track { MENU = 0, BUILDUP = 1, BATTLE1 = 2, VICTORY = 3, BATTLE2 = 4, LASTBOSS = 5, TRACK_COUNT = 6 };
    static constexpr float kVolume = 0.5f;
    // The switch turned on lifts the current track a little above the usual level.
    static constexpr float kSwitchedOnVolume = 0.7f;
    static constexpr int kFadeSteps = 50;
    static constexpr float kFadeStep = 0.01f;          // volume per step
    static constexpr float kFadeStepSeconds = 0.01f;   // real time per step, at least one frame
    static constexpr float kBattleDelay = 1.f;         // game seconds after the countdown ends

    MusicController() = default;
    MusicController(const MusicController& other);

    // Indexed by Track; an entry the scene does not name stays empty.
    std::vector<engine::Ref<engine::AudioSource>> musicTracks;
    engine::Ref<engine::AudioSource> currentTrack;
    bool isFading = false;
    // Developer switch: track changes do nothing inside the editor on Windows.
    bool disableForDebug = false;

    // "musicTracks": names of the six track objects (children first, then the whole scene),
    // found on first use; "disableForDebug".
    void ReadFields(const engine::FieldReader& fields) override;
    void RemapReferences(const engine::CloneMap& map) override;
    void Start() override;

    void OnMenuMain();
    void OnCountdown();
    void OnBattleMusic();
    void OnMissionComplete(std::shared_ptr<Model::Basic::MissionModel> mission);
    void OnLastBoss();
    void OnMusicChanged(bool on);

    void InstantStart(engine::AudioSource* track);
    void FadeToTrack(engine::AudioSource* track, float delay);
    void StopTrack();
    void InstantStop(engine::AudioSource* track);

    // The track of the index, null when the scene gave none.
    engine::AudioSource* TrackAt(int index);

protected:
    void UpdateListeners(bool toAdd) override;

private:
    engine::Routine FadeTrack(engine::Ref<engine::AudioSource> target, float delay);
    bool DebugSwitchApplies() const;
    void ResolveNames();
    // Stops the cross-fades in progress; true when there was one.
    bool StopFades();
    void EndFade(const engine::Ref<engine::AudioSource>& target);

    std::vector<std::string> trackNames_;
    bool namesResolved_ = false;
    // The targets of the cross-fades in progress, in start order.
    std::vector<engine::Ref<engine::AudioSource>> fadeTargets_;
};

}  // namespace Controller
