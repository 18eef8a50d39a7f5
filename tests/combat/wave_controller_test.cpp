/*
 * Plays waves of enemies through a real WaveController in a small scene built from JSON and checks
 * the events, counters, positions and sounds that result. Helpers turn plain data into waves,
 * lists and a mission; raising the mission's start event sets the controller going, and the tests
 * step 1/60 s frames and read the recorded raises. Spawned objects have no view of their own, so
 * the fixture raises their unit events, and a wave can finish only after the test removes its
 * enemies. Much of the observed state sits in the statics of GamePlayModel, which the controller
 * writes and the tests sometimes preset. Derived fixtures add a game, cheat or skirmish controller
 * to the same scene.
 */
#include "combat/Controller/WaveController.h"

#include <memory>
#include <string>
#include <vector>

#include "core/Extension/GameExtension.h"
#include "core/Extension/GameExtensionHooks.h"
#include "core/Extension/ModelExtensionHooks.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/ConstructionModel.h"
#include "core/Model/Basic/EnemyModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Basic/ResourcesModel.h"
#include "core/Model/Basic/UnitsModel.h"
#include "core/Model/Basic/WaveSO.h"
#include "core/Model/Event/MenuEvent.h"
#include "core/Model/Event/MissionEvent.h"
#include "core/Model/Event/SkirmishEvent.h"
#include "core/Model/Event/TutorialEvent.h"
#include "core/Model/Event/UnitEvent.h"
#include "core/Model/Event/WaveEvent.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "core/Tool/TemplateList.h"
#include "core/Tool/WaveList.h"
#include "engine/Localize.h"
#include "engine/TextLabel.h"
#include "harness/CoreTestFixture.h"
#include "harness/DesignFixture.h"

namespace {

using Controller::WaveController;
using Extension::GameExtensionHooks;
using Model::Basic::GamePlayModel;
using Model::Basic::MissionModel;
using Model::Basic::UnitsModel;
using Model::Basic::WaveSO;
using Model::Enum::GamePhaseType;
using Model::Enum::MissionType;
using Model::Strings::SceneTransforms;
using namespace Model::Event;

using Group = std::vector<TemplateId>;
constexpr TemplateId kTank = TemplateId::ENEMY_TANK_RHINO;

// The tests fill this by position, so the order of the fields matters: groups, the three intervals
// in seconds, the boss flag, the boss. Omitted trailing values keep their defaults, so {{{kTank}},
// 0.1f, 0.1f} leaves one second as the wave interval and names no boss.
struct WaveData {
    std::vector<Group> groups;
    float spawnInterval = 1.f, groupInterval = 1.f, waveInterval = 1.f;
    bool isBossWave = false;
    TemplateId boss = TemplateId::NONE;
};

// Each group becomes a template list of its own, in the order given. The list is filled while
// still mutable and then handed over as a reference to const.
std::shared_ptr<WaveSO> MakeWave(const WaveData& data) {
    auto wave = std::make_shared<WaveSO>();
    for (const Group& g : data.groups) {
        auto list = std::make_shared<Tool::TemplateList>();
        list->templates = g;
        wave->templateLists.emplace_back(std::shared_ptr<const Tool::TemplateList>(list));
    }
    wave->spawnInterval = data.spawnInterval;
    wave->groupInterval = data.groupInterval;
    wave->waveInterval = data.waveInterval;
    wave->isBossWave = data.isBossWave;
    wave->boss = data.boss;
    return wave;
}

// The build-up is in whole seconds and belongs to the list, not to a wave: it runs before the
// list's first wave, while later waves wait for their predecessor's interval.
std::shared_ptr<Tool::WaveList> MakeList(int buildup, const std::vector<WaveData>& waves) {
    auto list = std::make_shared<Tool::WaveList>();
    list->buildupTime = buildup;
    for (const WaveData& w : waves) list->waves.emplace_back(std::shared_ptr<const WaveSO>(MakeWave(w)));
    return list;
}

// An empty argument still gives the mission a list container that is present but has no entries. A
// test that wants no container at all has to null waveLists itself.
std::shared_ptr<MissionModel> MakeMission(const std::vector<std::shared_ptr<Tool::WaveList>>& lists,
                                          MissionType type = MissionType::SURVIVE_ALL_WAVES) {
    auto m = std::make_shared<MissionModel>();
    m->missionType = type;
    auto refs = std::make_shared<WaveController::WaveLists>();
    for (const auto& l : lists) refs->emplace_back(std::shared_ptr<const Tool::WaveList>(l));
    m->waveLists = refs;
    return m;
}

// The wave controller with the unit lists, an enemy container and a HUD timer label. Spawned
// enemies carry no enemy view here, so the fixture announces and removes them as their views
// would, through the unit events.
class WaveControllerTest : public vexmoor::test::CoreTestFixture {
protected:
    void SetUp() override { Load(Extras()); }
    // Further components of the game object: a type name, or a component with its fields.
    virtual std::vector<nlohmann::json> Extras() const { return {}; }
    // The sound hook captures this fixture, so it has to be put back before the fixture goes away.
    // Clearing the random script keeps leftover draws out of the next test.
    void TearDown() override {
        GameExtensionHooks::playSound = previousSound;
        GameExtensionHooks::messagePopup = previousPopup;
        Extension::ModelExtensionHooks::enemyModelOf = previousEnemyModel;
        engine::Random::ClearScript();
    }

