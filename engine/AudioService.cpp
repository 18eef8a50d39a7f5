/*
 * Turns play requests into voices, kept in a map by id, and gives each an SDL_mixer channel or,
 * without a device, a start time on the clock. The constructor picks the backend, and mixerOpen_
 * then selects the branch the other methods take. Alive works out from the channel or the clock
 * whether a voice still sounds, and Prune drops the finished ones at the start of a frame. Ids
 * only grow, so an id held after its voice has ended finds nothing and does no harm.
 */
#include "engine/AudioService.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <strings.h>

#include "engine/Application.h"
#include "engine/AudioClip.h"
#include "engine/Debug.h"
#include "engine/Time.h"

namespace engine {
namespace {
// The mixer is one device for the whole process; a second world plays through the null backend.
AudioService* g_mixerOwner = nullptr;
constexpr std::size_t kMaxRecorded = 4096;

bool DummyDriverRequested() {
    const char* driver = SDL_getenv("SDL_AUDIODRIVER");
    return driver && strcasecmp(driver, "dummy") == 0;
}

// Clamps before scaling: 0.5 gives 64 of the mixer's 128 steps, and 1.7 gives 128.
int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME)); }
}  // namespace

AudioService::AudioService(Backend backend) {
    // The dummy driver is heard by no one: the null backend gives the same silence with timing
    // that follows the frame clock, so such runs stay repeatable.
    bool wantMixer = backend == Backend::Mixer ||
                     (backend == Backend::Auto && !Application::isHeadless() && !DummyDriverRequested());
    // Backend::Mixer tries the device even in a headless run. If opening fails, mixerOpen_ stays
    // false and the service carries on as the null backend.
    if (wantMixer) mixerOpen_ = OpenMixer();
}

AudioService::~AudioService() { CloseMixer(); }

bool AudioService::OpenMixer() {
    if (g_mixerOwner) {
        Debug::LogWarning("AudioService: the audio device is in use by another world; sounds are not heard");
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::Log(std::string("AudioService: no audio (") + SDL_GetError() + "); sounds are not heard");
        return false;
    }
    // Not fatal: WAV clips still load without the OGG decoder.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        Debug::LogWarning(std::string("AudioService: no OGG decoder (") + Mix_GetError() + ")");
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Debug::Log(std::string("AudioService: no audio device (") + Mix_GetError() + "); sounds are not heard");
        // Undone here because CloseMixer returns at once while mixerOpen_ is false.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    // 0 is no voice's id (nextId_ starts at 1), so no channel matches a voice yet.
    channelVoice_.assign(kChannels, 0);
    g_mixerOwner = this;
    return true;
}

void AudioService::CloseMixer() {
    if (!mixerOpen_) return;
    // Channels are halted first so that no chunk is in use when it is freed, and the chunks go
    // while the mixer is still open.
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks_) Mix_FreeChunk(chunk);
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mixerOpen_ = false;
    if (g_mixerOwner == this) g_mixerOwner = nullptr;
}

// The service owns the chunks until CloseMixer; callers only borrow them. A failed path is
// remembered, so its error is logged once and the file is not tried again at each play.
Mix_Chunk* AudioService::ChunkFor(const AudioClip& clip) {
    if (auto it = chunks_.find(clip.path()); it != chunks_.end()) return it->second;
    if (failedChunks_.count(clip.path())) return nullptr;
    Mix_Chunk* chunk = clip.file().empty() ? nullptr : Mix_LoadWAV(clip.file().c_str());
    if (!chunk) {
        failedChunks_.insert(clip.path());
        Debug::LogError("AudioService: cannot decode " + (clip.file().empty() ? clip.path() : clip.file()) + ": " +
                        (clip.file().empty() ? std::string("the clip has no file") : std::string(Mix_GetError())));
        return nullptr;
    }
    chunks_.emplace(clip.path(), chunk);
    return chunk;
}

double AudioService::Now() {
    if (World* w = World::CurrentOrNull()) return w->realTime();
    return Time::unscaledTime;
}

