#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Component.h"

namespace engine {

class AudioClip;
class AudioService;

// Plays clips from an object: one main sound (play, stop, pause, loop) plus any number of
// overlapping one-shots. Volume and mute apply at once to everything the source plays.
class AudioSource : public Component {
public:
    AudioSource();
    AudioSource(const AudioSource& other);

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Takes effect at the next Play.
    void setClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }

    float volume() const { return volume_; }
    void setVolume(float volume);
    bool mute() const { return mute_; }
    void setMute(bool mute);
    bool loop() const { return loop_; }
    // Takes effect at the next Play.
    void setLoop(bool loop) { loop_ = loop; }
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool on) { playOnAwake_ = on; }

    // Starts the clip from the beginning (restarting it if it plays).
    void Play();
    // Stops the main sound and the one-shots.
    void Stop();
    void Pause();
    void UnPause();
    // The main sound plays and is not paused.
    bool isPlaying() const;
    // The clip once, overlapping whatever plays, at volume * volumeScale.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.f);

    void OnEnable() override;
    void OnDisable() override;
    void ReadFields(const FieldReader& fields) override;

private:
    AudioService* Service() const;
    AudioService* ExistingService() const;
    float BaseVolume() const { return mute_ ? 0.f : volume_; }

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.f;
    bool mute_ = false;
    bool loop_ = false;
    bool playOnAwake_ = true;
    bool paused_ = false;
    std::uint64_t id_;       // groups this source's voices in the service
    std::uint64_t voice_ = 0;  // the main sound
};

}  // namespace engine