    // Builds the component array in a fixed order: the unit controller, the extras, then the wave
    // controller. An extra given as a bare string is wrapped into an object with that type, while
    // one that is already an object passes through with its fields.
    void Load(const std::vector<nlohmann::json>& more) {
        nlohmann::json components = nlohmann::json::array({{{"type", "UnitController"}}});
        for (const auto& c : more) components.push_back(c.is_string() ? nlohmann::json{{"type", c}} : c);
        components.push_back({{"type", "WaveController"}});
        nlohmann::json scene = nlohmann::json::parse(R"({"objects": [
            {"name": "Game"},
            {"name": "Enemy"},
            {"name": "MainUI", "children": [{"name": "Text_Timer", "components": [
                {"type": "RectTransform"}, {"type": "TextLabel"}, {"type": "Localize"}]}]}]})");
        // Index 0 is the object named Game in the JSON above, so that entry has to stay first.
        scene["objects"][0]["components"] = components;
        LoadScene(scene.dump());
        controller = SceneTransforms::GAME()->gameObject().GetComponent<WaveController>();
        // The hooks are remembered before the next lines or a test replace them. Two of them are
        // not touched here but by single tests, and saving all three lets TearDown restore them
        // without knowing which test ran.
        previousSound = GameExtensionHooks::playSound;
        previousPopup = GameExtensionHooks::messagePopup;
        previousEnemyModel = Extension::ModelExtensionHooks::enemyModelOf;
        GameExtensionHooks::playSound = [this](Sounds s) { sounds.push_back({s, engine::Time::time}); };
        // One frame runs before the raises are cleared, so whatever the scene raises while coming
        // up does not enter the counts of a test.
        Step();
        ClearRaises();
    }

    // The running mission, as the game controller keeps it, and its start.
    void Start(const std::shared_ptr<MissionModel>& mission) {
        GamePlayModel::MISSION = mission;
        MissionEvent::MISSION_STARTED.Raise(mission);
    }
    // Announces every enemy under the container that is not announced yet.
    void Announce() {
        // A child counts as known when a model already points at its transform, so calling this
        // after each frame raises one UNIT_ADDED per enemy. The controller learns of a spawned
        // enemy through that event, at the earliest at the end of the frame in which it appeared.
        for (engine::Transform* t : SceneTransforms::ENEMIES()->children()) {
            bool known = false;
            for (const auto& m : models) known = known || m->viewTransform.get() == t;
            if (known) continue;
            auto m = std::make_shared<Model::Basic::EnemyModel>();
            m->viewTransform = t;
            models.push_back(m);
            UnitEvent::UNIT_ADDED.Raise(m);
        }
    }
    // Frames of 1/60 s, announcing new enemies after each.
    void Run(float seconds) {
        // Adding a half rounds to the nearest frame, so 0.1 s gives 6 frames and 2.5 s gives 150
        // despite float error.
        const int frames = static_cast<int>(seconds * 60.f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            Step();
            Announce();
        }
    }
    template <class Pred>
    bool RunUntil(Pred pred, float maxSeconds = 600.f) {
        // The condition is tested before each step and once more after the last, so one that
        // already holds costs no frame. The limit counts game frames, not real time.
        const int frames = static_cast<int>(maxSeconds * 60.f);
        for (int i = 0; i < frames; ++i) {
            if (pred()) return true;
            Step();
            Announce();
        }
        return pred();
    }
    // The count is the total since the last ClearRaises, not the number of new raises. To wait for
    // a further event, pass the old total plus one.
    bool RunUntilRaised(const std::string& event, int count = 1, float maxSeconds = 600.f) {
        return RunUntil([&] { return CountOf(event) >= count; }, maxSeconds);
    }
    // Removes enemies as dying views do: the unit event, then the object.
    void Kill(int n = 1 << 30) {
        // Goes through the models in the order they were announced, so Kill(1) takes the oldest
        // enemy still standing. Models whose object is gone or already being destroyed are skipped
        // without using up n; the default is simply larger than any count here.
        for (auto& m : models) {
            if (n <= 0) break;
            engine::Transform* t = m->viewTransform.get();
            if (!t || t->gameObject().isDestroying()) continue;
            UnitEvent::UNIT_REMOVED.Raise(m);
            engine::Destroy(&t->gameObject());
            --n;
        }
    }
    // Fake enemies already on the map.
    void AddFakes(int n) {
        // The name differs from the template names, so these fill places on the map without being
        // counted by Spawned.
        for (int i = 0; i < n; ++i) Create("Fake", SceneTransforms::ENEMIES());
        Announce();
    }
    // Counts by object name what is under the container now, not what has ever been spawned: after
    // a kill the number falls again.
    int Spawned(TemplateId id) const {
        int n = 0;
        for (engine::Transform* t : SceneTransforms::ENEMIES()->children())
            n += t->gameObject().name() == Model::Enum::ToName(id);
        return n;
    }
    std::vector<float> TimesOf(const std::string& event) const {
        std::vector<float> out;
        for (const auto& r : raises())
            if (r.event == event) out.push_back(r.time);
        return out;
    }
    engine::TextLabel* Label() const {
        return Extension::VexmoorExtension::FindDeepChild(SceneTransforms::MAINUI(), "Text_Timer")
            ->gameObject()
            .GetComponent<engine::TextLabel>();
    }
    std::string LabelTerm() const {
        return Extension::VexmoorExtension::FindDeepChild(SceneTransforms::MAINUI(), "Text_Timer")
            ->gameObject()
            .GetComponent<engine::Localize>()
            ->term();
    }

    WaveController* controller = nullptr;
    struct Played {
        Sounds sound;
        float time;
    };
    std::vector<Played> sounds;
    // Grows for the whole test and is not pruned; entries of dead enemies stay, and Kill passes
    // over them.
    std::vector<std::shared_ptr<Model::Basic::EnemyModel>> models;

