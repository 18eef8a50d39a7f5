/*
 * Loads a small scene with a settings menu and drives it through stored preferences, menu events,
 * toggles and a button press. Each test calls Load first, which fills controller and panel; both
 * are null before that. The results are read from the labels and images of the toggles, from the
 * config statics and from the fixture's record of raised events, where the order matters as much
 * as the presence.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/Model/Basic/GameConfigModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/GraphicsConfigModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Event/MenuEvent.h"
#include "core/Extension/GameExtensionHooks.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Localize.h"
#include "engine/PlayerPrefs.h"
#include "engine/Toggle.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "harness/CoreTestFixture.h"
#include "services/Controller/SettingsMenuController.h"

namespace {

using Model::Basic::GameConfigModel;
using Model::Basic::GamePlayModel;
using namespace Model::Event;

// The label has to stay the first child, because TermOf reads the Localize component from child 0.
// The switch is authored on, so a test that finds it off knows that code has changed it.
std::string Toggle(const char* name) {
    return std::string(R"({"name": ")") + name + R"(", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "BaseToggle", "isOn": true}],
      "children": [{"name": "Label", "components": [{"type": "RectTransform"}, {"type": "TextLabel"}, {"type": "Localize"}]}]})";
}
std::string Button(const char* name) {
    return std::string(R"({"name": ")") + name + R"(", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "BaseButton"}]})";
}

class SettingsMenuTest : public vexmoor::test::CoreTestFixture {
protected:
    // The preferences are written before the scene is loaded, so the menu finds them when it
    // starts. Written afterwards, they would come too late for the start-up checks.
    void Load(int musicOn, int soundOn) {
        engine::PlayerPrefs::SetInt("MUSICON", musicOn);
        engine::PlayerPrefs::SetInt("SOUNDON", soundOn);
        LoadScene(R"({"objects": [
          {"name": "Game", "components": [{"type": "SavegameController"}, {"type": "SettingsMenuController"}]},
          {"name": "Settings_Menu", "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "CanvasGroup", "alpha": 0}],
           "children": [)" + Button("Button_Main_Menu") + "," + Button("Button_Return_To_Game") + "," + Button("Button_Help") + "," +
                  Button("Button_Restart_Mission") + "," + Button("Button_Tutorial") + "," + Toggle("Toggle_Music") + "," +
                  Toggle("Toggle_Sound") + "," + Toggle("Toggle_Confirmation_Popups") + "]}]}");
        // The controller sits on "Game", not on the menu object, so the panel is asked from the
        // controller.
        controller = world().Find("Game")->GetComponent<Controller::SettingsMenuController>();
        panel = controller->settingsMenu();
        // One frame lets the start-up work run before a test looks at the result.
        Step();
    }
    // Gives null for an unknown name. The tests dereference the result directly, so the names used
    // in Load and in the tests have to match.
    engine::GameObject* Child(const char* name) const { return panel->transform().Find(name) ? &panel->transform().Find(name)->gameObject() : nullptr; }
    std::string TermOf(const char* toggle) const {
        return Child(toggle)->transform().GetChild(0)->gameObject().GetComponent<engine::Localize>()->term();
    }
    Controller::SettingsMenuController* controller = nullptr;
    engine::GameObject* panel = nullptr;
};

TEST_F(SettingsMenuTest, StoredSwitchesAreAppliedOnceAtStartUp) {
    Load(0, 1);
    EXPECT_EQ(CountOf("SettingsEvent.MUSIC_CHANGED"), 1);
    // The first argument of the event carries the switch as a bool: the stored 0 arrives as false.
    EXPECT_EQ(raises()[static_cast<std::size_t>(IndexOf("SettingsEvent.MUSIC_CHANGED"))].args[0], false);
    // The count covers loading and the first frame together, so an additional save anywhere in
    // start-up fails here.
    EXPECT_EQ(CountOf("SavegameEvent.SAVE_SETTINGS"), 2);
    EXPECT_EQ(TermOf("Toggle_Music"), "menu_settings/music_off");
    EXPECT_EQ(TermOf("Toggle_Sound"), "menu_settings/sfx_on");
    // The colour is checked on the toggle's own Image, not on its label.
    EXPECT_EQ(Child("Toggle_Music")->GetComponent<engine::Image>()->color,
              engine::Color(Model::Basic::GraphicsConfigModel::NEGATIVE_PASSIVE_COLOR));
    EXPECT_EQ(GameConfigModel::MUSICON, 0);
    EXPECT_FALSE(panel->activeSelf()) << "hidden until the settings are asked for";
}

TEST_F(SettingsMenuTest, ConfirmationPopupsAreNeverStored) {
    Load(1, 1);
    // The switch is already off after Load, so this call asks for the state it has; the second
    // call is the real change, from 0 to 1.
    Child("Toggle_Confirmation_Popups")->GetComponent<engine::Toggle>()->setIsOn(false);
    EXPECT_EQ(GameConfigModel::CONFIRMATIONPOPUPS, 0);
    Child("Toggle_Confirmation_Popups")->GetComponent<engine::Toggle>()->setIsOn(true);
    EXPECT_EQ(GameConfigModel::CONFIRMATIONPOPUPS, 1);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("CONFIRMATIONPOPUPS"));
}

TEST_F(SettingsMenuTest, OverTheMainMenuThereIsNoWayBackIntoAGameAndInAMissionThereIs) {
    Load(1, 1);
    // A null mission stands for the main menu, with no game to return to.
    GamePlayModel::MISSION = nullptr;
    // Drops the events of start-up, so the indexes compared below belong to opening the menu.
    ClearRaises();
    MenuEvent::MENU_SETTINGS.Raise();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_LT(IndexOf("GameEvent.PAUSE"), IndexOf("PopupEvent.POPUP_VISIBLE"));
    EXPECT_FALSE(Child("Button_Return_To_Game")->activeSelf());
    EXPECT_FALSE(Child("Button_Restart_Mission")->activeSelf());
    MenuEvent::MENU_MAIN.Raise();
    EXPECT_FALSE(panel->activeSelf());

    auto mission = std::make_shared<Model::Basic::MissionModel>();
    mission->missionType = Model::Enum::MissionType::SURVIVE_ALL_WAVES;
    GamePlayModel::MISSION = mission;
    // The same panel is opened a second time, now with a mission set. The button hidden by the
    // first opening has to come back, so its visibility must be worked out at every opening.
    MenuEvent::MENU_SETTINGS.Raise();
    EXPECT_TRUE(Child("Button_Return_To_Game")->activeSelf());
    // Cleared after the opening, so index 0 is the first event caused by the press itself. The
    // unpause check below depends on this.
    ClearRaises();
    Child("Button_Restart_Mission")->GetComponent<engine::Button>()->Press();
    EXPECT_LT(IndexOf("MissionEvent.MISSION_RESTARTED"), IndexOf("MissionEvent.MISSION_SELECTED"));
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(IndexOf("GameEvent.UNPAUSE"), 0) << "unpaused before the restart";
}

// The scene authors the switch on; the setting starts off, and the switch says so.
TEST_F(SettingsMenuTest, TheConfirmationSwitchStartsWithItsStateAndItsFirstClickTurnsItOn) {
    Load(1, 1);
    auto* toggle = Child("Toggle_Confirmation_Popups")->GetComponent<engine::Toggle>();
    // The scene says on, the setting is 0. If the switch kept its authored state, the first click
    // would turn it off and leave the setting at 0.
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(TermOf("Toggle_Confirmation_Popups"), "menu_settings/popups_off");
    MenuEvent::MENU_SETTINGS.Raise();
    engine::PointerEventData click;
    // Goes through the pointer handler as a real click does, instead of setting the state
    // directly.
    toggle->OnPointerClick(click);
    EXPECT_EQ(GameConfigModel::CONFIRMATIONPOPUPS, 1);
    EXPECT_EQ(TermOf("Toggle_Confirmation_Popups"), "menu_settings/popups_on");
}

TEST_F(SettingsMenuTest, AnOlderMenuGoingLeavesTheNewerMenusSlot) {
    Load(1, 1);
    engine::GameObject* game = world().Find("Game");
    // Both controllers live on the same object and share one panel. The hook is a single slot, so
    // the newer one takes it over from the older.
    auto* newer = game->AddComponent<Controller::SettingsMenuController>();
    ASSERT_NE(newer, nullptr);
    engine::Destroy(controller);
    // The destruction is complete after this frame; the fixture's controller pointer must not be
    // used from here on.
    Step();
    // Has to be an assertion that stops the test, because the next line calls the hook.
    ASSERT_TRUE(Extension::GameExtensionHooks::settingsMenu);
    EXPECT_EQ(Extension::GameExtensionHooks::settingsMenu(), panel);
    engine::Destroy(newer);
    Step();
    // With its current holder gone the slot must be empty, or it would lead to a destroyed
    // controller.
    EXPECT_FALSE(Extension::GameExtensionHooks::settingsMenu);
}

}  // namespace
