/*
 * Resolves track names to audio sources once, then changes tracks in two ways: InstantStart cuts
 * over at once, and FadeToTrack starts a FadeTrack coroutine. The event handlers merely pick a
 * track and one of these paths, and both paths ignore a null track. Fades may overlap, so
 * fadeTargets_ records which tracks are being raised, and a finishing fade silences the tracks
 * outside that list before its target becomes currentTrack. InstantStart breaks off running fades
 * first, so that none of them can change the music afterwards.
 */
#include "services/Controller/MusicController.h"

#include <algorithm>

#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/GameConfigModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Event/MenuEvent.h"
#include "core/Model/Event/MissionEvent.h"
#include "core/Model/Event/SettingsEvent.h"
#include "core/Model/Event/WaveEvent.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/FieldReader.h"
#include "engine/Platform.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace Controller {

VEXMOOR_REGISTER_COMPONENT(MusicController, "MusicController");

using Extension::VexmoorExtension;
using Model::Basic::GameConfigModel;
using Model::Basic::GamePlayModel;
using Model::Enum::GamePhaseType;
using Model::Enum::MissionType;
using namespace Model::Event;

namespace {
bool MusicOn() { return GameConfigModel::MUSICON == 1; }

// Returns the first match in root order, testing a root's own name before its subtree, or null
// when nothing matches.
engine::GameObject* FindInScene(const std::string& name) {
    for (engine::Transform* root : engine::World::Current().roots()) {
        if (root->gameObject().name() == name) return &root->gameObject();
        if (engine::Transform* t = VexmoorExtension::FindDeepChild(root, name)) return &t->gameObject();
    }
    return nullptr;
}
}  // namespace

// currentTrack, isFading and fadeTargets_ are left at their defaults, because the original's
// coroutines do not run on the copy. The copied track references still name the original's sources
// until RemapReferences has run.
MusicController::MusicController(const MusicController& other)
    : BaseController(other), musicTracks(other.musicTracks), disableForDebug(other.disableForDebug),
      trackNames_(other.trackNames_), namesResolved_(other.namesResolved_) {}

void MusicController::ReadFields(const engine::FieldReader& fields) {
    fields.Read("musicTracks", trackNames_);
    fields.Read("disableForDebug", disableForDebug);
}

void MusicController::RemapReferences(const engine::CloneMap& map) {
    for (auto& track : musicTracks) map.Remap(track);
}

void MusicController::Start() { ResolveNames(); }

// Looked up on first need as well: the first menu or settings event can come before Start.
void MusicController::ResolveNames() {
    if (namesResolved_) return;
    // Set before the search, so a name that is not found is reported once and not looked up again
    // on every TrackAt.
    namesResolved_ = true;
    // With no names read, musicTracks stays as it is instead of being overwritten with empty
    // entries.
    if (trackNames_.empty()) return;
    if (trackNames_.size() != TRACK_COUNT)
        engine::Debug::LogError("MusicController: musicTracks names " + std::to_string(trackNames_.size()) + " tracks, not " +
                                std::to_string(int(TRACK_COUNT)));
    // At least six entries make each Track value a valid index: four names give six entries with 4
    // and 5 null, while eight names give eight.
    musicTracks.assign(std::max<std::size_t>(trackNames_.size(), TRACK_COUNT), nullptr);
    for (std::size_t i = 0; i < trackNames_.size(); ++i) {
        const std::string& name = trackNames_[i];
        engine::Transform* own = VexmoorExtension::FindDeepChild(&transform(), name);
        engine::GameObject* object = own ? &own->gameObject() : FindInScene(name);
        engine::AudioSource* source = object ? object->GetComponent<engine::AudioSource>() : nullptr;
        if (!source) engine::Debug::LogError("MusicController: no audio source \"" + name + "\" for track " + std::to_string(i));
        // A missing source is stored as null, so the names after it keep their Track index.
        musicTracks[i] = source;
    }
    trackNames_.clear();
}