private:
    decltype(GameExtensionHooks::playSound) previousSound;
    decltype(GameExtensionHooks::messagePopup) previousPopup;
    decltype(Extension::ModelExtensionHooks::enemyModelOf) previousEnemyModel;
};

// Two frames, about 0.033 s, since an event can land a frame late at either end of a measured
// span.
constexpr float kSlack = 2.f / 60.f;

TEST_F(WaveControllerTest, AListIsPlayedInOrderWithItsGroupsAndIntervals) {
    auto mission = MakeMission({MakeList(3, {{{{kTank, kTank}, {kTank}}, 1.f, 2.f, 4.f},
                                             {{{TemplateId::ENEMY_BOSS_TANK_GRINDER}}, 0.5f, 0.5f, 2.f}})});
    Start(mission);
    const float start = engine::Time::time;
    EXPECT_EQ(mission->wavesLeft, 2);
    EXPECT_EQ(GamePlayModel::GAMEPHASE, GamePhaseType::BUILDUP);
    EXPECT_EQ(GamePlayModel::WAVE_COUNTDOWN_CUR, 3);
    EXPECT_EQ(GamePlayModel::WAVE_COUNTDOWN_MAX, 3);
    EXPECT_EQ(CountOf("WaveEvent.COUNTDOWN"), 1);

    // At the first mission the countdown's first step saw no build-up: N + 1 seconds.
    ASSERT_TRUE(RunUntilRaised("WaveEvent.COUNTDOWN_ZERO"));
    EXPECT_NEAR(engine::Time::time - start, 4.f, kSlack);
    EXPECT_EQ(GamePlayModel::GAMEPHASE, GamePhaseType::WAVE);

    // Two groups: two tanks a second apart, then after the interval and the group pause the third.
    ASSERT_TRUE(RunUntil([&] { return GamePlayModel::WAVE_SUBLEVEL == 2; }, 20.f));
    auto launches = TimesOf("WaveEvent.LAUNCH_NEXT_WAVE");
    ASSERT_EQ(launches.size(), 2u);
    // The build-up of 3 takes 4 s, and up to one more second passes before the wave routine looks
    // at the phase again, which makes 5 s the upper bound.
    EXPECT_LE(launches[0] - start, 5.f + kSlack) << "the wave routine notices the phase within a second";
    EXPECT_NEAR(launches[1] - launches[0], 1.f + 1.f + 2.f, kSlack);
    EXPECT_EQ(Spawned(kTank), 3);
    EXPECT_EQ(WaveController::EnemiesOnMap(), 3);
    for (engine::Transform* t : SceneTransforms::ENEMIES()->children()) EXPECT_FLOAT_EQ(t->position().z, -5.4f);

    // The wave waits for its enemies; nothing more comes meanwhile.
    Run(30.f);
    EXPECT_EQ(CountOf("WaveEvent.SURVIVED"), 0);
    EXPECT_EQ(CountOf("WaveEvent.LAUNCH_NEXT_WAVE"), 2);
    Kill();
    Run(0.1f);
    EXPECT_EQ(CountOf("WaveEvent.SURVIVED"), 1);
    EXPECT_EQ(mission->wavesLeft, 1);
    EXPECT_EQ(GamePlayModel::WAVE_COUNTDOWN_CUR, 4) << "the cleared wave's interval";
    EXPECT_EQ(GamePlayModel::GAMEPHASE, GamePhaseType::BUILDUP);

    // The second wave follows its predecessor's interval; it is the list's last.
    ASSERT_TRUE(RunUntilRaised("WaveEvent.LAUNCH_NEXT_WAVE", 3, 10.f));
    ASSERT_TRUE(RunUntil([&] { return Spawned(TemplateId::ENEMY_BOSS_TANK_GRINDER) == 1; }, 5.f));
    Run(2.f);
    Kill();
    ASSERT_TRUE(RunUntilRaised("WaveEvent.SURVIVED", 2, 1.f));
    const float survived = TimesOf("WaveEvent.SURVIVED").back();
    EXPECT_EQ(mission->wavesLeft, 0);
    ASSERT_TRUE(RunUntilRaised("WaveEvent.END_OF_WAVES", 1, 3.f));
    // After the last survived wave the controller lets one more second pass before it ends the
    // waves. With a single list there is no next one to prepare, and the level and sublevel are
    // back at 1 afterwards.
    EXPECT_NEAR(TimesOf("WaveEvent.END_OF_WAVES").back() - survived, 1.f, kSlack);
    EXPECT_EQ(CountOf("WaveEvent.PREPARE_NEXT_WAVELIST"), 0);
    EXPECT_EQ(GamePlayModel::GAMEPHASE, GamePhaseType::IDLE);
    EXPECT_EQ(GamePlayModel::WAVE_LEVEL, 1);
    EXPECT_EQ(GamePlayModel::WAVE_SUBLEVEL, 1);
    EXPECT_TRUE(Logged("WaveController:nextwave now: "));
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(WaveControllerTest, AGroupEntersBeyondTheBorderWithItsMarkerAndJitter) {
    auto mission = MakeMission({MakeList(0, {{{{kTank}}}})});
    // Border: r1 0.2 picks east times r3 and, with r2 0.9, the south edge. Marker: rx, ry, then
    // a plus and a minus sign. Enemy: its id's draw at creation, then the two jitter draws.
    ScriptRandom({0.2f, 0.9f, 0.5f, 0.5f, 0.25f, 0.7f, 0.2f, 0.1f, 0.4f, 0.8f});
    Start(mission);
    ASSERT_TRUE(RunUntilRaised("WaveEvent.LAUNCH_NEXT_WAVE", 1, 5.f));
    // Nothing left in the script shows that the spawn made at least the ten draws the positions
    // below are derived from.
    EXPECT_EQ(engine::Random::ScriptRemaining(), 0u);
    // East 63 x 0.5, south -19; 10 towards the axes, jittered +0.5 and -0.25.
    EXPECT_TRUE(engine::Vector3::Approximately(GamePlayModel::INCOMING, engine::Vector3(22.f, -9.25f, -3.38f)))
        << GamePlayModel::INCOMING.x << ", " << GamePlayModel::INCOMING.y;
    ASSERT_EQ(SceneTransforms::ENEMIES()->childCount(), 1);
    // The enemy starts from the border point itself, not from the marker: (31.5, -19) plus a
    // jitter of 1 and 2 for the draws 0.4 and 0.8 is (32.5, -17).
    EXPECT_TRUE(engine::Vector3::Approximately(SceneTransforms::ENEMIES()->children()[0]->position(),
                                               engine::Vector3(32.5f, -17.f, -5.4f)));
}

TEST_F(WaveControllerTest, TheEnemyCapHoldsGroupEnemiesBackButNotTheBoss) {
    GamePlayModel::MAXENEMIES = 3;
    auto mission = MakeMission(
        {MakeList(0, {{{{kTank, kTank}}, 0.1f, 0.1f, 1.f, true, TemplateId::ENEMY_BOSS_TANK_GRINDER}})});
    Start(mission);
    AddFakes(3);  // after the start, which empties the unit lists
    ASSERT_TRUE(RunUntilRaised("WaveEvent.LAUNCH_NEXT_WAVE", 1, 5.f));
    Run(5.f);
    EXPECT_EQ(Spawned(kTank), 0) << "three on the map, cap three";

    // The oldest enemies are the fakes, so this removes one of them: two fakes and the new tank
    // make three, and the map is full again. The next kill leaves one fake and two tanks, still
    // three, and the boss on top makes the four checked below.
    Kill(1);
    Run(0.5f);
    EXPECT_EQ(Spawned(kTank), 1) << "one place freed, one enemy";
    Kill(1);
    Run(0.5f);
    EXPECT_EQ(Spawned(kTank), 2);
    // The group is out; the boss comes though the map is full.
    EXPECT_EQ(Spawned(TemplateId::ENEMY_BOSS_TANK_GRINDER), 1);
    EXPECT_EQ(WaveController::EnemiesOnMap(), 4);
    EXPECT_EQ(CountOf("WaveEvent.LAUNCH_NEXT_WAVE"), 1) << "the boss raises no launch";
}

TEST_F(WaveControllerTest, BossWaves) {
    struct Case {
        const char* name;
        bool isBossWave;
        TemplateId boss;
        bool viewSaysFinal;  // an enemy model of the final boss type, through the view hook
        // Expected results: bosses spawned, LAST_BOSS raises, and COUNTDOWN raises up to the
        // cleared wave.
        int bosses, lastBoss, countdowns;
    };
    // The fourth case separates two conditions: without the boss wave flag no boss spawns, yet a
    // named boss still brings the extra countdown. The second case uses an ordinary boss template,
    // so only the model from the hook can mark it as the final one.
    const std::vector<Case> cases{
        {"final boss told by its template", true, TemplateId::ENEMY_BOSS_TANK_FINAL_DESTINATION, false, 1, 1, 3},
        {"final boss told by its model", true, TemplateId::ENEMY_BOSS_TANK_GRINDER, true, 1, 1, 3},
        {"another boss", true, TemplateId::ENEMY_BOSS_TANK_GRINDER, false, 1, 0, 3},
        {"boss named, not a boss wave", false, TemplateId::ENEMY_BOSS_TANK_GRINDER, false, 0, 0, 3},
        {"no boss", false, TemplateId::NONE, false, 0, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Extension::ModelExtensionHooks::enemyModelOf = [&c](engine::GameObject& go) -> std::shared_ptr<Model::Basic::EnemyModel> {
            // Returning null for other objects, and in the cases without the flag, leaves the
            // template id as the only sign of a final boss.
            if (!c.viewSaysFinal || go.name() != "ENEMY_BOSS_TANK_GRINDER") return nullptr;
            auto m = std::make_shared<Model::Basic::EnemyModel>();
            m->enemyType = Model::Enum::EnemyType::TANK_BOSS_FINAL_DESTINATION;
            return m;
        };
        auto mission = MakeMission({MakeList(0, {{{{kTank}}, 0.1f, 0.1f, 5.f, c.isBossWave, c.boss}})});
        ClearRaises();
        Start(mission);
        // The sublevel moves on once the whole wave is out, the boss included, so this is the
        // moment at which bosses can be counted.
        ASSERT_TRUE(RunUntil([] { return GamePlayModel::WAVE_SUBLEVEL == 2; }, 5.f));
        EXPECT_EQ(Spawned(c.boss), c.bosses);
        EXPECT_EQ(CountOf("MissionEvent.LAST_BOSS"), c.lastBoss);
        Kill();
        ASSERT_TRUE(RunUntilRaised("WaveEvent.SURVIVED", 1, 1.f));
        // The start's, the boss's extra one, then the cleared wave's interval.
        EXPECT_EQ(CountOf("WaveEvent.COUNTDOWN"), c.countdowns);
        // Sets the waves back to idle, so the next case starts from the same state as the first.
        MissionEvent::MISSION_RESTARTED.Raise();
        Run(0.1f);
    }
}

TEST_F(WaveControllerTest, TheEndOfWavesComesAfterTheLastListOnceItsLastEnemyIsGone) {
    auto mission = MakeMission({MakeList(2, {{{{kTank}}, 0.1f, 0.1f, 7.f}}), MakeList(5, {{{{kTank, kTank}}, 0.1f, 0.1f}})});
    Start(mission);
    ASSERT_TRUE(RunUntil([] { return GamePlayModel::WAVE_SUBLEVEL == 2; }, 10.f));
    Kill();
    ASSERT_TRUE(RunUntilRaised("WaveEvent.PREPARE_NEXT_WAVELIST", 1, 2.f));
    // A one-wave list: its interval shows for a second, then the next list's build-up.
    auto countdowns = TimesOf("WaveEvent.COUNTDOWN");
    // The three are the first list's build-up of 2, the interval of 7 after its wave, and the
    // second list's build-up of 5, which replaces the 7 after one second.
    ASSERT_EQ(countdowns.size(), 3u);
    EXPECT_NEAR(countdowns[2] - countdowns[1], 1.f, kSlack);
    EXPECT_EQ(GamePlayModel::WAVE_COUNTDOWN_CUR, 5);
    EXPECT_EQ(GamePlayModel::WAVE_LEVEL, 2);
    EXPECT_EQ(GamePlayModel::WAVE_SUBLEVEL, 1);

    ASSERT_TRUE(RunUntil([] { return GamePlayModel::WAVE_SUBLEVEL == 2; }, 10.f));
    EXPECT_EQ(WaveController::EnemiesOnMap(), 2);
    Kill(1);
    Run(20.f);
    EXPECT_EQ(CountOf("WaveEvent.END_OF_WAVES"), 0) << "one enemy is left";
    EXPECT_EQ(mission->wavesLeft, 1);
    Kill();
    ASSERT_TRUE(RunUntilRaised("WaveEvent.END_OF_WAVES", 1, 2.f));
    EXPECT_EQ(mission->wavesLeft, 0);
    // The search for SURVIVED begins at the PREPARE_NEXT_WAVELIST raise, so it finds the second
    // list's wave and not the first one's.
    EXPECT_GT(IndexOf("WaveEvent.END_OF_WAVES"), IndexOf("WaveEvent.SURVIVED", IndexOf("WaveEvent.PREPARE_NEXT_WAVELIST")));
}

// The loss and win check every 5 s: a mission won by "no waves left" waits for its waves.
// With the game controller's mission check, which needs a headquarters not to fail.
class WaveGameTest : public WaveControllerTest {
protected:
    void SetUp() override {
        auto hq = std::make_shared<Model::Basic::BuildingModel>();
        hq->buildingType = Model::Enum::BuildingType::HEADQUARTERS;
        // Registered before the base SetUp, because loading the scene already runs a frame with
        // the game controller in it.
        Model::Basic::ConstructionModel::constructedBuildings.push_back(hq);
        WaveControllerTest::SetUp();
    }
    std::vector<nlohmann::json> Extras() const override { return {"GameController"}; }
};

TEST_F(WaveGameTest, AMissionWhoseWavesAreNotOverIsNotWon) {
    auto mission = MakeMission({MakeList(1, {{{{kTank}}, 0.1f, 0.1f}})}, MissionType::GAIN_RESOURCE_AMOUNT);
    mission->resourceAmount = 1000000;
    Start(mission);
    EXPECT_FALSE(Extension::GameExtension::HasMissionCompletedCondition(mission));
    // Twelve seconds cover two of the five-second checks while the single tank is still alive, so
    // a win that ignored the open wave would show up here.
    Run(12.f);
    EXPECT_EQ(CountOf("MissionEvent.MISSION_COMPLETE"), 0);
    EXPECT_EQ(mission->wavesLeft, 1);
    Kill();
    ASSERT_TRUE(RunUntilRaised("MissionEvent.MISSION_COMPLETE", 1, 3.f));
    EXPECT_EQ(CountOf("MissionEvent.MISSION_COMPLETE"), 1) << "won once, by the end of the waves";
}

TEST_F(WaveControllerTest, TheCountdownSpeaksAtFiveAndFourAndHoldsForTheTutorial) {
    auto mission = MakeMission({MakeList(8, {{{{kTank}}}})});
    Start(mission);
    Run(2.5f);
    // The first second passes without counting, the next takes 8 to 7, and the third is only half
    // over.
    EXPECT_EQ(GamePlayModel::WAVE_COUNTDOWN_CUR, 7);
    EXPECT_EQ(Label()->text(), "00:07");
    EXPECT_EQ(LabelTerm(), "generic/empty");
    EXPECT_EQ(Label()->color, Extension::VexmoorExtension::ToTimeColor(7));

    WaveEvent::COUNTDOWN_PAUSE.Raise();
    // Unheld, five seconds would bring the count from 7 to 2, past both spoken numbers, so the
    // silence checked below also shows that the countdown stood still.
    Run(5.f);
    EXPECT_EQ(GamePlayModel::WAVE_COUNTDOWN_CUR, 7) << "held";
    EXPECT_TRUE(sounds.empty());
    WaveEvent::COUNTDOWN_UNPAUSE.Raise();
    TutorialEvent::TUT_ENEMIESA.Raise();
    // The first armed reaction fires by the time the countdown reaches zero, whereas the one armed
    // further down has to wait for the kill.
    ASSERT_TRUE(RunUntilRaised("WaveEvent.COUNTDOWN_ZERO", 1, 10.f));
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[0].sound, Sounds::VOX_WARNING);
    EXPECT_EQ(sounds[1].sound, Sounds::VOX_ENEMIES_INCOMING);
    EXPECT_NEAR(sounds[1].time - sounds[0].time, 1.f, kSlack);
    EXPECT_EQ(CountOf("TutorialEvent.TUT_REACTION"), 1);
    Run(1.f);
    EXPECT_EQ(LabelTerm(), "waves/incoming");

    // The second armed reaction waits for the wave to be cleared.
    TutorialEvent::TUT_ENEMIESC.Raise();
    ASSERT_TRUE(RunUntil([] { return GamePlayModel::WAVE_SUBLEVEL == 2; }, 5.f));
    EXPECT_EQ(CountOf("TutorialEvent.TUT_REACTION"), 1);
    Kill();
    ASSERT_TRUE(RunUntilRaised("TutorialEvent.TUT_REACTION", 2, 1.f));
}

TEST_F(WaveControllerTest, TheReadyQuestionAndItsAnswerCutTheCountdown) {
    std::vector<GameExtensionHooks::Message> popups;
    GameExtensionHooks::messagePopup = [&](const GameExtensionHooks::Message& m) { popups.push_back(m); };
    WaveEvent::READY_FOR_WAVE_QUESTION.Raise();
    EXPECT_TRUE(popups.empty()) << "no question without a build-up";

    Start(MakeMission({MakeList(10, {{{{kTank}}}})}));
    WaveEvent::READY_FOR_WAVE_QUESTION.Raise();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].headlineTerm, "waves/ready_headline");
    EXPECT_EQ(popups[0].messageTerm, "waves/ready_subline");
    EXPECT_EQ(popups[0].posButtonTerm, "generic/yes");
    EXPECT_EQ(popups[0].negButtonTerm, "generic/no");
    EXPECT_FALSE(popups[0].noNegButton);
    // Pressing yes is simulated by calling the popup's action, which cuts the remaining 10 to 3.
    popups[0].posAction();
    EXPECT_EQ(GamePlayModel::WAVE_COUNTDOWN_CUR, 3);
    // A value below 3 is set by hand to show that readiness takes the smaller of the two and does
    // not lift 2 back to 3.
    GamePlayModel::WAVE_COUNTDOWN_CUR = 2;
    WaveEvent::READY_FOR_WAVE.Raise();
    EXPECT_EQ(GamePlayModel::WAVE_COUNTDOWN_CUR, 2) << "never longer";
}

