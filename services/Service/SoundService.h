#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "core/Model/Enum/SoundSettingType.h"
#include "core/Model/Library/Sounds.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class AudioClip;
}
namespace Model::Basic {
class SoundConfigModel;
}

namespace Service {

// Plays every sound effect of the game once, at the volume of the effect table, on one shared
// source. One service per scene: the first one created serves, later ones remove themselves.
class SoundService : public engine::Component {
public:
    SoundService() = default;
    SoundService(const SoundService& other);

    // The serving service; reads as null once it is gone.
    static engine::Ref<SoundService> instance;

    Model::Enum::SoundSettingType setting = Model::Enum::SoundSettingType::SOUND_ONLY;
    engine::Ref<engine::AudioSource> efxSource;
    // Muted and unmuted with the others; nothing plays on it.
    engine::Ref<engine::AudioSource> musicSource;
    std::shared_ptr<Model::Basic::SoundConfigModel> config;
    // The looping sources by name.
    std::unordered_map<std::string, engine::Ref<engine::AudioSource>> sourceMap;

    // The effect once, unless effects are switched off; NONE plays nothing.
    static void Play(Sounds id);
    // The clip looping on the source named sourceId, or named after the id when sourceId is empty.
    static void PlayLoop(Sounds id, const std::string& sourceId = {});
    static void StopLoop(Sounds id, const std::string& sourceId = {});
    static void Configure(Model::Enum::SoundSettingType setting);
    static void Vibrate();

    // A new child object with that name carrying a new source (with the clip, if one is given).
    engine::AudioSource* AddSource(const std::string& name, std::shared_ptr<engine::AudioClip> clip = nullptr);

    // "setting" (a member name), "efxSource" and "musicSource" (object paths with an AudioSource).
    void ReadFields(const engine::FieldReader& fields) override;
    void RemapReferences(const engine::CloneMap& map) override;
    void Awake() override;
    void OnDestroy() override;

private:
    static std::string SourceName(Sounds id, const std::string& sourceId);
    void ApplyMute();
};

}  // namespace Service