engine::AudioSource* MusicController::TrackAt(int index) {
    ResolveNames();
    // musicTracks is empty when no names were given, so even a proper Track value can be out of
    // range.
    if (index < 0 || index >= static_cast<int>(musicTracks.size())) return nullptr;
    return musicTracks[static_cast<std::size_t>(index)].get();
}

void MusicController::UpdateListeners(bool toAdd) {
    VexmoorExtension::UpdateListener(MenuEvent::MENU_MAIN, toAdd, this, &MusicController::OnMenuMain);
    VexmoorExtension::UpdateListener(WaveEvent::COUNTDOWN, toAdd, this, &MusicController::OnCountdown);
    VexmoorExtension::UpdateListener(WaveEvent::COUNTDOWN_ZERO, toAdd, this, &MusicController::OnBattleMusic);
    VexmoorExtension::UpdateListener(MissionEvent::MISSION_COMPLETE, toAdd, this, &MusicController::OnMissionComplete);
    VexmoorExtension::UpdateListener(MissionEvent::LAST_BOSS, toAdd, this, &MusicController::OnLastBoss);
    VexmoorExtension::UpdateListener(SettingsEvent::MUSIC_CHANGED, toAdd, this, &MusicController::OnMusicChanged);
}

void MusicController::OnMenuMain() { InstantStart(TrackAt(MENU)); }
void MusicController::OnCountdown() { FadeToTrack(TrackAt(BUILDUP), 0.f); }

void MusicController::OnBattleMusic() {
    const float r = engine::Random::value();
    // A value of 0.7 picks BATTLE2; exactly 0.5 still picks BATTLE1.
    FadeToTrack(TrackAt(r > 0.5f ? BATTLE2 : BATTLE1), kBattleDelay);
}

void MusicController::OnMissionComplete(std::shared_ptr<Model::Basic::MissionModel>) { FadeToTrack(TrackAt(VICTORY), 0.f); }
void MusicController::OnLastBoss() { FadeToTrack(TrackAt(LASTBOSS), 0.f); }

// Builds have no editor, so the switch never applies outside it.
bool MusicController::DebugSwitchApplies() const { return disableForDebug && engine::Platform::isEditor(); }

bool MusicController::StopFades() {
    // Read before the stop, because ending a routine runs its FadeEnd, which takes entries off the
    // list. A fade still waiting out its delay is stopped too but is not on the list yet, so it
    // does not count as a cross-fade.
    const bool crossFading = !fadeTargets_.empty();
    StopAllCoroutines();
    fadeTargets_.clear();
    isFading = false;
    return crossFading;
}

void MusicController::InstantStart(engine::AudioSource* track) {
    if (DebugSwitchApplies() || !track) return;
    // A fade that went on would later take the music away from the menu again.
    const bool interrupted = StopFades();
    // A menu track that is already current plays on without restarting. After a broken-off fade
    // the volumes are somewhere in between, so even the current track is started afresh.
    if (track == currentTrack.get() && !interrupted) return;
    for (auto& t : musicTracks)
        if (t) t->Stop();
    // With the music off the track still plays, at volume 0.
    track->setVolume(MusicOn() ? kVolume : 0.f);
    track->Play();
    currentTrack = track;
}

void MusicController::FadeToTrack(engine::AudioSource* track, float delay) {
    // The main menu's music changes through InstantStart alone. MISSION can be null, and then the
    // fade goes ahead.
    if (GamePlayModel::MISSION && GamePlayModel::MISSION->missionType == MissionType::MAIN_MENU) return;
    if (DebugSwitchApplies() || !track) return;
    if (MusicOn()) {
        StartCoroutine(FadeTrack(track, delay), "MusicController.FadeTrack");
        return;
    }
    // With the music off no fade starts: the requested track is stopped, the current one is muted,
    // and currentTrack keeps its value.
    track->Stop();
    if (currentTrack) currentTrack->setVolume(0.f);
}