// The developers' keys: the next wave cuts a running build-up, the enemy key clears the map.
class WaveCheatTest : public WaveControllerTest {
protected:
    std::vector<nlohmann::json> Extras() const override {
        return {nlohmann::json::parse(R"({"type": "CheatController", "cheatsActive": true})")};
    }
};

TEST_F(WaveCheatTest, TheNextWaveKeyCutsTheBuildUpAndTheEnemyKeyClearsTheWave) {
    Start(MakeMission({MakeList(120, {{{{kTank}}}})}));
    Run(1.f);
    PressKey(engine::KeyCode::W);
    EXPECT_EQ(GamePlayModel::WAVE_COUNTDOWN_CUR, 3);
    // Five seconds are enough only if the countdown really runs on from 3; the original 120 would
    // miss this limit by far.
    ASSERT_TRUE(RunUntilRaised("WaveEvent.COUNTDOWN_ZERO", 1, 5.f));

    // The enemy key takes the units off the map without their events: the wave counts as cleared.
    ASSERT_TRUE(RunUntil([] { return GamePlayModel::WAVE_SUBLEVEL == 2; }, 5.f));
    Run(2.f);
    EXPECT_EQ(CountOf("WaveEvent.SURVIVED"), 0);
    PressKey(engine::KeyCode::E);
    ASSERT_TRUE(RunUntilRaised("WaveEvent.SURVIVED", 1, 1.f));
}