// With the mixer, a later voice may have taken the channel, so channelVoice_ must still name this
// one; a paused channel counts as playing. On the null backend, a voice started at 10 and paused
// from 11 to 13 has played 14 - 10 - 2 = 2 s at time 14.
bool AudioService::Alive(VoiceId id, const Voice& v) const {
    if (mixerOpen_)
        return v.channel >= 0 && channelVoice_[v.channel] == id && Mix_Playing(v.channel) != 0;
    if (v.loop) return true;
    double elapsed = (v.paused ? v.pausedAt : Now()) - v.started - v.pausedTotal;
    return elapsed < v.clip->length();
}

void AudioService::Prune() {
    for (auto it = voices_.begin(); it != voices_.end();)
        it = Alive(it->first, it->second) ? std::next(it) : voices_.erase(it);
}

// Counted through Alive, since the map can hold voices that ended after the last Prune.
int AudioService::ActiveVoices() const {
    int n = 0;
    for (const auto& [id, v] : voices_) n += Alive(id, v) ? 1 : 0;
    return n;
}

AudioService::VoiceId AudioService::Play(const std::shared_ptr<AudioClip>& clip, float baseVolume, float scale,
                                         bool loop, bool oneShot, std::uint64_t owner) {
    if (!clip) return 0;
    // Only the product is clamped and the voice keeps its raw scale: base 0.5 with scale 3 starts
    // at 1, and a later base of 0.2 gives 0.6.
    float volume = std::clamp(baseVolume * scale, 0.f, 1.f);
    Voice v;
    v.clip = clip;
    v.owner = owner;
    v.scale = scale;
    v.loop = loop;
    VoiceId id = nextId_++;
    if (mixerOpen_) {
        Mix_Chunk* chunk = ChunkFor(*clip);
        if (!chunk) return 0;
        int channel = Mix_GroupAvailable(-1);
        if (channel < 0) return 0;  // every channel busy: the sound is dropped
        // Volume first, so the sound does not start with the channel's previous level.
        Mix_Volume(channel, MixVolume(volume));
        if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return 0;
        channelVoice_[channel] = id;
        v.channel = channel;
    } else {
        // Voices that ended since the last frame must not take up places under the limit.
        Prune();
        if (static_cast<int>(voices_.size()) >= kChannels) return 0;
        v.started = Now();
    }
    voices_.emplace(id, std::move(v));
    Record(*clip, volume, scale, loop, oneShot);
    return id;
}

void AudioService::Record(const AudioClip& clip, float volume, float scale, bool loop, bool oneShot) {
    // At 4096 entries the oldest 2048 go in one step, so indexes into plays() shift then.
    if (plays_.size() >= kMaxRecorded) plays_.erase(plays_.begin(), plays_.begin() + kMaxRecorded / 2);
    plays_.push_back({clip.path(), volume, scale, oneShot, loop, Time::frameCount});
}

void AudioService::Stop(VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    // The channel may already play another voice, which must not be cut off.
    if (mixerOpen_ && Alive(voice, it->second)) Mix_HaltChannel(it->second.channel);
    voices_.erase(it);
}

void AudioService::StopOwner(std::uint64_t owner) {
    // Stop erases from voices_, so the ids are collected before any voice is stopped.
    std::vector<VoiceId> ids;
    for (const auto& [id, v] : voices_)
        if (v.owner == owner) ids.push_back(id);
    for (VoiceId id : ids) Stop(id);
}

void AudioService::SetPaused(VoiceId voice, bool paused) {
    auto it = voices_.find(voice);
    // A repeated pause is ignored; otherwise it would move pausedAt and lose the time already
    // spent paused.
    if (it == voices_.end() || it->second.paused == paused) return;
    Voice& v = it->second;
    if (mixerOpen_) {
        if (Alive(voice, v)) paused ? Mix_Pause(v.channel) : Mix_Resume(v.channel);
    } else if (paused) {
        v.pausedAt = Now();
    } else {
        v.pausedTotal += Now() - v.pausedAt;
    }
    v.paused = paused;
}

void AudioService::SetOwnerVolume(std::uint64_t owner, float baseVolume) {
    // The null backend has no level to change, and the recorded plays keep their starting volume.
    if (!mixerOpen_) return;
    for (const auto& [id, v] : voices_)
        if (v.owner == owner && Alive(id, v)) Mix_Volume(v.channel, MixVolume(baseVolume * v.scale));
}

bool AudioService::IsPlaying(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && !it->second.paused && Alive(voice, it->second);
}

void AudioService::BeginFrame(World&) { Prune(); }

}  // namespace engine