// The target is held as a Ref by value, because the routine outlives the call and must notice a
// track destroyed during a wait.
engine::Routine MusicController::FadeTrack(engine::Ref<engine::AudioSource> target, float delay) {
    co_await engine::WaitForSeconds{delay};
    // Tested after the delay, since another fade may have made this track current in the meantime.
    if (!target || target == currentTrack) co_return;

    fadeTargets_.push_back(target);
    isFading = true;
    // Ends the bookkeeping however the routine ends, stopped ones included.
    struct FadeEnd {
        MusicController* self;
        engine::Ref<engine::AudioSource> target;
        ~FadeEnd() { self->EndFade(target); }
    } fadeEnd{this, target};

    // Each fade keeps to its own pair of tracks, whatever another fade does to currentTrack.
    engine::Ref<engine::AudioSource> current = currentTrack;
    if (current) {
        if (!current->isPlaying()) current->Play();
        target->setVolume(0.f);
        current->setVolume(kVolume);
        target->Play();
    } else {
        target->setVolume(0.f);
        target->Play();
    }
    // Fifty steps of 0.01 take the old track from 0.5 to 0 and the new one from 0 to 0.5, over at
    // least half a real second.
    for (int i = 0; i < kFadeSteps; ++i) {
        if (current) current->setVolume(current->volume() - kFadeStep);
        // Real seconds: the fade runs on while the game is paused.
        co_await engine::WaitForSecondsRealtime{kFadeStepSeconds};
        if (!target) co_return;
        // The switch turned off during a fade keeps the track silent.
        target->setVolume(MusicOn() ? target->volume() + kFadeStep : 0.f);
    }
    // Sets the exact level, since repeated float additions can drift. It also closes a gap: music
    // switched back on for the last ten steps has climbed only to 0.1.
    target->setVolume(MusicOn() ? kVolume : 0.f);
    if (current) {
        current->setVolume(0.f);
        current->Stop();
    }
    // Overlapping fades: what no fade still leads to falls silent, so one track stays.
    for (auto& t : musicTracks) {
        if (!t || t == target) continue;
        // Say fades to BUILDUP and then BATTLE1 overlap. BUILDUP finishes first and spares
        // BATTLE1, which is still listed; BATTLE1 finishes later, finds BUILDUP no longer listed
        // and stops it.
        if (std::find(fadeTargets_.begin(), fadeTargets_.end(), t) != fadeTargets_.end()) continue;
        t->setVolume(0.f);
        t->Stop();
    }
    currentTrack = target;
}

void MusicController::EndFade(const engine::Ref<engine::AudioSource>& target) {
    auto it = std::find(fadeTargets_.begin(), fadeTargets_.end(), target);
    // Removes a single entry, because two fades can lead to the same track and the other still
    // needs its own. The entry may also be gone already, cleared by StopFades.
    if (it != fadeTargets_.end()) fadeTargets_.erase(it);
    isFading = !fadeTargets_.empty();
}

void MusicController::OnMusicChanged(bool on) {
    // The calls below read the setting through MusicOn, not the argument, so MUSICON has to be up
    // to date before this event is raised.
    switch (GamePlayModel::GAMEPHASE) {
        case GamePhaseType::IDLE: InstantStart(TrackAt(MENU)); break;
        case GamePhaseType::WAVE: FadeToTrack(TrackAt(BATTLE1), 0.f); break;
        case GamePhaseType::BUILDUP: FadeToTrack(TrackAt(BUILDUP), 0.f); break;
    }
    if (!currentTrack) return;
    currentTrack->setVolume(on ? kSwitchedOnVolume : 0.f);
    // A current track need not be playing, for example after StopTrack.
    if (!currentTrack->isPlaying()) currentTrack->Play();
}

void MusicController::StopTrack() {
    if (currentTrack) currentTrack->Stop();
    // BUILDUP becomes current without being played; the next fade away from it starts it first.
    currentTrack = TrackAt(BUILDUP);
}

// Stops just the given source; currentTrack and running fades are not touched.
void MusicController::InstantStop(engine::AudioSource* track) {
    if (track) track->Stop();
}

}  // namespace Controller