// A game ended in any way stops spawning and sets the waves back, the main menu included.
TEST_F(WaveControllerTest, EveryEndOfAGameStopsTheWaves) {
    // The actions read the mission when they are called, not when the table is built, so each
    // passes on the mission started in its own round.
    const std::vector<std::pair<std::string, std::function<void()>>> ends{
        {"complete", [] { MissionEvent::MISSION_COMPLETE.Raise(GamePlayModel::MISSION); }},
        {"failed", [] { MissionEvent::MISSION_FAILED.Raise(GamePlayModel::MISSION); }},
        {"skirmish failed", [] { SkirmishEvent::SKIRMISH_FAILED.Raise(GamePlayModel::MISSION); }},
        {"restarted", [] { MissionEvent::MISSION_RESTARTED.Raise(); }},
        {"main menu", [] { MenuEvent::MENU_MAIN.Raise(); }},
    };
    for (const auto& [name, end] : ends) {
        SCOPED_TRACE(name);
        Kill();
        Run(0.1f);
        // Twenty tanks a second apart keep the group far from finished when the third one appears,
        // so any spawning that goes on would be seen in the five seconds after the end.
        auto mission = MakeMission({MakeList(0, {{{Group(20, kTank)}, 1.f}})});
        Start(mission);
        ASSERT_TRUE(RunUntil([&] { return Spawned(kTank) == 3; }, 10.f));
        // The running list is the first, so the level would be 1 anyway; raising it by hand makes
        // the reset visible.
        GamePlayModel::WAVE_LEVEL = 2;
        end();
        EXPECT_EQ(GamePlayModel::GAMEPHASE, GamePhaseType::IDLE);
        EXPECT_EQ(GamePlayModel::WAVE_LEVEL, 1);
        Run(5.f);
        EXPECT_EQ(Spawned(kTank), 3) << "nothing more spawns";
        // Clearing the map after the end must not pass for a survived wave. The raises are not
        // cleared between rounds, so the zero below holds for all rounds so far.
        Kill();
        Run(2.f);
        EXPECT_EQ(CountOf("WaveEvent.SURVIVED"), 0);
        EXPECT_EQ(GamePlayModel::GAMEPHASE, GamePhaseType::IDLE);
    }
}

