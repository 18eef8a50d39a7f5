/*
 * Checks a multiplayer menu controller against small scenes written as JSON. The main fixture
 * loads a screen with three buttons and a separate controller object, steps a frame, and keeps the
 * controller for its tests. Those raise menu events or press buttons, then read the screen's
 * state, the log and the recorded event names. A second fixture loads the controller alone, to
 * show that a scene lacking the screen is logged and that a later menu event can still be raised.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/Model/Event/MenuEvent.h"
#include "engine/CanvasGroup.h"
#include "harness/CoreTestFixture.h"
#include "services/Controller/MultiplayerMenuController.h"
#include "ui/View/BaseButton.h"

namespace {

using Model::Event::MenuEvent;
using nlohmann::json;

// The multiplayer screen as the scene holds it, authored shown and half faded, with the
// single-player menu beside it to answer the shared menu events.
class MultiplayerMenuTest : public vexmoor::test::CoreTestFixture {
protected:
    void SetUp() override {
        json buttons = json::array();
        for (const char* b : {"Button_Campaign", "Button_Skirmish", "Button_Return_To_Game"})
            buttons.push_back({{"name", b},
                               {"components", json::array({{{"type", "RectTransform"}},
                                                           {{"type", "Image"}, {"raycastTarget", true}},
                                                           {{"type", "BaseButton"}}})}});
        // The scene gives alpha 0.5 and does not switch the screen off, so a hidden screen at
        // alpha 1 proves that the controller changed both.
        json screen = {{"name", "Play_Menu_Multiplayer"},
                       {"components", json::array({{{"type", "RectTransform"}}, {{"type", "Canvas"}},
                                                   {{"type", "CanvasGroup"}, {"alpha", 0.5}}})},
                       {"children", json::array({{{"name", "Panel"},
                                                  {"components", json::array({{{"type", "RectTransform"}}})},
                                                  {"children", buttons}}})}};
        json menus = {{"name", "Menus"}, {"components", json::array({{{"type", "MultiplayerMenuController"}}})}};
        LoadScene(json{{"objects", json::array({screen, menus})}}.dump());
        Step();
        menu = world().FindObjectOfType<Controller::MultiplayerMenuController>();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use menu
        // without checking it again.
        ASSERT_NE(menu, nullptr);
    }
    // Dereferences the controller's reference on each call, so it needs a scene in which the
    // screen was found.
    engine::GameObject& Screen() { return *menu->multiplayerMenu; }

    Controller::MultiplayerMenuController* menu = nullptr;
};

TEST_F(MultiplayerMenuTest, StartsHiddenOpaqueAndStaysHiddenOnTheMenuEvents) {
    ASSERT_TRUE(menu->multiplayerMenu);
    EXPECT_FALSE(Screen().activeSelf()) << "hidden whatever the scene says";
    EXPECT_FLOAT_EQ(Screen().GetComponent<engine::CanvasGroup>()->alpha, 1.f);
    for (auto* b : {menu->startNextMissionButton.get(), menu->skirmishButton.get(), menu->returnButton.get()})
        EXPECT_NE(b, nullptr);

    // No transport stands behind the screen, so nothing it answers opens it.
    MenuEvent::MENU_MULTIPLAYER.Raise();
    EXPECT_FALSE(Screen().activeSelf());
    EXPECT_FALSE(Logged("MultiplayerMenuController::Connect"));
    EXPECT_EQ(CountOf("PopupEvent.POPUP_VISIBLE"), 0);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(MultiplayerMenuTest, EachButtonRaisesOnlyItsOwnMenuEvent) {
    struct Case {
        const char* button;
        std::string event;
    };
    const std::vector<Case> cases = {
        {"Button_Campaign", "MenuEvent.MENU_MISSION_MULTIPLAYER"},
        {"Button_Skirmish", "MenuEvent.MENU_SKIRMISH_MULTIPLAYER"},
        {"Button_Return_To_Game", "MenuEvent.MENU_MAIN"},
    };
    // The controller hid the screen at start. It is shown once for the whole loop, so the check
    // after each press also covers what the earlier presses did.
    Screen().SetActive(true);  // made visible by other means
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Without this the second press would be compared with a list that still holds the first
        // button's event.
        ClearRaises();
        engine::GameObject* o = world().Find(c.button);
        ASSERT_NE(o, nullptr);
        o->GetComponent<View::UI::BaseButton>()->Press();
        EXPECT_EQ(Names(), std::vector<std::string>{c.event}) << "the handlers that would answer are never subscribed";
        EXPECT_TRUE(Screen().activeSelf());
    }
}

class MultiplayerMenuWithoutScreenTest : public vexmoor::test::CoreTestFixture {
protected:
    // The return still reaches the other menus without touching the missing screen.
    void Screenless() {
        MenuEvent::MENU_MAIN.Raise();
        Step();
    }
};

TEST_F(MultiplayerMenuWithoutScreenTest, IsLoggedAndLeavesTheControllerHarmless) {
    LoadScene(R"({"objects": [{"name": "Menus", "components": [{"type": "MultiplayerMenuController"}]}]})");
    Step();
    auto* lone = world().FindObjectOfType<Controller::MultiplayerMenuController>();
    ASSERT_NE(lone, nullptr);
    // The reference stays empty, so Screen() of the other fixture must not be copied here.
    EXPECT_FALSE(lone->multiplayerMenu);
    EXPECT_TRUE(Logged("MultiplayerMenuController:Awake NO SCREEN Play_Menu_Multiplayer"));
    Screenless();
}

}  // namespace
