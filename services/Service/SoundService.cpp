/*
 * Turns the game's sound requests into playback on engine audio sources, through one serving
 * component. The static calls reach it by the shared instance reference, which Awake claims and
 * OnDestroy gives up; without a service they return early. One-shot effects share a single source
 * and obey the global sound switch, while each loop name has a child source of its own, kept in a
 * map and muted by the service's setting. Clips come from the library and volumes from the config
 * object.
 */
#include "services/Service/SoundService.h"

#include "core/Extension/GameExtensionHooks.h"
#include "core/Model/Basic/GameConfigModel.h"
#include "core/Model/Library/Library.h"
#include "engine/AudioClip.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "services/Extension/SoundSettingExtension.h"
#include "services/Model/Basic/SoundConfigModel.h"

namespace Service {

VEXMOOR_REGISTER_COMPONENT(SoundService, "SoundService");

using Extension::SoundSettingExtension;
using Model::Basic::GameConfigModel;
using Model::Basic::SoundConfigModel;
using Model::Enum::SoundSettingType;
using Model::Library::Library;

engine::Ref<SoundService> SoundService::instance;

// A copy keeps the settings; its sources are its own, made when it wakes.
SoundService::SoundService(const SoundService& other)
    : Component(other), setting(other.setting), efxSource(other.efxSource), musicSource(other.musicSource),
      config(other.config) {}

void SoundService::ReadFields(const engine::FieldReader& fields) {
    // A name that does not parse leaves out untouched and returns false, so the caller learns of
    // the failure without a changed value.
    fields.ReadEnum<SoundSettingType>("setting", setting, [](std::string_view name, SoundSettingType& out) {
        auto parsed = Model::Enum::ParseName<SoundSettingType>(name);
        if (parsed) out = *parsed;
        return parsed.has_value();
    });
    fields.ReadRef("efxSource", efxSource);
    fields.ReadRef("musicSource", musicSource);
}

// sourceMap needs no remapping: the copy constructor leaves it out, so a copy starts without loop
// sources.
void SoundService::RemapReferences(const engine::CloneMap& map) {
    map.Remap(efxSource);
    map.Remap(musicSource);
}

void SoundService::Awake() {
    // A later service destroys its whole game object and returns before it can take over the hook
    // or make sources of its own.
    if (instance && instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance = this;
    // The rule library's effects, harvests and repairs are heard through the service.
    Extension::GameExtensionHooks::playSound = &SoundService::Play;
    // References already set are kept; only a missing source is made. The config has to exist
    // after this point, because Play and PlayLoop use it without a test.
    if (!musicSource) musicSource = AddSource("Music");
    if (!efxSource) efxSource = AddSource("Effect");
    if (!config) config = std::make_shared<SoundConfigModel>();
}

void SoundService::OnDestroy() {
    // A duplicate turned away by Awake also ends here; without this test it would clear the
    // instance and the hook of the service still serving.
    if (instance.get() != this) return;
    instance = nullptr;
    Extension::GameExtensionHooks::playSound = {};
}

engine::AudioSource* SoundService::AddSource(const std::string& name, std::shared_ptr<engine::AudioClip> clip) {
    engine::GameObject* child = world().CreateObject(name, &transform());
    auto* source = child->AddComponent<engine::AudioSource>();
    // The service starts its sources itself.
    source->setPlayOnAwake(false);
    if (clip) source->setClip(std::move(clip));
    return source;
}

void SoundService::Play(Sounds id) {
    SoundService* service = instance.get();
    if (!service || GameConfigModel::SOUNDON != 1) return;
    if (id == Sounds::NONE) return;
    engine::AudioSource* source = service->efxSource.get();
    if (!source) {
        engine::Debug::LogError("SoundService::Play no effect source for " + Model::Enum::ToName(id));
        return;
    }
    if (auto clip = Library::GetSound(id)) source->PlayOneShot(clip, service->config->GetVolume(id));
}

std::string SoundService::SourceName(Sounds id, const std::string& sourceId) {
    return sourceId.empty() ? Model::Enum::ToName(id) : sourceId;
}

void SoundService::PlayLoop(Sounds id, const std::string& sourceId) {
    SoundService* service = instance.get();
    if (!service || id == Sounds::NONE) return;
    const std::string name = SourceName(id, sourceId);
    // The first use of a name inserts an empty slot, which is then filled; later calls reuse the
    // source. AddSource does not touch the map, so the slot reference stays valid.
    engine::Ref<engine::AudioSource>& slot = service->sourceMap[name];
    if (!slot) {
        slot = service->AddSource(name);
        slot->setLoop(true);
    }
    engine::AudioSource* source = slot.get();
    // A loop starts even when sound is off, only muted, so that a later Configure can make it
    // audible without another PlayLoop.
    source->setMute(!SoundSettingExtension::IsSoundActive(service->setting));
    source->setVolume(service->config->GetVolume(id));
    source->setClip(Library::GetSound(id));
    source->Play();
}

void SoundService::StopLoop(Sounds id, const std::string& sourceId) {
    SoundService* service = instance.get();
    if (!service || id == Sounds::NONE) return;
    const std::string name = SourceName(id, sourceId);
    auto it = service->sourceMap.find(name);
    // Looking up with find keeps an unknown name from adding an empty slot. A stopped source stays
    // in the map for the next PlayLoop.
    if (it == service->sourceMap.end() || !it->second) {
        engine::Debug::LogError("SoundService::StopLoopSound the sound with sourceId " + name + " doesnt exists");
        return;
    }
    it->second->Stop();
}

void SoundService::ApplyMute() {
    const bool mute = !SoundSettingExtension::IsSoundActive(setting);
    if (efxSource) efxSource->setMute(mute);
    if (musicSource) musicSource->setMute(mute);
    for (auto& [name, source] : sourceMap)
        if (source) source->setMute(mute);
}

void SoundService::Configure(SoundSettingType setting) {
    SoundService* service = instance.get();
    if (!service) {
        engine::Debug::LogWarning("SoundService::Configure no sound service for " + Model::Enum::ToName(setting));
        return;
    }
    // The setting is stored first because ApplyMute reads the member, not an argument.
    service->setting = setting;
    service->ApplyMute();
    engine::Debug::Log("SoundService::Configure " + Model::Enum::ToName(setting) + " " +
                       (SoundSettingExtension::IsSoundActive(setting) ? "True" : "False"));
}

void SoundService::Vibrate() {
    SoundService* service = instance.get();
    if (service && SoundSettingExtension::IsVibrationActive(service->setting)) engine::Platform::Vibrate();
}

}  // namespace Service
