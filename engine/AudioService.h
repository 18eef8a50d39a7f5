#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/World.h"

struct Mix_Chunk;

namespace engine {

class AudioClip;

// One play request as the service saw it; tests read these back.
struct AudioPlay {
    std::string clip;     // asset path of the clip
    float volume = 1.f;   // the volume it started at (0 when muted)
    float scale = 1.f;    // the one-shot's volume scale (1 for a plain play)
    bool oneShot = false;
    bool loop = false;
    int frame = 0;
};

// Plays clips for the audio sources of a world. With SDL_mixer when a device can be opened; else
// (headless runs, no device, the dummy driver) a null backend that plays nothing, keeps time by
// each clip's length and records every play.
class AudioService : public WorldService {
public:
    enum class Backend { Auto, Mixer, Null };
    using VoiceId = std::uint64_t;  // 0: nothing was played

    explicit AudioService(Backend backend = Backend::Auto);
    ~AudioService() override;
    AudioService(const AudioService&) = delete;
    AudioService& operator=(const AudioService&) = delete;

    bool usingMixer() const { return mixerOpen_; }

    // Starts a clip on a free channel; a sound beyond the channels is dropped quietly (0).
    // The voice plays at baseVolume * scale; owner groups the voices of one source.
    VoiceId Play(const std::shared_ptr<AudioClip>& clip, float baseVolume, float scale, bool loop, bool oneShot,
                 std::uint64_t owner);
    void Stop(VoiceId voice);
    void StopOwner(std::uint64_t owner);
    void SetPaused(VoiceId voice, bool paused);
    // New base volume for every voice of the owner (each keeps its own scale).
    void SetOwnerVolume(std::uint64_t owner, float baseVolume);
    bool IsPlaying(VoiceId voice) const;
    // Voices that hold a channel (paused ones included).
    int ActiveVoices() const;

    const std::vector<AudioPlay>& plays() const { return plays_; }
    void ClearPlays() { plays_.clear(); }

    void BeginFrame(World& world) override;

    static constexpr int kChannels = 32;

private:
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        std::uint64_t owner = 0;
        float scale = 1.f;
        bool loop = false;
        bool paused = false;
        int channel = -1;           // mixer
        double started = 0.0;       // null backend: real time of the start
        double pausedAt = 0.0;
        double pausedTotal = 0.0;
    };
    bool OpenMixer();
    void CloseMixer();
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    bool Alive(VoiceId id, const Voice& v) const;
    void Prune();
    void Record(const AudioClip& clip, float volume, float scale, bool loop, bool oneShot);
    static double Now();

    bool mixerOpen_ = false;
    VoiceId nextId_ = 1;
    std::unordered_map<VoiceId, Voice> voices_;
    std::vector<VoiceId> channelVoice_;  // mixer: the voice each channel last started
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    std::unordered_set<std::string> failedChunks_;
    std::vector<AudioPlay> plays_;
};

}  // namespace engine
