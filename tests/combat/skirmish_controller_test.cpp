/*
 * Drives a SkirmishController through raised events and direct calls, and checks the mission,
 * waves, toasts and popup that come out. The fixture writes small group lists and swaps two global
 * hooks before it creates the controller. Tests put a random script in place just before the call
 * they check, because the order and number of draws are part of the result. Wave level, map seed
 * and current mission are static state in GamePlayModel, shared by the controller and the tests.
 */
#include "combat/Controller/SkirmishController.h"

#include <string>
#include <vector>

#include "core/Extension/GameExtensionHooks.h"
#include "core/Extension/ModelExtension.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Basic/ScenarioModel.h"
#include "core/Model/Basic/WaveSO.h"
#include "core/Model/Event/SkirmishEvent.h"
#include "core/Model/Event/WaveEvent.h"
#include "core/Tool/TemplateList.h"
#include "core/Tool/WaveList.h"
#include "engine/LocalizationManager.h"
#include "engine/Time.h"
#include "harness/CoreTestFixture.h"
#include "harness/DesignFixture.h"

namespace {

using Controller::SkirmishController;
using Extension::GameExtensionHooks;
using Extension::ModelExtension;
using Model::Basic::GamePlayModel;
using Model::Basic::MissionModel;
using Model::Basic::WaveSO;
using Model::Enum::MissionType;
using Model::Enum::WorldType;
using namespace Model::Event;

// 14 land groups and 4 sea groups, so the draw window can be seen moving and hitting both ends.
class SkirmishControllerTest : public vexmoor::test::CoreTestFixture {
protected:
    SkirmishControllerTest() {
        // The lists are written before the controller exists, so that its first read finds them.
        // The counts must match the split of groupIds: first 14 land, then 4 sea.
        WriteGroups("ENEMYGROUPSSCRIPTABLESLAND", "LAND", 14);
        WriteGroups("ENEMYGROUPSSCRIPTABLESSEA", "SEA", 4);
        previousScenario = GameExtensionHooks::scenario;
        previousPopup = GameExtensionHooks::messagePopup;
        desert.vegetationAmount = 0.3f;
        desert.groundcoverAmount = 0.6f;
        // Captures this, so the hook must not outlive the fixture. Worlds other than DESERT get a
        // null scenario; the window test makes JUNGLE_COAST missions that way and still expects no
        // logged error.
        GameExtensionHooks::scenario = [this](WorldType w) { return w == WorldType::DESERT ? &desert : nullptr; };
        GameExtensionHooks::messagePopup = [this](const GameExtensionHooks::Message& m) { popups.push_back(m); };
        controller = CreateWith<SkirmishController>("Game");
        Step();
    }
    ~SkirmishControllerTest() override {
        // Left in place, both lambdas would point at a destroyed fixture as soon as a later test
        // called them.
        GameExtensionHooks::scenario = previousScenario;
        GameExtensionHooks::messagePopup = previousPopup;
        engine::Random::ClearScript();
    }

    // Writes n one-template groups and a list that names them. A land n above 14 would run into
    // the sea ids, and a sea n above 4 past the end of groupIds.
    void WriteGroups(const std::string& listId, const std::string& prefix, int n) {
        nlohmann::json names = nlohmann::json::array();
        for (int i = 0; i < n; ++i) {
            const std::string& id = groupIds[static_cast<std::size_t>(i + (prefix == "SEA" ? 14 : 0))];
            names.push_back(id);
            files.Write(id, {{"class", "TemplateList"}, {"templates", {"ENEMY_TANK_RHINO"}}});
        }
        files.Write(listId, {{"class", "EnemyGroupList"}, {"groups", names}});
    }

    // The positions the wave's groups came from in the land or sea list (-1 for a stranger).
    static std::vector<int> Indices(const WaveSO& wave, bool sea = false) {
        // Matching is by object identity, so the list must still hold the very objects the
        // controller drew from; an equal copy would give -1.
        const auto& list = sea ? ModelExtension::ENEMYGROUPSSEA() : ModelExtension::ENEMYGROUPSLAND();
        std::vector<int> out;
        for (const auto& g : wave.templateLists) {
            int found = -1;
            for (std::size_t i = 0; i < list.size(); ++i)
                if (list[i].get() == g.get()) found = static_cast<int>(i);
            out.push_back(found);
        }
        return out;
    }
    // Dereferences the mission and its first wave list unchecked, so call it only once a skirmish
    // has been made.
    const Tool::WaveList& Waves() const { return *controller->m->waveLists->front(); }

