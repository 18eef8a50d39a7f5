/*
 * Drives the sounds of one object through the world's AudioService. Every voice is started under
 * id_, so volume, mute and Stop reach them all, while voice_ names the main sound alone for Pause,
 * UnPause and isPlaying. Calls that only adjust or end sounds use ExistingService and do nothing
 * when it gives null.
 */
#include "engine/AudioSource.h"

#include <algorithm>

#include "engine/AudioClip.h"
#include "engine/AudioService.h"
#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/World.h"

namespace engine {

VEXMOOR_REGISTER_COMPONENT(AudioSource, "AudioSource");

namespace {
std::uint64_t NextSourceId() {
    static std::uint64_t next = 1;
    return next++;
}
}  // namespace

AudioSource::AudioSource() : id_(NextSourceId()) {}

// The copy gets its own id and starts with no voice, so stopping or muting it leaves the
// original's sounds alone.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip_(other.clip_),
      volume_(other.volume_),
      mute_(other.mute_),
      loop_(other.loop_),
      playOnAwake_(other.playOnAwake_),
      id_(NextSourceId()) {}

AudioService* AudioSource::Service() const { return &world().Service<AudioService>(); }
AudioService* AudioSource::ExistingService() const { return world().FindService<AudioService>(); }

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    if (auto* s = ExistingService()) s->SetOwnerVolume(id_, BaseVolume());
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    if (auto* s = ExistingService()) s->SetOwnerVolume(id_, BaseVolume());
}

void AudioSource::Play() {
    AudioService* s = Service();
    // Stops the main voice only; one-shots play on.
    s->Stop(voice_);
    paused_ = false;
    voice_ = s->Play(clip_, BaseVolume(), 1.f, loop_, false, id_);
}

void AudioSource::Stop() {
    paused_ = false;
    voice_ = 0;
    if (auto* s = ExistingService()) s->StopOwner(id_);
}

void AudioSource::Pause() {
    if (auto* s = ExistingService()) s->SetPaused(voice_, true);
    // With no main sound started, paused_ stays false.
    paused_ = voice_ != 0;
}

void AudioSource::UnPause() {
    if (auto* s = ExistingService()) s->SetPaused(voice_, false);
    paused_ = false;
}

bool AudioSource::isPlaying() const {
    if (voice_ == 0 || paused_) return false;
    auto* s = ExistingService();
    return s && s->IsPlaying(voice_);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    // The voice id is dropped, so a one-shot cannot be paused or stopped singly; Stop ends it
    // through the owner id.
    Service()->Play(clip, BaseVolume(), std::max(volumeScale, 0.f), false, true, id_);
}

void AudioSource::OnEnable() {
    // Runs at each enabling, not just the first.
    if (playOnAwake_ && clip_) Play();
}

// A disabled or destroyed source falls silent.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::ReadFields(const FieldReader& f) {
    std::string path;
    f.Read("clip", path);
    if (!path.empty()) clip_ = AudioClip::Load(path);
    f.Read("volume", volume_);
    // Read writes the member directly, past the clamp in setVolume.
    volume_ = std::clamp(volume_, 0.f, 1.f);
    f.Read("mute", mute_);
    f.Read("loop", loop_);
    f.Read("playOnAwake", playOnAwake_);
}

}  // namespace engine
