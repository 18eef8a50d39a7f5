#include <memory>
#include <string>
#include <vector>

#include "combat/Controller/CheatController.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Basic/ResourcesModel.h"
#include "combat/Controller/InformController.h"
#include "core/Model/Event/BattleEvents.h"
#include "core/Model/Event/ConstructionEvent.h"
#include "core/Model/Event/UpgradeEvent.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/PlayerPrefs.h"
#include "harness/CoreTestFixture.h"

namespace {

using engine::KeyCode;
using Extension::VexmoorExtension;
using Model::Basic::GamePlayModel;
using Model::Basic::ResourcesModel;
using namespace Model::Event;

// Takes a forced level as it comes, past the mission's maximum, as the inventory does.
struct InventoryStandIn {
    void OnConstructionLevel(int level, bool forced) {
        if (forced || (level > GamePlayModel::CONSTRUCTIONLEVEL() && level <= GamePlayModel::MAXCONSTRUCTIONLEVEL))
            GamePlayModel::SetCONSTRUCTIONLEVEL(level);
    }
    void OnUpgradeLevel(int level, bool forced) {
        if (forced || (level > GamePlayModel::UPGRADELEVEL && level <= GamePlayModel::MAXUPGRADELEVEL))
            GamePlayModel::UPGRADELEVEL = level;
    }
    // Registers a raw pointer to this object with static events, so the same call with false has
    // to run before the object goes away; the fixture does that in TearDown.
    void Listen(bool toAdd) {
        VexmoorExtension::UpdateListener(ConstructionEvent::CONST_LVL_UPDATED, toAdd, this, &InventoryStandIn::OnConstructionLevel);
        VexmoorExtension::UpdateListener(UpgradeEvent::UPGRADE_LVL_UPDATED, toAdd, this, &InventoryStandIn::OnUpgradeLevel);
    }
};

class CheatControllerTest : public vexmoor::test::CoreTestFixture {
protected:
    void TearDown() override { inventory.Listen(false); }

    // The game object with the cheat component (and the resource controller), and an enemy
    // container with two enemies, one of them carrying a part.
    void LoadCheats(const nlohmann::json& fields) {
        // Works on a copy, so the caller lists only the fields that matter and the component type
        // is added here.
        nlohmann::json cheat = fields;
        cheat["type"] = "CheatController";
        nlohmann::json scene{{"objects",
                              {{{"name", "Game"}, {"components", {cheat, {{"type", "ResourceController"}}}}},
                               {{"name", "Enemy"},
                                {"children",
                                 {{{"name", "Tank(Clone)"}, {"children", {{{"name", "Turret"}}}}},
                                  {{"name", "Plane(Clone)"}}}}}}}};
        LoadScene(scene.dump());
        inventory.Listen(true);
        // Starting from zero lets a test compare exact totals. Setting the amounts and the first
        // frame may raise events, so the record is cleared only after both.
        ResourcesModel::SetCASH(0);
        ResourcesModel::SetMATERIALS(0);
        ResourcesModel::SetEXOGAS(0);
        Step();
        ClearRaises();
    }
    // Counts direct children only: the tank and the plane make 2, and the turret inside the tank
    // is not counted.
    int EnemiesLeft() const { return Model::Strings::SceneTransforms::ENEMIES()->childCount(); }