    static const std::vector<std::string> groupIds;
    vexmoor::test::DesignFiles files;
    Model::Basic::ScenarioModel desert;
    std::vector<GameExtensionHooks::Message> popups;
    SkirmishController* controller = nullptr;

private:
    decltype(GameExtensionHooks::scenario) previousScenario;
    decltype(GameExtensionHooks::messagePopup) previousPopup;
};

// Group ids must be design asset ids; the authored land groups lend theirs.
const std::vector<std::string> SkirmishControllerTest::groupIds{
    "X01CYBOTRON", "X03SUICIDEJOGGER", "X04CYBORG",  "X05CYBORG",        "X05SUICIDEJOGGER", "X02JAG",
    "X01CR02",     "X05LASERCYBORG",   "X10CYBORG",  "X03TEMPEST",       "X03STEALTHCYBORG", "X02B1100",
    "X02RHINO",    "X10SUICIDEJOGGER", "X01B2000",   "X01TRANSPORTINGBMTCYBOTRON1", "X01TRANSPORTINGVIKINGBASECYBORG5",
    "X01TRANSPORTINGVIKINGINLANDSUICIDEJOGGER3"};

TEST_F(SkirmishControllerTest, StartStockAndLandscapeTakeTheirDrawsInOrder) {
    struct Case {
        std::vector<float> stockDraws;  // veg r, s, ground r, s, cash r, s, exogas r, materials r, s
        float vegetation, groundCover;
        int cash, exogas, materials;
    };
    // Most stock values take a size draw r and then a sign draw s, where 0.5 or more adds and less
    // subtracts. The expected cash fits 5000 ± 2000r: r 0.5 with s 0.7 gives 6000, r 1 with s 0
    // gives 3000. Materials fit 200 ± 50r. Exogas has no sign draw and is 50r.
    const std::vector<Case> cases{
        // 12.5 rounds to the even 12.
        {{0.5f, 0.2f, 0.25f, 0.9f, 0.5f, 0.7f, 0.5f, 0.25f, 0.6f}, 0.25f, 0.625f, 6000, 25, 212},
        {{1.f, 0.f, 1.f, 0.f, 1.f, 0.f, 1.f, 1.f, 0.f}, 0.2f, 0.5f, 3000, 50, 150},
        {{1.f, 1.f, 1.f, 1.f, 1.f, 0.5f, 0.f, 1.f, 0.5f}, 0.4f, 0.7f, 7000, 0, 250},
    };
    for (const Case& c : cases) {
        std::vector<float> script = c.stockDraws;
        // Then the two waves' group draws: five each at level 1.
        for (float v : {0.f, 0.3f, 0.6f, 0.99f, 0.5f, 0.1f, 0.1f, 0.9f, 0.9f, 0.f}) script.push_back(v);
        ScriptRandom(script);
        ClearRaises();
        SkirmishEvent::SKIRMISH_SELECTED.Raise();
        EXPECT_EQ(engine::Random::ScriptRemaining(), 0u) << "no draw more, no draw less";

        ASSERT_TRUE(controller->m);
        const MissionModel& m = *controller->m;
        EXPECT_NEAR(m.vegetationAmount, c.vegetation, 1e-5f);
        EXPECT_NEAR(m.groundCoverAmount, c.groundCover, 1e-5f);
        EXPECT_EQ(m.startCash, c.cash);
        EXPECT_EQ(m.startExogas, c.exogas);
        EXPECT_EQ(m.startMaterials, c.materials);

        EXPECT_EQ(m.missionType, MissionType::SKIRMISH);
        EXPECT_EQ(m.worldType, WorldType::DESERT);
        EXPECT_FALSE(m.wasLoaded);
        EXPECT_EQ(GamePlayModel::MAPSEED, 0);
        EXPECT_EQ(m.maxConstructionLevel, 10);
        EXPECT_EQ(m.maxUpgradeLevel, 10);
        EXPECT_EQ(m.startConstructionLevel, 1);

        ASSERT_EQ(m.waveLists->size(), 1u);
        EXPECT_EQ(Waves().buildupTime, 120);
        ASSERT_EQ(Waves().waves.size(), 2u);
        // Each draw is multiplied by the window width, 4 at level 1, and cut down to a whole
        // index: 0.3 gives 1.2 and so 1, 0.6 gives 2.4 and so 2, 0.99 gives 3.96 and so 3.
        EXPECT_EQ(Indices(*Waves().waves[0]), (std::vector<int>{0, 1, 2, 3, 2}));
        EXPECT_EQ(Indices(*Waves().waves[1]), (std::vector<int>{0, 0, 3, 3, 0}));
        EXPECT_EQ(Waves().waves[0]->waveInterval, 59.f);
        EXPECT_EQ(Waves().waves[0]->groupInterval, 5.f);
        EXPECT_EQ(Waves().waves[0]->spawnInterval, 1.f);

        // The started model is the one made, greeted with the translated term.
        EXPECT_EQ(CountOf("SkirmishEvent.SKIRMISH_STARTED"), 1);
        const int toast = IndexOf("MiniMessageEvent.MINIMESSAGE_CAST");
        // Asserted, not just expected, because the toast index is used to read the raise list
        // next; a missing toast must end the test here.
        ASSERT_GT(toast, IndexOf("SkirmishEvent.SKIRMISH_STARTED"));
        EXPECT_EQ(raises()[static_cast<std::size_t>(toast)].args[0]["text"],
                  engine::LocalizationManager::GetTerm("missions/started"));
    }
}

TEST_F(SkirmishControllerTest, TheMultiplayerEntryStartsTheSameSkirmish) {
    SkirmishEvent::SKIRMISH_MULTIPLAYER_SELECTED.Raise();
    EXPECT_EQ(CountOf("SkirmishEvent.SKIRMISH_STARTED"), 1);
    ASSERT_TRUE(controller->m);
    EXPECT_EQ(controller->m->missionType, MissionType::SKIRMISH);
    EXPECT_EQ(Waves().waves.size(), 2u);
}

TEST_F(SkirmishControllerTest, TheGroupWindowMovesWithTheLevelAndStaysInsideTheList) {
    struct Case {
        WorldType world;
        int level;
        std::vector<int> expected;  // first draw 0, then near 1, the rest 0.5
        float interval;
    };
    const std::vector<Case> cases{
        {WorldType::DESERT, 1, {0, 3, 2, 2, 2}, 59.f},
        {WorldType::DESERT, 10, {7, 12, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10}, 50.f},
        // Four sea groups: the upper end 3 is excluded.
        {WorldType::JUNGLE_COAST, 1, {0, 2, 1, 1, 1}, 59.f},
        // Level n + 2 is the one level that takes the last group by the window itself.
        {WorldType::JUNGLE_COAST, 6, std::vector<int>(10, 3), 54.f},
        // Past it the window is empty; the last group stands in, and the pause never goes negative.
        {WorldType::DESERT, 70, std::vector<int>(74, 13), 0.f},
    };
    ModelExtension::ENEMYGROUPSLAND();  // the other design lists of the factory are absent here
    // Clearing the log after the first load keeps errors about absent lists out of the final
    // Errors check.
    engine::Debug::ClearEntries();
    for (const Case& c : cases) {
        // The mission fixes which list is used, so it comes first. The script is set last, so that
        // draws made while creating the mission cannot use it up.
        controller->CreateSkirmishMission(0, c.world);
        GamePlayModel::WAVE_LEVEL = c.level;
        std::vector<float> script{0.f, 0.999f};
        // Pads with 0.5 to one number per group. Draws are used up even where the window is empty,
        // as for the 74 groups of level 70.
        script.resize(c.expected.size(), 0.5f);
        ScriptRandom(script);
        auto wave = controller->CreateSkirmishWave();
        EXPECT_EQ(engine::Random::ScriptRemaining(), 0u) << "one draw per group, level " << c.level;
        EXPECT_EQ(Indices(*wave, c.world == WorldType::JUNGLE_COAST), c.expected) << "level " << c.level;
        EXPECT_EQ(wave->waveInterval, c.interval);
    }
    EXPECT_TRUE(Errors().empty()) << Errors().front();
    EXPECT_TRUE(Logged("SkirmishController::CreateSkirmishWave with level... 70"));
}

TEST_F(SkirmishControllerTest, MissingGroupListsGiveAnEmptyWaveWithAnError) {
    // An empty set of design files takes over from the fixture's, so no groups are found; the
    // caller still gets a wave object.
    vexmoor::test::DesignFiles none;
    auto wave = controller->CreateSkirmishWave();
    ASSERT_TRUE(wave);
    EXPECT_TRUE(wave->templateLists.empty());
    EXPECT_TRUE(Logged("SkirmishController::CreateSkirmishWave no enemy groups"));
}

TEST_F(SkirmishControllerTest, ASurvivedWaveRaisesTheLevelAndAddsAWaveOnlyInASkirmish) {
    SkirmishEvent::SKIRMISH_SELECTED.Raise();
    GamePlayModel::MISSION = controller->m;  // as the game controller does on the start

    // The level goes up before the wave is made, so there are 2 + 4 = 6 groups from a window of 0
    // to 5: 0.2 picks 1, and both 0.8 and 0.99 pick 4.
    ScriptRandom({0.f, 0.2f, 0.4f, 0.6f, 0.8f, 0.99f});
    WaveEvent::SURVIVED.Raise();
    EXPECT_EQ(GamePlayModel::WAVE_LEVEL, 2);
    ASSERT_EQ(Waves().waves.size(), 3u);
    EXPECT_EQ(Indices(*Waves().waves[2]), (std::vector<int>{0, 1, 2, 3, 4, 4}));
    EXPECT_EQ(Waves().waves[2]->waveInterval, 58.f);

    WaveEvent::SURVIVED.Raise();
    EXPECT_EQ(GamePlayModel::WAVE_LEVEL, 3);
    ASSERT_EQ(Waves().waves.size(), 4u);
    EXPECT_EQ(Waves().waves[3]->templateLists.size(), 7u);

    // A campaign mission or no mission: neither the level nor any list moves.
    auto campaign = std::make_shared<MissionModel>();
    campaign->missionType = MissionType::SURVIVE_ALL_WAVES;
    // Shares the skirmish's lists, so a wave added for the campaign mission would show up in
    // Waves() as well.
    campaign->waveLists = controller->m->waveLists;
    for (const auto& mission : {campaign, std::shared_ptr<MissionModel>()}) {
        GamePlayModel::MISSION = mission;
        WaveEvent::SURVIVED.Raise();
        EXPECT_EQ(GamePlayModel::WAVE_LEVEL, 3);
        EXPECT_EQ(Waves().waves.size(), 4u);
    }
}

TEST_F(SkirmishControllerTest, ALostSkirmishOffersARetryThatMakesANewSkirmish) {
    GamePlayModel::CAMPAIGNLEVEL = 3;
    GamePlayModel::MISSIONLEVEL = 4;
    SkirmishEvent::SKIRMISH_SELECTED.Raise();
    // Held to the end, so the old model stays alive and the new one cannot be given the same
    // address.
    auto first = controller->m;
    GamePlayModel::MISSION = first;
    ClearRaises();

    SkirmishEvent::SKIRMISH_FAILED.Raise(GamePlayModel::MISSION);
    ASSERT_TRUE(GamePlayModel::MISSION);
    EXPECT_EQ(GamePlayModel::MISSION->missionType, MissionType::NONE);
    EXPECT_EQ(GamePlayModel::CAMPAIGNLEVEL, 3);
    EXPECT_EQ(GamePlayModel::MISSIONLEVEL, 4);
    EXPECT_EQ(engine::Time::timeScale, 1.f) << "a lost skirmish does not pause";
    const int toast = IndexOf("MiniMessageEvent.MINIMESSAGE_CAST");
    ASSERT_GE(toast, 0);
    EXPECT_EQ(raises()[static_cast<std::size_t>(toast)].args[0]["text"],
              engine::LocalizationManager::GetTerm("missions/failed"));

    ASSERT_EQ(popups.size(), 1u);
    const auto& p = popups[0];
    EXPECT_EQ(p.headlineTerm, "missions/mission");
    EXPECT_EQ(p.messageTerm, "missions/failed");
    EXPECT_EQ(p.posButtonTerm, "missions/retry_simple");
    EXPECT_EQ(p.negButtonTerm, "main_menu/header");
    EXPECT_FALSE(p.noNegButton);
    ClearRaises();
    p.negAction();
    p.posAction();
    EXPECT_EQ(Names(), (std::vector<std::string>{"MenuEvent.MENU_MAIN", "MenuEvent.MENU_SKIRMISH"}));

    // The menu relays the retry as a new selection: a fresh model, stock, wave list and map seed.
    GamePlayModel::MAPSEED = 77;
    // Nine ones cover just the stock draws, and cash becomes 5000 + 2000 = 7000. The group draws
    // that follow are not scripted.
    ScriptRandom({1.f, 1.f, 1.f, 1.f, 1.f, 1.f, 1.f, 1.f, 1.f});
    SkirmishEvent::SKIRMISH_SELECTED.Raise();
    ASSERT_NE(controller->m, first);
    EXPECT_EQ(controller->m->startCash, 7000);
    EXPECT_NE(controller->m->waveLists->front().get(), first->waveLists->front().get());
    EXPECT_EQ(GamePlayModel::MAPSEED, 0);
}

}  // namespace
