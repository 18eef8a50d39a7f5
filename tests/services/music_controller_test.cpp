/*
 * Drives a music controller through game, menu and settings events and checks which of its six
 * tracks play, which one counts as current and at what volume. The first fixture builds a scene
 * with one looping source for each track on a null audio backend, whose list of plays reveals
 * restarts. Its tests raise an event, step frames or seconds past the waiting time and the
 * cross-fade, and then compare the playing tracks. Phase, mission and music setting are static
 * model fields, so a test sets them before the event whose answer depends on them. The second
 * fixture runs the real game scene instead.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Extension/GameExtensionHooks.h"
#include "core/Model/Basic/GameConfigModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Event/MenuEvent.h"
#include "core/Model/Event/MissionEvent.h"
#include "core/Model/Event/SettingsEvent.h"
#include "core/Model/Event/WaveEvent.h"
#include "engine/AudioClip.h"
#include "engine/AudioService.h"
#include "engine/AudioSource.h"
#include "engine/PlayerPrefs.h"
#include "harness/CoreTestFixture.h"
#include "services/Controller/MusicController.h"
#include "services/Service/SoundService.h"

namespace {

using Controller::MusicController;
using Model::Basic::GameConfigModel;
using Model::Basic::GamePlayModel;
using Model::Basic::MissionModel;
using Model::Enum::GamePhaseType;
using Model::Enum::MissionType;
using namespace Model::Event;

// The position is the track number used by the tests: 0 menu, 1 build-up, 2 and 4 the two battle
// tracks, 3 victory, 5 last boss.
constexpr const char* kClips[6] = {"music_menu", "music_buildup", "music_battle1", "music_victory", "music_battle2", "music_lastboss"};

class MusicControllerTest : public vexmoor::test::CoreTestFixture {
protected:
    MusicControllerTest() {
        // The service is added before the scene loads, so it is there when the sources are
        // created.
        audio = &world().AddService(std::make_unique<engine::AudioService>(engine::AudioService::Backend::Null));
        std::string children;
        // Writes one child object for each clip. For i = 1 this gives a comma, the name T1 and the
        // clip Audio/Music/music_buildup.ogg. As playOnAwake is false, a track heard in a test was
        // started by the controller.
        for (int i = 0; i < 6; ++i)
            children += std::string(i ? "," : "") + R"({"name": "T)" + std::to_string(i) +
                        R"(", "components": [{"type": "AudioSource", "clip": "Audio/Music/)" + kClips[i] +
                        R"(.ogg", "loop": true, "playOnAwake": false}]})";
        auto roots = LoadScene(R"({"objects": [{"name": "Music", "components": [{"type": "MusicController",
            "musicTracks": ["T0", "T1", "T2", "T3", "T4", "T5"]}], "children": [)" + children + "]}]}");
        music = roots.at(0)->GetComponent<MusicController>();
    }

    engine::AudioSource* Track(int i) { return music->TrackAt(i); }
    engine::AudioSource* Current() { return music->currentTrack.get(); }
    // The tracks that play, by index.
    std::vector<int> Playing() {
        // Filled in ascending track order, so a cross-fade from 0 to 5 compares equal to {0, 5},
        // whichever of the two started first.
        std::vector<int> out;
        for (int i = 0; i < 6; ++i)
            if (Track(i)->isPlaying()) out.push_back(i);
        return out;
    }
    // Brings a track in through a complete cross-fade from the build-up countdown.
    void StartBuildup() {
        WaveEvent::COUNTDOWN.Raise();
        StepSeconds(1.5f);
        ASSERT_EQ(Current(), Track(1));
    }
    void MainMenuMission() {
        // The mission is a static field, so the controller sees the menu backdrop without any
        // event being raised.
        GamePlayModel::MISSION = std::make_shared<MissionModel>();
        GamePlayModel::MISSION->missionType = MissionType::MAIN_MENU;
    }

    MusicController* music = nullptr;
    engine::AudioService* audio = nullptr;
};

TEST_F(MusicControllerTest, MainMenuStartsTheMenuTrackAtOnceAndOnlyOnce) {
    MenuEvent::MENU_MAIN.Raise();  // before the controller's first frame
    // No frame has run yet: the menu track starts inside the event call, without waiting or
    // fading.
    EXPECT_EQ(Current(), Track(0));
    EXPECT_EQ(Playing(), std::vector<int>{0});
    EXPECT_FLOAT_EQ(Track(0)->volume(), 0.5f);
    // A restarted track would still be current and playing, so only the number of recorded plays
    // can tell a restart from no change.
    const std::size_t plays = audio->plays().size();
    MenuEvent::MENU_MAIN.Raise();
    Step();
    EXPECT_EQ(audio->plays().size(), plays);  // not restarted
}

TEST_F(MusicControllerTest, DuringTheMenuBackdropGameEventsChangeNoTrackButMainMenuStillDoes) {
    StartBuildup();
    MainMenuMission();
    // A draw of 0.9 would choose battle track 4 if the countdown were acted on. The three seconds
    // below outlast the one-second wait and the fade, so a late change would show too.
    ScriptRandom({0.9f});
    WaveEvent::COUNTDOWN_ZERO.Raise();
    MissionEvent::MISSION_COMPLETE.Raise(GamePlayModel::MISSION);
    MissionEvent::LAST_BOSS.Raise();
    StepSeconds(3.f);
    EXPECT_EQ(Current(), Track(1));
    EXPECT_EQ(Playing(), std::vector<int>{1});
    // The main menu event is exempt from the backdrop rule and switches at once, with no step in
    // between.
    MenuEvent::MENU_MAIN.Raise();
    EXPECT_EQ(Current(), Track(0));
    EXPECT_EQ(Playing(), std::vector<int>{0});
}

TEST_F(MusicControllerTest, ABattleFadeStillWaitingIsDroppedByTheMainMenu) {
    StartBuildup();
    WaveEvent::COUNTDOWN_ZERO.Raise();
    // Half a second lies inside the one-second wait, so the battle fade is asked for but has not
    // begun. The three seconds after the menu event would bring it out if it were still pending.
    StepSeconds(0.5f);
    MenuEvent::MENU_MAIN.Raise();
    StepSeconds(3.f);
    EXPECT_EQ(Current(), Track(0));
    EXPECT_EQ(Playing(), std::vector<int>{0});
}

TEST_F(MusicControllerTest, CountdownZeroPicksABattleTrackByOneDrawAfterOneSecond) {
    StartBuildup();
    // Draws up to 0.5 give track 2 and larger ones track 4; 0.5 and 0.51 stand on either side of
    // the limit. The rows alternate between the tracks because a fade to the current track does
    // nothing, and a repeated track would therefore test nothing.
    const struct {
        float draw;
        int track;
    } cases[] = {{0.5f, 2}, {0.51f, 4}, {0.f, 2}, {1.f, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.draw);
        engine::AudioSource* before = Current();
        ScriptRandom({c.draw});
        WaveEvent::COUNTDOWN_ZERO.Raise();
        // The scripted number is used up during the event itself, so the track is chosen before
        // the wait and not after it.
        EXPECT_EQ(engine::Random::ScriptRemaining(), 0u);
        // At 0.9 s the wait of one second is not over. The next 1.5 s bring the total to 2.4 s,
        // enough for the rest of the wait and the whole fade.
        StepSeconds(0.9f);
        EXPECT_EQ(Current(), before);
        EXPECT_FALSE(music->isFading);
        StepSeconds(1.5f);
        EXPECT_EQ(Current(), Track(c.track));
        EXPECT_EQ(Playing(), std::vector<int>{c.track});
        EXPECT_FLOAT_EQ(Track(c.track)->volume(), 0.5f);
    }
}

TEST_F(MusicControllerTest, ACrossFadeTradesVolumeStepByStepAndStopsTheOldTrack) {
    MenuEvent::MENU_MAIN.Raise();
    MissionEvent::LAST_BOSS.Raise();
    // A fade of 0.5 in 50 steps moves about 0.01 a step. Ten frames leave the old track near 0.4
    // and the new one near 0.1, and the tolerance of 0.011 allows the two to be one step apart.
    Step(10);
    EXPECT_TRUE(music->isFading);
    EXPECT_EQ(Current(), Track(0));  // until the fade is done
    EXPECT_EQ(Playing(), (std::vector<int>{0, 5}));
    EXPECT_NEAR(Track(0)->volume() + Track(5)->volume(), 0.5f, 0.011f);
    EXPECT_LT(Track(0)->volume(), 0.45f);
    // One step a frame when frames are longer than a step: 50 frames at the least.
    Step(30);
    EXPECT_TRUE(music->isFading);
    // This makes 55 frames in all, just past the 50 steps; after the 40 before it the fade still
    // had to be running.
    Step(15);
    EXPECT_FALSE(music->isFading);
    EXPECT_EQ(Current(), Track(5));
    EXPECT_EQ(Playing(), std::vector<int>{5});
    EXPECT_FLOAT_EQ(Track(5)->volume(), 0.5f);
    EXPECT_FLOAT_EQ(Track(0)->volume(), 0.f);
}

TEST_F(MusicControllerTest, AFadeToTheCurrentTrackDoesNothingAfterItsDelay) {
    StartBuildup();
    const std::size_t plays = audio->plays().size();
    // The build-up track is already current, so this request has nothing to fade. An unchanged
    // number of plays shows that it was not started afresh either.
    WaveEvent::COUNTDOWN.Raise();
    Step();
    EXPECT_FALSE(music->isFading);
    StepSeconds(1.f);
    EXPECT_EQ(audio->plays().size(), plays);
    EXPECT_EQ(Current(), Track(1));
    EXPECT_FLOAT_EQ(Track(1)->volume(), 0.5f);
}

TEST_F(MusicControllerTest, MusicOffDuringAWaveThenMainMenuStartsTheMenuTrackSilently) {
    StartBuildup();
    ScriptRandom({0.2f});
    WaveEvent::COUNTDOWN_ZERO.Raise();
    StepSeconds(2.f);
    ASSERT_EQ(Current(), Track(2));
    // The answer to the music switch depends on the phase: in a wave the current track is kept, in
    // the build-up its track is faded in, and in the idle phase the menu track starts.
    GamePlayModel::GAMEPHASE = GamePhaseType::WAVE;

    // The stored setting and the event's argument are changed together, so that both tell the
    // controller the same thing.
    GameConfigModel::MUSICON = 0;
    SettingsEvent::MUSIC_CHANGED.Raise(false);
    EXPECT_EQ(Current(), Track(2));  // kept, silent
    EXPECT_FLOAT_EQ(Track(2)->volume(), 0.f);
    MenuEvent::MENU_MAIN.Raise();
    StepSeconds(1.f);
    EXPECT_EQ(Current(), Track(0));
    EXPECT_EQ(Playing(), std::vector<int>{0});
    EXPECT_FLOAT_EQ(Track(0)->volume(), 0.f);
    EXPECT_EQ(audio->plays().back().clip, Track(0)->clip()->path());
    // The recorded start volume is zero, so the menu track was never audible, not even for the
    // moment before a later correction.
    EXPECT_FLOAT_EQ(audio->plays().back().volume, 0.f);
}

TEST_F(MusicControllerTest, WithMusicOffFadesStopTheirTrackAndSwitchingOnResumes) {
    MenuEvent::MENU_MAIN.Raise();
    // Only the setting changes here and no event is raised, so the fade itself has to notice that
    // music is off. It stops the track it was bringing in and leaves the menu track current.
    GameConfigModel::MUSICON = 0;
    WaveEvent::COUNTDOWN.Raise();
    Step(60);
    EXPECT_EQ(Current(), Track(0));
    EXPECT_FALSE(Track(1)->isPlaying());
    EXPECT_FLOAT_EQ(Track(0)->volume(), 0.f);

    // Switched on in the build-up: the current track rises to 0.7, then the build-up track fades in.
    GamePlayModel::GAMEPHASE = GamePhaseType::BUILDUP;
    GameConfigModel::MUSICON = 1;
    SettingsEvent::MUSIC_CHANGED.Raise(true);
    EXPECT_FLOAT_EQ(Track(0)->volume(), 0.7f);
    // The level of 0.7 is passing: the cross-fade that follows ends at the usual 0.5.
    StepSeconds(1.5f);
    EXPECT_EQ(Current(), Track(1));
    EXPECT_EQ(Playing(), std::vector<int>{1});
    EXPECT_FLOAT_EQ(Track(1)->volume(), 0.5f);
}

TEST_F(MusicControllerTest, SwitchingOffDuringARunningFadeLeavesItSilent) {
    MenuEvent::MENU_MAIN.Raise();
    WaveEvent::COUNTDOWN.Raise();
    // Ten frames into the fade both tracks are sounding, so the switch has to silence two of them.
    Step(10);
    GamePlayModel::GAMEPHASE = GamePhaseType::BUILDUP;
    GameConfigModel::MUSICON = 0;
    SettingsEvent::MUSIC_CHANGED.Raise(false);
    StepSeconds(1.5f);
    // Which tracks still play is left open. What counts is that the fade's remaining steps do not
    // raise a volume again.
    for (int i : Playing()) EXPECT_FLOAT_EQ(Track(i)->volume(), 0.f) << i;
}

TEST_F(MusicControllerTest, InTheIdlePhaseTheSwitchStartsTheMenuTrackAtItsOwnLevel) {
    GamePlayModel::GAMEPHASE = GamePhaseType::IDLE;
    SettingsEvent::MUSIC_CHANGED.Raise(true);
    EXPECT_EQ(Current(), Track(0));
    // Started by the switch, the menu track stands at 0.7, whereas the main menu event starts it
    // at 0.5.
    EXPECT_FLOAT_EQ(Track(0)->volume(), 0.7f);
    GameConfigModel::MUSICON = 0;
    SettingsEvent::MUSIC_CHANGED.Raise(false);
    EXPECT_EQ(Playing(), std::vector<int>{0});
    EXPECT_FLOAT_EQ(Track(0)->volume(), 0.f);
}

TEST_F(MusicControllerTest, ABattleFadeAskedForWhilePausedWaitsForTheGameButARunningFadeEndsWhilePaused) {
    MenuEvent::MENU_MAIN.Raise();
    WaveEvent::COUNTDOWN.Raise();
    Step(5);
    ASSERT_TRUE(music->isFading);
    // Scaled time stands still from here on. The running fade finishes all the same, so it does
    // not depend on the time scale, while the wait before a battle fade does.
    engine::Time::timeScale = 0.f;
    StepSeconds(1.f);
    EXPECT_FALSE(music->isFading);
    EXPECT_EQ(Current(), Track(1));
    EXPECT_EQ(Playing(), std::vector<int>{1});

    // A draw of 0.1 selects track 2, the one that must stay silent during the pause and come in
    // after it.
    ScriptRandom({0.1f});
    WaveEvent::COUNTDOWN_ZERO.Raise();
    StepSeconds(3.f);
    EXPECT_FALSE(music->isFading);
    EXPECT_EQ(Current(), Track(1));
    EXPECT_FALSE(Track(2)->isPlaying());

    engine::Time::timeScale = 1.f;
    // The three paused seconds count for nothing: after 0.9 s of running time the one-second wait
    // is still not over.
    StepSeconds(0.9f);
    EXPECT_EQ(Current(), Track(1));
    StepSeconds(1.5f);
    EXPECT_EQ(Current(), Track(2));
    EXPECT_EQ(Playing(), std::vector<int>{2});
}

TEST_F(MusicControllerTest, OverlappingFadesEndWithTheLaterTrackAlone) {
    MenuEvent::MENU_MAIN.Raise();
    WaveEvent::COUNTDOWN.Raise();
    Step(10);
    // The fade from 0 to 1 has done about ten of its steps when the second one is asked for. Track
    // 1 must not be left playing once track 5 is current.
    MissionEvent::LAST_BOSS.Raise();
    StepSeconds(2.f);
    EXPECT_FALSE(music->isFading);
    EXPECT_EQ(Current(), Track(5));
    EXPECT_EQ(Playing(), std::vector<int>{5});
    EXPECT_FLOAT_EQ(Track(5)->volume(), 0.5f);
}

TEST_F(MusicControllerTest, MissingTracksAreLoggedAndTheirEventsIgnored) {
    // The second scene joins the first, whose T0 its controller can still find. Of its two names
    // one matches nothing, and tracks 2 to 5 are not named at all.
    auto roots = LoadScene(R"({"objects": [{"name": "Music2", "components": [{"type": "MusicController",
        "musicTracks": ["T0", "Nowhere"]}]}]})");
    auto* partial = roots.at(0)->GetComponent<MusicController>();
    // Both controllers listen to the same static events; the first is switched off so that only
    // the partial one answers.
    music->setEnabled(false);
    // Track 5 lies beyond the two names given, and the countdown's track 1 has a name without a
    // source. Neither may become current.
    MissionEvent::LAST_BOSS.Raise();
    WaveEvent::COUNTDOWN.Raise();
    Step(60);
    EXPECT_TRUE(Logged("MusicController: no audio source \"Nowhere\" for track 1"));
    EXPECT_FALSE(partial->currentTrack);
    MenuEvent::MENU_MAIN.Raise();
    EXPECT_EQ(partial->currentTrack.get(), Track(0));  // found in the scene, outside its own object
}

// The game's one scene with its sound objects.
class GameSceneSoundTest : public vexmoor::test::CoreTestFixture {
protected:
    GameSceneSoundTest() { audio = &world().AddService(std::make_unique<engine::AudioService>(engine::AudioService::Backend::Null)); }
    // The hook is static and would outlive this test's world, so it is emptied before the next
    // test can call it.
    ~GameSceneSoundTest() override { Extension::GameExtensionHooks::playSound = {}; }
    // The scene object "Music" (the sound service has a child of that name too).
    MusicController* Music() {
        // Looks through the root objects alone, which leaves out the child of the same name.
        for (engine::Transform* root : world().roots())
            if (root->gameObject().name() == "Music") return root->gameObject().GetComponent<MusicController>();
        return nullptr;
    }
    engine::AudioService* audio = nullptr;
};

TEST_F(GameSceneSoundTest, TheMenuStartsTheMenuMusicAndEffectsAreHeard) {
    // With this preference at 0 the scene goes to the main menu. The next test does not set it and
    // waits for a mission to start instead.
    engine::PlayerPrefs::SetInt("FIRST_START", 0);
    LoadGameScene();
    ASSERT_TRUE(StepUntil([&] { return CountOf("MenuEvent.MENU_MAIN") > 0; }, 120));
    Step(30);
    auto* music = Music();
    ASSERT_NE(music, nullptr);
    ASSERT_TRUE(music->currentTrack);
    EXPECT_EQ(music->currentTrack->gameObject().name(), "Track_Menu");
    EXPECT_TRUE(music->currentTrack->isPlaying());
    EXPECT_TRUE(music->currentTrack->loop());
    EXPECT_EQ(music->currentTrack->clip()->path(), "Audio/Music/music_menu.ogg");
    for (int i = 0; i < 6; ++i) ASSERT_NE(music->TrackAt(i), nullptr) << i;
    ASSERT_TRUE(Service::SoundService::instance);
    ASSERT_TRUE(Extension::GameExtensionHooks::playSound);
    // Drops the record of the menu music's start, so that the single play expected below is the
    // effect.
    audio->ClearPlays();
    Extension::GameExtensionHooks::playSound(Sounds::MATERIAL_COLLECT);
    ASSERT_EQ(audio->plays().size(), 1u);
    EXPECT_FLOAT_EQ(audio->plays()[0].scale, 0.4f);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GameSceneSoundTest, TheFirstMissionStartsWithoutErrors) {
    LoadGameScene();
    ASSERT_TRUE(StepUntil([&] { return CountOf("GameEvent.GAME_STARTED") > 0; }, 120));
    // Further frames after the start let errors from the running mission show up too, not just
    // those from loading.
    Step(120);
    auto* music = Music();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