    InventoryStandIn inventory;
};

TEST_F(CheatControllerTest, WithTheMasterSwitchOffNoKeyDoesAnything) {
    // The shortening switches act on their own; the start mission needs the master switch.
    LoadCheats({{"useDebugConstructionTime", true}, {"missionLevel", 7}, {"campaignlevel", 3}});
    EXPECT_TRUE(GamePlayModel::FASTCONSTRUCTION);
    EXPECT_FALSE(GamePlayModel::FASTUPGRADE);
    EXPECT_FALSE(GamePlayModel::FASTSWPN);
    EXPECT_EQ(GamePlayModel::MISSIONLEVEL, 1);
    EXPECT_EQ(GamePlayModel::CAMPAIGNLEVEL, 1);

    for (KeyCode key : {KeyCode::R, KeyCode::C, KeyCode::U, KeyCode::M, KeyCode::E, KeyCode::W, KeyCode::N}) PressKey(key);
    Step();
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(raises().empty()) << raises().front().event;
    EXPECT_EQ(ResourcesModel::CASH(), 0);
    EXPECT_EQ(GamePlayModel::CONSTRUCTIONLEVEL(), 1);
    EXPECT_EQ(GamePlayModel::MISSIONLEVEL, 1);
    EXPECT_EQ(EnemiesLeft(), 2);
}

TEST_F(CheatControllerTest, TheMasterSwitchSetsTheStartMission) {
    LoadCheats({{"cheatsActive", true}, {"missionLevel", 7}, {"campaignlevel", 3}});
    EXPECT_EQ(GamePlayModel::MISSIONLEVEL, 7);
    EXPECT_EQ(GamePlayModel::CAMPAIGNLEVEL, 3);
    // The master switch does not turn the shortening switches on; each keeps its own setting.
    EXPECT_FALSE(GamePlayModel::FASTCONSTRUCTION || GamePlayModel::FASTUPGRADE || GamePlayModel::FASTSWPN);
}

TEST_F(CheatControllerTest, RAddsTenThousandOfEachResource) {
    LoadCheats({{"cheatsActive", true}});
    PressKey(KeyCode::R);
    // The second press shows that the amounts add up, 2 * 10000, and are not set to a fixed value.
    PressKey(KeyCode::R);
    EXPECT_EQ(ResourcesModel::CASH(), 20000);
    EXPECT_EQ(ResourcesModel::MATERIALS(), 20000);
    EXPECT_EQ(ResourcesModel::EXOGAS(), 20000);
}

TEST_F(CheatControllerTest, LevelKeysForceTheNextLevelPastTheMaximumAndShowIt) {
    LoadCheats({{"cheatsActive", true}});
    struct Case {
        KeyCode key;
        std::string event, toast;
    };
    // Both levels start at their maximum, so an unforced raise would be refused and only a forced
    // one can move them.
    GamePlayModel::SetCONSTRUCTIONLEVEL(GamePlayModel::MAXCONSTRUCTIONLEVEL);
    GamePlayModel::UPGRADELEVEL = GamePlayModel::MAXUPGRADELEVEL;
    // Used for both keys, so the test holds only while the construction and upgrade maxima are
    // equal.
    const int top = GamePlayModel::MAXCONSTRUCTIONLEVEL + 1;
    for (const Case& c : {Case{KeyCode::C, "ConstructionEvent.CONST_LVL_UPDATED", "Constructionlevel: "},
                          Case{KeyCode::U, "UpgradeEvent.UPGRADE_LVL_UPDATED", "Upgradelevel: "}}) {
        // IndexOf looks through the whole record, so the toast of the previous key must be gone
        // before the order of event and toast can be checked.
        ClearRaises();
        PressKey(c.key);
        const int level = IndexOf(c.event), toast = IndexOf("MiniMessageEvent.MINIMESSAGE_CAST");
        ASSERT_GE(level, 0) << c.toast;
        EXPECT_EQ(raises()[static_cast<std::size_t>(level)].args, nlohmann::json::array({top, true}));
        ASSERT_GT(toast, level) << "the toast reads the level after the event";
        const auto& msg = raises()[static_cast<std::size_t>(toast)].args[0];
        // The toast can show the new level only because the listener has already stored it. Raised
        // before the event, it would show the old maximum.
        EXPECT_EQ(msg["text"], c.toast + std::to_string(top));
        EXPECT_EQ(msg["color"], nlohmann::json::array({255, 255, 255, 255}));
    }
    EXPECT_EQ(GamePlayModel::CONSTRUCTIONLEVEL(), top);
    EXPECT_EQ(GamePlayModel::UPGRADELEVEL, top);
}

TEST_F(CheatControllerTest, MissionWaveAndEnemyKeys) {
    LoadCheats({{"cheatsActive", true}});
    auto mission = std::make_shared<Model::Basic::MissionModel>();
    // The key completes whatever mission is stored here, so the payload of the event is compared
    // with a summary of this same object.
    GamePlayModel::MISSION = mission;

    PressKey(KeyCode::N);
    ASSERT_EQ(CountOf("MissionEvent.MISSION_COMPLETE"), 1);
    EXPECT_EQ(raises()[static_cast<std::size_t>(IndexOf("MissionEvent.MISSION_COMPLETE"))].args,
              nlohmann::json::array({Model::Event::PayloadSummary::Of(mission)}))
        << "the running mission is the one won";

    PressKey(KeyCode::W);
    EXPECT_EQ(CountOf("WaveEvent.READY_FOR_WAVE"), 1);

    PressKey(KeyCode::M);
    EXPECT_EQ(GamePlayModel::MISSIONLEVEL, 2);

    // Clears the wave and mission events of the keys above, so that the empty record below speaks
    // for the enemy key alone.
    ClearRaises();
    PressKey(KeyCode::E);
    EXPECT_EQ(EnemiesLeft(), 0);
    EXPECT_NE(Model::Strings::SceneTransforms::ENEMIES(), nullptr) << "the container stays";
    EXPECT_TRUE(raises().empty()) << "enemies go without events";

    // Held keys do not repeat: the key acts when released.
    engine::Input::InjectKey(KeyCode::M, true);
    // Five frames with the key down leave the level at 2; the single frame after the release
    // raises it to 3.
    Step(5);
    EXPECT_EQ(GamePlayModel::MISSIONLEVEL, 2);
    engine::Input::InjectKey(KeyCode::M, false);
    Step();
    EXPECT_EQ(GamePlayModel::MISSIONLEVEL, 3);
}

TEST_F(CheatControllerTest, ARebuiltWorldIsNeverSnow) {
    LoadCheats({});
    auto* cheats = world().FindObjectOfType<Controller::CheatController>();
    ASSERT_NE(cheats, nullptr);
    // The top of the random range is where the last possible world type would be drawn. It gives
    // VOLCANO, so snow is out of reach for the draw.
    ScriptRandom({1.f});  // the highest draw for the world type
    cheats->OnRebuildWorld();
    ASSERT_EQ(CountOf("GameEvent.GAME_NEW"), 1);
    EXPECT_EQ(raises()[0].args[0]["worldType"], "VOLCANO") << raises()[0].args.dump();
}

TEST_F(CheatControllerTest, TheShippedSceneDoesNotCheatButAnnouncesAttacks) {
    // Stored before the scene loads, so that it is already in place when the scene's components
    // start.
    engine::PlayerPrefs::SetInt("FIRST_START", 0);
    LoadGameScene();
    // Waits up to 120 frames for the main menu, and the record is cleared afterwards, so events
    // from starting the game do not count as the work of a key.
    ASSERT_TRUE(StepUntil([&] { return CountOf("MenuEvent.MENU_MAIN") > 0; }, 120));
    auto* cheats = world().FindObjectOfType<Controller::CheatController>();
    ASSERT_NE(cheats, nullptr);
    EXPECT_FALSE(cheats->cheatsActive || cheats->useDebugConstructionTime || cheats->useDebugUpgradeTime ||
                 cheats->useDebugSwpnTime);
    EXPECT_FALSE(GamePlayModel::FASTCONSTRUCTION || GamePlayModel::FASTUPGRADE || GamePlayModel::FASTSWPN);

    ClearRaises();
    for (KeyCode key : {KeyCode::R, KeyCode::C, KeyCode::U, KeyCode::N}) PressKey(key);
    // Counts cannot be negative, so a sum of zero means that none of the four events was raised.
    EXPECT_EQ(CountOf("ResourceEvent.CASH_GAINED") + CountOf("ConstructionEvent.CONST_LVL_UPDATED") +
                  CountOf("UpgradeEvent.UPGRADE_LVL_UPDATED") + CountOf("MissionEvent.MISSION_COMPLETE"),
              0);

    ASSERT_NE(world().FindObjectOfType<Controller::InformController>(), nullptr);
    // One raw attack event must lead to exactly one information event for the player, with no
    // error logged on the way.
    BattleEvents::BUILDING_UNDER_ATTACK.Raise(std::make_shared<Model::Basic::BuildingModel>());
    EXPECT_EQ(CountOf("BattleEvents.BUILDING_UNDER_ATTACK_INFORMATION"), 1);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