TEST_F(WaveControllerTest, BrokenWaveDataIsLoggedAndPassedOver) {
    // No lists at all: nothing to play, nothing to read outside the lists.
    auto none = MakeMission({});
    Start(none);
    EXPECT_EQ(GamePlayModel::GAMEPHASE, GamePhaseType::IDLE);
    EXPECT_EQ(CountOf("WaveEvent.COUNTDOWN"), 0);
    none->waveLists = nullptr;
    Start(none);
    Run(5.f);
    EXPECT_EQ(CountOf("WaveEvent.END_OF_WAVES"), 0);
    // One error for the empty container and one for the null pointer.
    EXPECT_EQ(Errors().size(), 2u);

    // A list without waves, a broken wave entry and a broken list entry pass on to the end.
    auto empty = MakeList(0, {});
    auto broken = MakeList(0, {{{{kTank}}, 0.1f, 0.1f}});
    // The empty reference goes in front of the good wave, so the controller has to step over it
    // before it can play the tank.
    broken->waves.insert(broken->waves.begin(), Model::Data::DesignRef<WaveSO>());
    auto mission = MakeMission({empty, broken});
    // The container is copied, extended by an empty list reference and put back, which makes three
    // entries: a list without waves, the half broken one and a missing one.
    auto lists = std::make_shared<WaveController::WaveLists>(*mission->waveLists);
    lists->emplace_back();
    mission->waveLists = lists;
    ClearRaises();
    Start(mission);
    EXPECT_EQ(mission->wavesLeft, 1) << "only the waves that can be played count";
    ASSERT_TRUE(RunUntil([] { return GamePlayModel::WAVE_SUBLEVEL == 2; }, 10.f));
    Kill();
    ASSERT_TRUE(RunUntilRaised("WaveEvent.END_OF_WAVES", 1, 10.f));
    // Three entries mean two changes of list, and the entries that cannot be played are still
    // stepped through one by one.
    EXPECT_EQ(CountOf("WaveEvent.PREPARE_NEXT_WAVELIST"), 2);
    EXPECT_EQ(CountOf("WaveEvent.SURVIVED"), 1);
}

