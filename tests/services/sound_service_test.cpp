/*
 * Checks the volume table, the sound and vibration switches, and the sound service running on an
 * audio backend without output. The fixture adds the audio service before a scene is loaded.
 * One-shot effects are then read back from its list of plays, loops from the service's map of
 * named sources. The service is reached through a static instance, and the SOUNDON switch and
 * playSound hook are static too, so their state matters across tests.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Extension/GameExtension.h"
#include "core/Extension/GameExtensionHooks.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/GameConfigModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Library/Library.h"
#include "engine/AudioClip.h"
#include "engine/AudioService.h"
#include "engine/AudioSource.h"
#include "harness/CoreTestFixture.h"
#include "services/Extension/SoundSettingExtension.h"
#include "services/Model/Basic/SoundConfigModel.h"
#include "services/Service/SoundService.h"

namespace {

using Model::Basic::GameConfigModel;
using Model::Basic::SoundConfigModel;
using Model::Enum::SoundSettingType;
using Model::Library::Library;
using Service::SoundService;

class SoundServiceTest : public vexmoor::test::CoreTestFixture {
protected:
    // The world owns the audio service; the fixture keeps a plain pointer to it for reading the
    // plays.
    SoundServiceTest() { audio = &world().AddService(std::make_unique<engine::AudioService>(engine::AudioService::Backend::Null)); }
    // The hook is static and would outlive this test's world, so it is emptied for the next test.
    ~SoundServiceTest() override { Extension::GameExtensionHooks::playSound = {}; }

    // Returns the instance without stepping a frame, so the service has to register itself while
    // the scene loads. The result is null if it did not.
    SoundService* LoadService() {
        LoadScene(R"({"objects": [{"name": "SoundService", "components": [{"type": "SoundService"}]}]})");
        return SoundService::instance.get();
    }
    // The effects that were started, as (clip path, volume scale).
    std::vector<std::pair<std::string, float>> Shots() const {
        std::vector<std::pair<std::string, float>> out;
        // Loops and music are left out, so the counts in the tests speak of effects alone. The
        // order is that in which they were started.
        for (const auto& p : audio->plays())
            if (p.oneShot) out.emplace_back(p.clip, p.scale);
        return out;
    }
    // Looks the path up in the library, so the expectations follow the library's data instead of
    // repeating file names. The id must have a sound there, as the result is dereferenced.
    static std::string ClipOf(Sounds id) { return Library::GetSound(id)->path(); }

    engine::AudioService* audio = nullptr;
};

TEST(SoundConfigModelTest, VolumesFollowTheTableAndUnlistedIdsGetTheDefault) {
    const SoundConfigModel config;
    const struct {
        Sounds id;
        float volume;
    } cases[] = {
        {Sounds::VOX_WARNING, 0.7f},        {Sounds::VOX_WAVE_SURVIVED, 0.7f},  {Sounds::FX_EXPLO3, 0.6f},
        {Sounds::STRUCTURE_PLACE, 0.6f},    {Sounds::MATERIAL_COLLECT, 0.4f},   {Sounds::STRUCTURE_NEW01, 0.3f},
        {Sounds::FX_EXPLO_BIG1, 0.3f},      {Sounds::FX_REPAIR, 0.2f},          {Sounds::WPN_CANNON04, 0.2f},
        {Sounds::WPN_ROCKET01, 0.1f},       {Sounds::WPN_MACHINEGUN01, 0.1f},   {Sounds::FX_BURNING, 0.05f},
        // Neighbours of listed ids that have no entry of their own.
        {Sounds::WPN_ROCKET02, 0.3f},       {Sounds::WPN_ROCKET03, 0.3f},       {Sounds::WPN_MACHINEGUN02, 0.3f},
        {Sounds::VOX_INSUFFICIENT_EXOGAS, 0.3f}, {Sounds::VOX_WPN_MASS_RDY, 0.3f}, {Sounds::NONE, 0.3f},
    };
    // A failing case does not end the loop, and the name in the message tells which id was wrong.
    for (const auto& c : cases) EXPECT_FLOAT_EQ(config.GetVolume(c.id), c.volume) << Model::Enum::ToName(c.id);
    // 56 ids are listed; the other 15 fall back to the default.
    EXPECT_EQ(config.volumeMap.size(), 56u);
    // NONE received 0.3 in the loop above through the default, not through an entry of its own.
    EXPECT_EQ(config.volumeMap.count(Sounds::NONE), 0u);
}

TEST(SoundSettingExtensionTest, SoundAndVibrationByTheSetting) {
    using Extension::SoundSettingExtension;
    // The four settings cover the four combinations of the two answers, so neither can be derived
    // from the other.
    const struct {
        SoundSettingType setting;
        bool sound, vibration;
    } cases[] = {{SoundSettingType::SOUND_ONLY, true, false},
                 {SoundSettingType::VIBRATION, false, true},
                 {SoundSettingType::BOTH, true, true},
                 {SoundSettingType::MUTE, false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(SoundSettingExtension::IsSoundActive(c.setting), c.sound) << Model::Enum::ToName(c.setting);
        EXPECT_EQ(SoundSettingExtension::IsVibrationActive(c.setting), c.vibration) << Model::Enum::ToName(c.setting);
    }
}

TEST_F(SoundServiceTest, EffectsPlayOnceAtTheirTableVolumeAndNonePlaysNothing) {
    SoundService* service = LoadService();
    ASSERT_NE(service, nullptr);
    // This id is not in the table, so it takes the default of 0.3, while the next two have entries
    // of 0.05 and 0.7.
    SoundService::Play(Sounds::WPN_ROCKET02);
    SoundService::Play(Sounds::FX_BURNING);
    SoundService::Play(Sounds::VOX_WARNING);
    SoundService::Play(Sounds::VOX_WARNING);  // one-shots overlap
    // Empties the log, so the check below sees just what playing NONE writes. It has to be silent
    // there too, not merely produce no sound.
    engine::Debug::ClearEntries();
    SoundService::Play(Sounds::NONE);
    EXPECT_TRUE(engine::Debug::Entries().empty());
    using Shot = std::pair<std::string, float>;
    // Five calls give four shots: NONE leaves no trace, and the repeated warning appears twice.
    EXPECT_EQ(Shots(), (std::vector<Shot>{{ClipOf(Sounds::WPN_ROCKET02), 0.3f},
                                          {ClipOf(Sounds::FX_BURNING), 0.05f},
                                          {ClipOf(Sounds::VOX_WARNING), 0.7f},
                                          {ClipOf(Sounds::VOX_WARNING), 0.7f}}));
    // No frame has passed since the calls, and the second warning did not cut off the first, so
    // all four voices are still active.
    EXPECT_EQ(audio->ActiveVoices(), 4);
}

TEST_F(SoundServiceTest, EffectsSwitchedOffAreSilentAndNoServiceIsNoFault) {
    // Must return quietly without an instance. The empty list of plays checked below covers this
    // call as well.
    SoundService::Play(Sounds::FX_REPAIR);  // before any service exists
    LoadService();
    GameConfigModel::SOUNDON = 0;
    SoundService::Play(Sounds::FX_REPAIR);
    SoundService::Play(Sounds::VOX_WARNING);
    EXPECT_TRUE(audio->plays().empty());
    // The switch is read at each call, so turning it on works without reloading the service.
    GameConfigModel::SOUNDON = 1;
    SoundService::Play(Sounds::FX_REPAIR);
    // Exactly one shot: the effects requested while the switch was off were dropped, not held back
    // for later.
    EXPECT_EQ(Shots().size(), 1u);
}

TEST_F(SoundServiceTest, TheFirstServiceServesAndALaterOneRemovesItsObject) {
    // The first service names the child "Speaker" as its effect source and gives no music source;
    // the second service is the surplus one.
    auto roots = LoadScene(R"({"objects": [
        {"name": "First", "components": [{"type": "SoundService", "setting": "BOTH", "efxSource": "Speaker"}],
         "children": [{"name": "Speaker", "components": [{"type": "AudioSource", "playOnAwake": false}]}]},
        {"name": "Second", "components": [{"type": "SoundService"}]}
    ]})");
    ASSERT_EQ(roots.size(), 2u);
    // Taken before the frame in which the object goes. The reference then tests as empty, whereas
    // the plain pointer in roots would dangle.
    engine::Ref<engine::GameObject> second(roots[1]);
    Step();
    SoundService* first = roots[0]->GetComponent<SoundService>();
    EXPECT_EQ(SoundService::instance.get(), first);
    EXPECT_FALSE(second);  // the later service removed its own object
    // Shows that the survivor kept its own authored setting.
    EXPECT_EQ(first->setting, SoundSettingType::BOTH);
    // The scene's source serves for effects; only the other source is made.
    EXPECT_EQ(first->efxSource->gameObject().name(), "Speaker");
    ASSERT_TRUE(first->musicSource);
    EXPECT_EQ(first->musicSource->gameObject().name(), "Music");
    EXPECT_EQ(first->musicSource->transform().parent(), &first->transform());
    // "Speaker" from the scene and the created "Music" make two; a third child would mean that a
    // needless effect source was made.
    EXPECT_EQ(first->transform().childCount(), 2);

    SoundService::Play(Sounds::FX_REPAIR);
    EXPECT_EQ(Shots().size(), 1u);
}

TEST_F(SoundServiceTest, RuleLibrarySoundsAreHeardWhileTheServiceLives) {
    SoundService* service = LoadService();
    Step();
    Model::Basic::BuildingModel building;
    // At 50 of 100 points the building is damaged, so there is something to repair and the repair
    // sound is due.
    building.hp = 50;
    building.maxHp = 100;
    Model::Basic::GamePlayModel::REPAIRPOWER = 5;
    // The rule library reaches the service through the playSound hook. The shot below carries 0.2,
    // so the table volume applies on this way too.
    Extension::GameExtension::Repair(building, 1);
    using Shot = std::pair<std::string, float>;
    EXPECT_EQ(Shots(), (std::vector<Shot>{{ClipOf(Sounds::FX_REPAIR), 0.2f}}));

    // Destroys the whole object, after which service must not be used. Both the instance and the
    // hook have to be released.
    engine::Destroy(&service->gameObject());
    Step();
    EXPECT_FALSE(SoundService::instance);
    EXPECT_FALSE(Extension::GameExtensionHooks::playSound);
    // Tries both ways to a sound once more, through the rule library and directly. The count stays
    // at the one shot from before.
    Extension::GameExtension::Repair(building, 1);
    SoundService::Play(Sounds::FX_REPAIR);
    EXPECT_EQ(Shots().size(), 1u);
}

TEST_F(SoundServiceTest, LoopsRunOnNamedSourcesAndTheSettingMutesEverySource) {
    SoundService* service = LoadService();
    // Without a source name the loop is filed under the name of the sound; the next call files its
    // loop under "rift" instead.
    SoundService::PlayLoop(Sounds::FX_BURNING);
    SoundService::PlayLoop(Sounds::FX_RIFT, "rift");
    ASSERT_EQ(service->sourceMap.size(), 2u);
    engine::AudioSource* burning = service->sourceMap.at("FX_BURNING").get();
    ASSERT_NE(burning, nullptr);
    EXPECT_EQ(burning->gameObject().name(), "FX_BURNING");
    EXPECT_TRUE(burning->loop());
    EXPECT_TRUE(burning->isPlaying());
    // Loops take their volume from the same table as effects.
    EXPECT_FLOAT_EQ(burning->volume(), 0.05f);
    EXPECT_TRUE(service->sourceMap.at("rift")->isPlaying());

    SoundService::Configure(SoundSettingType::MUTE);
    EXPECT_TRUE(Logged("SoundService::Configure MUTE False"));
    // Covers both running loops and the two fixed sources, as the setting has to reach sources
    // created after the service started.
    for (engine::AudioSource* s : {burning, service->sourceMap.at("rift").get(), service->efxSource.get(), service->musicSource.get()})
        EXPECT_TRUE(s->mute()) << s->gameObject().name();
    // A loop started under the mute starts muted.
    SoundService::PlayLoop(Sounds::FX_BURNING);
    EXPECT_TRUE(burning->mute());
    // The mute is undone on existing sources, including the loop that was started again while
    // muted.
    SoundService::Configure(SoundSettingType::BOTH);
    EXPECT_FALSE(service->efxSource->mute());
    EXPECT_FALSE(burning->mute());

    SoundService::StopLoop(Sounds::FX_BURNING);
    EXPECT_FALSE(burning->isPlaying());
    SoundService::StopLoop(Sounds::FX_RIFT);  // it runs under "rift", not under its own name
    EXPECT_TRUE(Logged("SoundService::StopLoopSound the sound with sourceId FX_RIFT doesnt exists"));
    // A stop under the wrong name must leave the other loop running.
    EXPECT_TRUE(service->sourceMap.at("rift")->isPlaying());
}

}  // namespace