// The skirmish with its authored groups: its list grows by one wave for each one survived.
class SkirmishWavesTest : public WaveGameTest {
protected:
    void SetUp() override {
        // The design files have to exist before the base SetUp loads the skirmish controller. With
        // a single authored group holding one tank, every draw of a group gives the same enemy, so
        // the counts do not depend on chance.
        files.Write("X01CYBOTRON", {{"class", "TemplateList"}, {"templates", {"ENEMY_TANK_RHINO"}}});
        files.Write("ENEMYGROUPSSCRIPTABLESLAND", {{"class", "EnemyGroupList"}, {"groups", {"X01CYBOTRON"}}});
        WaveGameTest::SetUp();
    }
    std::vector<nlohmann::json> Extras() const override { return {"GameController", "SkirmishController"}; }
    vexmoor::test::DesignFiles files;
};

TEST_F(SkirmishWavesTest, TheWaveAppendedAfterEachSurvivedWaveIsPlayed) {
    SkirmishEvent::SKIRMISH_SELECTED.Raise();
    ASSERT_TRUE(GamePlayModel::MISSION);
    EXPECT_EQ(GamePlayModel::WAVE_COUNTDOWN_CUR, 120);
    EXPECT_EQ(GamePlayModel::MISSION->wavesLeft, 2);
    // Three waves: five groups at level 1 twice, then six from the wave made after the first.
    for (int wave = 1; wave <= 3; ++wave) {
        SCOPED_TRACE(wave);
        const int launched = CountOf("WaveEvent.LAUNCH_NEXT_WAVE");
        // Cuts the long countdown, 120 at first and 59 later, to 3, so each wave comes well within
        // the minute allowed below.
        WaveEvent::READY_FOR_WAVE.Raise();
        ASSERT_TRUE(RunUntil([&] { return GamePlayModel::WAVE_SUBLEVEL == wave + 1; }, 60.f));
        EXPECT_EQ(CountOf("WaveEvent.LAUNCH_NEXT_WAVE") - launched, wave < 3 ? 5 : 6);
        Kill();
        ASSERT_TRUE(RunUntilRaised("WaveEvent.SURVIVED", wave, 1.f));
        // In the skirmish the level rises with each survived wave, whereas the missions above
        // raise it when they move to the next list.
        EXPECT_EQ(GamePlayModel::WAVE_LEVEL, wave + 1);
        // Waves one and two were made at level 1, the third at level 2.
        EXPECT_EQ(GamePlayModel::WAVE_COUNTDOWN_CUR, wave < 3 ? 59 : 58) << "the survived wave's own interval";
    }
    Run(5.f);
    EXPECT_EQ(CountOf("WaveEvent.END_OF_WAVES"), 0);
    EXPECT_EQ(CountOf("WaveEvent.PREPARE_NEXT_WAVELIST"), 0);
    // The skirmish starts with two waves left and three are survived: 2, 1, 0, and then it stays
    // at 0. Each survived wave appended another, so the list has not run out and no end of waves
    // is raised.
    EXPECT_EQ(GamePlayModel::MISSION->wavesLeft, 0) << "never below 0";
}

}  // namespace
