/*
 * Drives the menu screens through events and button presses, then checks which screens are active,
 * what the popup stack is told and which events follow. MenusTest builds a small scene from JSON
 * in Load, and its tests read the result from the world and from the log of raised events.
 * ClearRaises before an action narrows that log to what the action caused. Two derived fixtures
 * vary the platform or the help pages of that scene, while MenusSceneTest loads the game's own
 * scene and clicks by position. The time scale and the platform switches are static, so the
 * fixtures put them back in TearDown.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "combat/Controller/MissionController.h"
#include "core/Controller/LoadingScreenController.h"
#include "core/Design/MissionSO.h"
#include "core/Extension/GameExtension.h"
#include "core/Extension/ModelExtension.h"
#include "core/Extension/PlatformExtension.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Data/NewGameData.h"
#include "core/Model/Event/GameEvent.h"
#include "core/Model/Event/MenuEvent.h"
#include "core/Model/Event/MissionEvent.h"
#include "core/Model/Event/SkirmishEvent.h"
#include "core/Model/Event/TutorialEvent.h"
#include "core/Model/Strings/PublicStrings.h"
#include "engine/CanvasGroup.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Localize.h"
#include "engine/PlayerPrefs.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "harness/CoreTestFixture.h"
#include "ui/View/BaseButton.h"
#include "ui/View/MessagePopupView.h"

namespace {

using Extension::GameExtension;
using Extension::VexmoorExtension;
using Model::Basic::GamePlayModel;
using Model::Strings::PublicStrings;
using namespace Model::Event;
using nlohmann::json;

// A receiver of MENU_MAIN outside the menus, joined and left by the test itself.
struct MenuMainProbe {
    int calls = 0;
    void OnMenuMain() { ++calls; }
    // Joins with this object's address as the receiver; the destructor leaves with the same
    // address and method, so the event keeps no pointer to a probe that has gone out of scope.
    MenuMainProbe() { VexmoorExtension::UpdateListener(MenuEvent::MENU_MAIN, true, this, &MenuMainProbe::OnMenuMain); }
    ~MenuMainProbe() { VexmoorExtension::UpdateListener(MenuEvent::MENU_MAIN, false, this, &MenuMainProbe::OnMenuMain); }
    // A copy would never have joined the event, yet its destructor would still try to leave it, so
    // copying is ruled out.
    MenuMainProbe(const MenuMainProbe&) = delete;
    MenuMainProbe& operator=(const MenuMainProbe&) = delete;
};

json Element(const std::string& name, bool button) {
    // json::array forces a list here; with bare braces the library would decide by itself between
    // an object and an array.
    json components = json::array({{{"type", "RectTransform"}}});
    if (button) {
        // The image with raycastTarget gives the button a surface that pointer clicks can hit;
        // Press in the fixture below does without it.
        components.push_back({{"type", "Image"}, {"raycastTarget", true}});
        components.push_back({{"type", "BaseButton"}});
    }
    return {{"name", name}, {"components", components}};
}

// A screen as the scene holds it: its own canvas over the popups, authored half faded.
json ScreenJson(const std::string& name, const std::vector<std::string>& buttons, json extra = json::array()) {
    // The extra children go in before the buttons, so the help menu's Container is child 0, which
    // BrokenHelpBookTest::Pages relies on.
    json children = std::move(extra);
    for (const auto& b : buttons) children.push_back(Element(b, true));
    return {{"name", name},
            {"components", json::array({{{"type", "RectTransform"}}, {{"type", "Canvas"}, {"sortingOrder", 60}},
                                        {{"type", "CanvasGroup"}, {"alpha", 0.5}}})},
            {"children", children}};
}

// The menus with the popup stack and the game controller (pause), the controllers in the
// scene's order: the main menu answers a return to the main menu last.
class MenusTest : public vexmoor::test::CoreTestFixture {
protected:
    void SetUp() override { Load({"HELP_PAGE_01WELCOME", "HELP_PAGE_02CAMERA", "HELP_PAGE_03MATERIALS"}, 0); }
    // The quit question sets the global time scale to 0, so a test that ends while paused would
    // otherwise freeze the time of the next one.
    void TearDown() override { engine::Time::timeScale = 1.f; }

    // Builds and loads the whole scene, then runs one step. The page names and the start index go
    // unchecked into the HelpMenuController, so a test can pass unknown names, an empty list or an
    // index past the end.
    void Load(const std::vector<std::string>& pages, int idx) {
        json objects = json::array();
        objects.push_back({{"name", "Game"},
                           {"components", json::array({{{"type", "PopupController"}}, {{"type", "GameController"}}})}});
        // The blocker is the container's first child and starts with its image disabled. Popups
        // are added after it, which is how Question tells them apart, and BlockerOn reads the
        // image's enabled flag.
        objects.push_back(json::parse(R"({"name": "Popups", "components": [{"type": "RectTransform"},
          {"type": "Canvas", "sortingOrder": 50}], "children": [
          {"name": "Popup_Container", "components": [{"type": "RectTransform"}], "children": [
            {"name": "Blocker", "components": [{"type": "RectTransform"}, {"type": "LayoutElement", "ignoreLayout": true},
              {"type": "Image", "raycastTarget": true, "enabled": false}]}]}]})"));
        objects.push_back(json::parse(R"({"name": "MainUI", "components": [{"type": "RectTransform"}, {"type": "Canvas"}]})"));
        objects.push_back(ScreenJson("Main_Menu", {"Button_Singleplayer", "Button_Multiplayer", "Button_Settings",
                                               "Button_Credits", "Button_Quit"}));
        objects.push_back(ScreenJson("Play_Menu_Singleplayer", {"Button_Campaign", "Button_Skirmish", "Button_Return_To_Game"}));
        objects.push_back(ScreenJson("Help_Menu", {"Button_Left", "Button_Right", "Button_Return"},
                                 json::array({Element("Container", false)})));
        objects.push_back(ScreenJson("Credits_Menu", {"Button_Rate", "Button_More_Games", "Button_Homepage",
                                                      "Button_Steam", "Button_Main_Menu"}));
        objects.push_back({{"name", "Menus"},
                           {"components", json::array({{{"type", "SingleplayerMenuController"}},
                                                       {{"type", "HelpMenuController"}, {"pages", pages}, {"idx", idx}},
                                                       {{"type", "CreditsMenuController"}},
                                                       {{"type", "MainMenuController"}}})}});
        LoadScene(json{{"objects", objects}}.dump());
        Step();
    }

    // Gives nullptr for a hidden object as well as a missing one, and the tests use that to check
    // that a button is not offered. Use Screen for a root that may be hidden.
    engine::GameObject* Object(const std::string& name) { return world().Find(name); }
    // Found also while hidden.
    engine::GameObject* Screen(const std::string& name) {
        // Looks at root objects alone, so it finds whole screens but no buttons. Shown uses the
        // result without a null check, so its argument must be the name of a root in the loaded
        // scene.
        for (auto* t : world().roots())
            if (t->gameObject().name() == name) return &t->gameObject();
        return nullptr;
    }
    bool Shown(const std::string& screen) { return Screen(screen)->activeSelf(); }
    void Press(const std::string& button) {
        // Calls the button component directly rather than clicking at a position, so nothing lying
        // in front of the button matters. The button must be active to be found, and the ASSERT
        // ends this helper, not the calling test.
        engine::GameObject* o = Object(button);
        ASSERT_NE(o, nullptr) << button;
        o->GetComponent<View::UI::BaseButton>()->Press();
    }
    bool BlockerOn() { return Object("Blocker")->GetComponent<engine::Image>()->enabled(); }
    // The popup events raised so far: V for visible with its blocker flag, I for invisible.
    std::string PopupEvents() const {
        // Letters follow the order of the raises: "IV" means one popup layer user left and then
        // another came with the blocker. A lowercase v stands for a visible event whose flag was
        // not true.
        std::string out;
        for (const auto& r : raises()) {
            if (r.event == "PopupEvent.POPUP_VISIBLE") out += r.args[0] == true ? "V" : "v";
            if (r.event == "PopupEvent.POPUP_INVISIBLE") out += "I";
        }
        return out;
    }
    View::UI::MessagePopupView* Question() {
        // A popup that was just opened is the container's last child. Fewer than two children
        // means that there is nothing besides the blocker, so no question is open.
        engine::Transform& container = Object("Popup_Container")->transform();
        if (container.childCount() < 2) return nullptr;
        return container.GetChild(container.childCount() - 1)->gameObject().GetComponent<View::UI::MessagePopupView>();
    }
    // Each screen shown (1) or hidden (0): HUD root, main, single-player, help, credits.
    std::string Screens() {
        // Reads each screen's own active flag into a fixed place, so "01010" means that the main
        // menu and the help menu are on and the other three are off.
        std::string out;
        for (const char* s : {"MainUI", "Main_Menu", "Play_Menu_Singleplayer", "Help_Menu", "Credits_Menu"})
            out += Shown(s) ? '1' : '0';
        return out;
    }
};

// The HUD root is still on after loading, giving "11000"; the first MENU_MAIN turns it off, giving
// "01000". The multiplayer button is looked up again afterwards because showing the menu anew must
// not bring it back.
TEST_F(MenusTest, OnlyTheMainMenuIsShownAtFirstFullyOpaqueAndWithoutItsMultiplayerEntry) {
    EXPECT_EQ(Screens(), "11000");
    // The scene authors these groups with alpha 0.5, so a value of 1 proves that it was set at run
    // time.
    for (const char* s : {"Main_Menu", "Play_Menu_Singleplayer", "Help_Menu", "Credits_Menu"})
        EXPECT_FLOAT_EQ(Screen(s)->GetComponent<engine::CanvasGroup>()->alpha, 1.f) << s;
    EXPECT_EQ(Object("Button_Multiplayer"), nullptr);
    MenuEvent::MENU_MAIN.Raise();
    EXPECT_EQ(Screens(), "01000");
    EXPECT_EQ(Object("Button_Multiplayer"), nullptr) << "the main menu never offers multiplayer";
    // The message after << is evaluated just when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// Each case starts on the main menu, moves to its starting screen if that is another one, clears
// the log and then raises its own event. The expected strings therefore describe that last event
// alone.
TEST_F(MenusTest, EachScreenFollowsTheMenuEventsAndTellsThePopupStack) {
    enum class From { Main, Singleplayer, Credits };
    struct Case {
        const char* name;
        From from;
        // Held as a function so that the event is raised inside the loop, after the starting
        // screen is set, and not while the table is built.
        std::function<void()> raise;
        std::string screens;  // HUD root, main, single-player, help, credits
        std::string popupEvents;
    };
    const std::vector<Case> cases = {
        {"single-player entry", From::Main, [] { MenuEvent::MENU_SINGLEPLAYER.Raise(); }, "00100", "V"},
        {"credits entry", From::Main, [] { MenuEvent::MENU_CREDITS.Raise(); }, "00001", "V"},
        {"settings entry", From::Main, [] { MenuEvent::MENU_SETTINGS.Raise(); }, "00000", ""},
        {"multiplayer entry", From::Main, [] { MenuEvent::MENU_MULTIPLAYER.Raise(); }, "00000", ""},
        {"help from the settings", From::Main, [] { MenuEvent::MENU_HELP.Raise(); }, "01010", ""},
        {"a game begins", From::Main, [] { GameEvent::GAME_NEW.Raise(std::make_shared<Model::Data::NewGameData>()); },
         "10000", "I"},
        // The single-player menu answers before the main menu, so the blocker ends up on.
        {"back from single-player", From::Singleplayer, [] { MenuEvent::MENU_MAIN.Raise(); }, "01000", "IV"},
        {"back from the credits", From::Credits, [] { MenuEvent::MENU_MAIN.Raise(); }, "01000", "IV"},
        {"campaign chosen", From::Singleplayer, [] { MissionEvent::MISSION_SELECTED.Raise(); }, "00000", "I"},
        {"skirmish chosen", From::Singleplayer, [] { SkirmishEvent::SKIRMISH_SELECTED.Raise(); }, "00000", "I"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Brings the screens back to a common state, whatever the previous case left behind, and
        // turns the popup blocker on.
        MenuEvent::MENU_MAIN.Raise();
        if (c.from == From::Singleplayer) MenuEvent::MENU_SINGLEPLAYER.Raise();
        if (c.from == From::Credits) MenuEvent::MENU_CREDITS.Raise();
        // Help opens on top of the main menu without hiding it. It is closed by hand so that the
        // help case cannot leave a 1 in the fourth place of the case after it.
        Screen("Help_Menu")->SetActive(false);
        ClearRaises();
        c.raise();
        EXPECT_EQ(Screens(), c.screens);
        EXPECT_EQ(PopupEvents(), c.popupEvents);
        // The blocker is on before the event, so a case without popup events expects it to stay
        // on. Otherwise the last letter decides: "IV" leaves it on, "I" leaves it off.
        EXPECT_EQ(BlockerOn(), c.popupEvents.empty() || c.popupEvents.back() == 'V');
    }
}

// Presses each button and compares the events in order. The two game choices raise a menu event
// first and the selection event second.
TEST_F(MenusTest, TheButtonsRaiseTheirMenuEvents) {
    struct Case {
        const char* button;
        std::vector<std::string> raised;  // in order
    };
    const std::vector<Case> cases = {
        {"Button_Singleplayer", {"MenuEvent.MENU_SINGLEPLAYER"}},
        {"Button_Settings", {"MenuEvent.MENU_SETTINGS"}},
        {"Button_Credits", {"MenuEvent.MENU_CREDITS"}},
        {"Button_Campaign", {"MenuEvent.MENU_MISSION", "MissionEvent.MISSION_SELECTED"}},
        {"Button_Skirmish", {"MenuEvent.MENU_SKIRMISH", "SkirmishEvent.SKIRMISH_SELECTED"}},
        {"Button_Return_To_Game", {"MenuEvent.MENU_MAIN"}},
        {"Button_Main_Menu", {"MenuEvent.MENU_MAIN"}},
        {"Button_Return", {"MenuEvent.MENU_SETTINGS"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Press finds active buttons only, and an earlier press may have hidden the screen needed
        // now, so all four are turned on again for each case.
        for (const char* s : {"Main_Menu", "Play_Menu_Singleplayer", "Help_Menu", "Credits_Menu"}) Screen(s)->SetActive(true);
        ClearRaises();
        Press(c.button);
        std::vector<std::string> menuEvents;
        // Keeps the names that start with one of three prefixes; rfind with position 0 is a
        // starts-with test. Other raises, such as the popup events, would otherwise break the
        // exact comparison.
        for (const auto& name : Names())
            if (name.rfind("MenuEvent.", 0) == 0 || name.rfind("MissionEvent.", 0) == 0 || name.rfind("SkirmishEvent.", 0) == 0)
                menuEvents.push_back(name);
        EXPECT_EQ(menuEvents, c.raised);
    }
    // This relies on Button_Return being the last case: the loop has just turned the help menu on,
    // so the press is what closed it.
    EXPECT_FALSE(Shown("Help_Menu")) << "the help menu's return button closes it";
}

TEST_F(MenusTest, TheBackKeySeesTheCreditsAndSingleplayerScreens) {
    MenuEvent::MENU_MAIN.Raise();
    EXPECT_FALSE(GameExtension::IsCreditsMenuVisible());
    // IsGameMenuVisible answers for the single-player screen: it is false here on the main menu
    // and true after Button_Singleplayer at the end.
    EXPECT_FALSE(GameExtension::IsGameMenuVisible());
    Press("Button_Credits");
    EXPECT_TRUE(GameExtension::IsCreditsMenuVisible());
    Press("Button_Main_Menu");
    EXPECT_FALSE(GameExtension::IsCreditsMenuVisible());
    EXPECT_EQ(Screens(), "01000");
    EXPECT_TRUE(BlockerOn()) << "the main menu keeps the popup blocker on";
    Press("Button_Singleplayer");
    EXPECT_TRUE(GameExtension::IsGameMenuVisible());
}

// The "no" answer calls the MENU_MAIN handlers that were registered when the question opened. One
// probe joins before that moment and one after it, and their counts of 1 and 0 show the
// difference.
TEST_F(MenusTest, TheQuitQuestionPausesAndItsNoIsTheReturnToTheMainMenuOfThatMoment) {
    MenuEvent::MENU_MAIN.Raise();
    MenuMainProbe before;
    // Drops the MENU_MAIN raised two lines earlier, so the count of 1 checked below belongs to the
    // answer alone.
    ClearRaises();
    Press("Button_Quit");
    EXPECT_FALSE(Shown("Main_Menu"));
    EXPECT_EQ(engine::Time::timeScale, 0.f);
    // The quit event comes first in the log and the pause follows from it.
    EXPECT_GT(IndexOf("GameEvent.PAUSE"), IndexOf("MenuEvent.MENU_QUIT"));
    View::UI::MessagePopupView* question = Question();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->headlineParams()->term(), "main_menu/quit");
    EXPECT_EQ(question->messageParams()->term(), "main_menu/quit_message");
    EXPECT_TRUE(question->negButton()->gameObject().activeSelf()) << "both answers are offered";

    MenuMainProbe later;  // joins after the question opened
    Step();
    question->NegAction();
    EXPECT_EQ(before.calls, 1) << "every handler of the moment the question opened";
    EXPECT_EQ(later.calls, 0);
    // The answer still appears in the log as one MENU_MAIN raise, although the later probe was not
    // called.
    EXPECT_EQ(CountOf("MenuEvent.MENU_MAIN"), 1);
    EXPECT_TRUE(Shown("Main_Menu"));
    // Answering "no" also ends the pause, so the time scale returns from 0 to 1.
    EXPECT_EQ(engine::Time::timeScale, 1.f);
    EXPECT_FALSE(world().quitRequested());
}

TEST_F(MenusTest, YesToTheQuitQuestionQuitsTheGame) {
    MenuEvent::MENU_MAIN.Raise();
    MenuEvent::MENU_QUIT.Raise();
    View::UI::MessagePopupView* question = Question();
    ASSERT_NE(question, nullptr);
    Step();
    question->PosAction();
    // Quitting shows up as a flag on the world, so the test process keeps running and can check
    // it.
    EXPECT_TRUE(world().quitRequested());
}

TEST_F(MenusTest, TheHelpPagesWrapRoundBothWaysAndStayWhereTheyWere) {
    // The help menu has to be open first, because Container cannot be found while its screen is
    // hidden.
    MenuEvent::MENU_HELP.Raise();
    engine::Transform& container = Object("Container")->transform();
    ASSERT_EQ(container.childCount(), 3);
    EXPECT_EQ(container.GetChild(0)->gameObject().name(), "HELP_PAGE_01WELCOME");
    EXPECT_EQ(container.GetChild(2)->gameObject().name(), "HELP_PAGE_03MATERIALS");
    // Reads the container afresh on each call, one digit per page in child order: "010" means that
    // the second page is showing.
    auto shownPages = [&] {
        std::string out;
        for (int i = 0; i < container.childCount(); ++i) out += container.GetChild(i)->gameObject().activeSelf() ? '1' : '0';
        return out;
    };
    EXPECT_EQ(shownPages(), "100");
    struct Turn {
        const char* button;
        std::string pages;
        int navigated;
    };
    // Starting from "100", left wraps from page 0 to page 2 and right wraps back to 0; the next
    // three turns go through 1 and 2 and round to 0 again. The navigate event carries the index of
    // the new page, counted from 0.
    for (const Turn& s : {Turn{"Button_Left", "001", 2}, Turn{"Button_Right", "100", 0}, Turn{"Button_Right", "010", 1},
                          Turn{"Button_Right", "001", 2}, Turn{"Button_Right", "100", 0}}) {
        SCOPED_TRACE(s.pages);
        ClearRaises();
        Press(s.button);
        EXPECT_EQ(shownPages(), s.pages);
        // Has to be an ASSERT: the next line uses the event's position as an index into the
        // raises, which needs the event to be there.
        ASSERT_EQ(CountOf("TutorialEvent.TUT_NAVIGATE"), 1);
        EXPECT_EQ(raises()[static_cast<std::size_t>(IndexOf("TutorialEvent.TUT_NAVIGATE"))].args[0], s.navigated);
    }
    // The loop ended on page 0, so one more turn shows page 1. Closing on a page other than the
    // first tells a remembered page from a reset one.
    Press("Button_Right");
    Press("Button_Return");
    EXPECT_FALSE(Shown("Help_Menu"));
    MenuEvent::MENU_HELP.Raise();
    EXPECT_EQ(shownPages(), "010") << "reopened on the page it was closed on";

    // A page the book does not have leaves the page shown.
    TutorialEvent::TUT_NAVIGATE.Raise(7);
    // The valid indices are 0 to 2, so 7 lies above the range and -1 below it.
    TutorialEvent::TUT_NAVIGATE.Raise(-1);
    EXPECT_EQ(shownPages(), "010");
    EXPECT_TRUE(Logged("HelpMenuController:OnNavigate NO PAGE 7"));
}

// The link buttons hand their address to the platform layer, which only logs it in a headless run.
void ExpectLinks(const std::vector<std::pair<const char*, std::string>>& links,
                 const std::function<void(const std::string&)>& press) {
    // The log is cleared for each link, so a matching entry must come from this press and not from
    // an earlier one. The press is passed in because this free function cannot reach the fixture's
    // protected Press.
    for (const auto& [button, url] : links) {
        SCOPED_TRACE(button);
        engine::Debug::ClearEntries();
        press(button);
        EXPECT_TRUE(engine::Debug::Contains("Platform:OpenURL " + url + " (headless, not opened)"));
    }
}

TEST_F(MenusTest, OnADesktopTheCreditsLinksLeadToTheDesktopStoreWhichHasNoButtonOfItsOwn) {
    MenuEvent::MENU_CREDITS.Raise();
    EXPECT_TRUE(Errors().empty()) << Errors().front();
    EXPECT_EQ(Object("Button_Steam"), nullptr) << "a desktop player is in the desktop store already";
    ExpectLinks({{"Button_Rate", PublicStrings::GAME_STEAM},
                 {"Button_More_Games", PublicStrings::STORE_STEAM},
                 {"Button_Homepage", PublicStrings::HOMEPAGE}},
                [this](const std::string& b) { Press(b); });
    EXPECT_TRUE(Shown("Credits_Menu")) << "a link leaves the screen as it is";
}

class MobileMenusTest : public MenusTest {
protected:
    void SetUp() override {
        // Set before the base SetUp, because that call loads the scene and starts the controllers,
        // which must already find the mobile switch on.
        Extension::PlatformExtension::testMobile = true;
        MenusTest::SetUp();
    }
    void TearDown() override {
        // The switch is static and would otherwise make the tests that run afterwards mobile too.
        Extension::PlatformExtension::ResetSwitches();
        MenusTest::TearDown();
    }
};

TEST_F(MobileMenusTest, InMobileModeTheCreditsOfferTheDesktopStore) {
    MenuEvent::MENU_CREDITS.Raise();
    ASSERT_NE(Object("Button_Steam"), nullptr);
    // The button leads to the same address that Button_Rate opens on a desktop.
    ExpectLinks({{"Button_Steam", PublicStrings::GAME_STEAM}}, [this](const std::string& b) { Press(b); });
}

// Page lists as the scene might hold them by mistake.
class BrokenHelpBookTest : public MenusTest {
protected:
    // Left empty so that each test calls Load itself with its own page list; nothing in the
    // fixture may be used before that call.
    void SetUp() override {}
    // Goes through Screen and child 0, so the pages can be reached while the help menu is still
    // hidden.
    engine::Transform& Pages() { return Screen("Help_Menu")->transform().GetChild(0)->transform(); }
};

TEST_F(BrokenHelpBookTest, AnUnknownPageIsLeftOutAndAStartPageBeyondTheBookWrapsToTheFirst) {
    // The unknown name is dropped, which leaves two pages. Start index 5 then falls back to page
    // 0, not to the remainder 5 % 2 = 1, which would be the second page.
    Load({"HELP_PAGE_01WELCOME", "HELP_PAGE_02CAMERA", "NO_SUCH_PAGE"}, 5);
    EXPECT_TRUE(Logged("HelpMenuController:ReadFields NO PAGE TEMPLATE NO_SUCH_PAGE"));
    ASSERT_EQ(Pages().childCount(), 2);
    EXPECT_TRUE(Pages().GetChild(0)->gameObject().activeSelf());
    EXPECT_FALSE(Pages().GetChild(1)->gameObject().activeSelf());
}

TEST_F(BrokenHelpBookTest, ABookWithoutPagesIsLoggedAndItsArrowsDoNothing) {
    Load({}, 0);
    EXPECT_TRUE(Logged("HelpMenuController:Awake NO HELP PAGES"));
    // With no pages there is no index to turn to, so the presses must leave the screen open and
    // the container empty.
    MenuEvent::MENU_HELP.Raise();
    Press("Button_Left");
    Press("Button_Right");
    EXPECT_TRUE(Shown("Help_Menu"));
    EXPECT_EQ(Pages().childCount(), 0);
}

// The game's own scene: the screens as authored, started as on a later start.
class MenusSceneTest : public vexmoor::test::CoreTestFixture {
protected:
    void SetUp() override {
        // Written before the scene loads, so that the startup code already finds it.
        engine::PlayerPrefs::SetInt("FIRST_START", 0);
        LoadGameScene();
        // The backdrop's map is built behind the loading screen, which takes the clicks meanwhile.
        auto* loading = world().FindObjectOfType<Controller::LoadingScreenController>();
        ASSERT_NE(loading, nullptr);
        // Waits for loading to begin and then for it to end. Waiting for the end alone could
        // succeed at once, before loading had started.
        ASSERT_TRUE(StepUntil([loading] { return loading->isLoading(); }, 120));
        ASSERT_TRUE(StepUntil([loading] { return !loading->isLoading(); }));
    }
    // Clicks the middle of the element as the player would.
    void Click(const std::string& name) {
        engine::GameObject* o = world().Find(name);
        ASSERT_NE(o, nullptr) << name;
        auto* rt = engine::RectTransform::Of(&o->transform());
        ASSERT_NE(rt, nullptr);
        // The click is aimed at a position, so an element in front could take it, unlike
        // MenusTest::Press, which calls the button directly.
        ClickAt(rt->worldRect().center());
    }
};

TEST_F(MenusSceneTest, TheSceneLoadsWithTheMenusAndTheHelpPagesInOrder) {
    EXPECT_TRUE(Errors().empty()) << Errors().front();
    EXPECT_NE(world().Find("Main_Menu"), nullptr);
    EXPECT_EQ(world().Find("MainUI"), nullptr) << "the HUD root waits for a game";
    EXPECT_EQ(world().Find("Button_Multiplayer"), nullptr);
    for (const char* hidden : {"Play_Menu_Singleplayer", "Help_Menu", "Credits_Menu"}) EXPECT_EQ(world().Find(hidden), nullptr);
    MenuEvent::MENU_HELP.Raise();
    engine::Transform& container = world().Find("Container")->transform();
    // The authored book has 24 pages, so the last one is child 23. Checking the first and last
    // names together with the count guards the order at both ends.
    ASSERT_EQ(container.childCount(), 24);
    EXPECT_EQ(container.GetChild(0)->gameObject().name(), "HELP_PAGE_01WELCOME");
    EXPECT_EQ(container.GetChild(23)->gameObject().name(), "HELP_PAGE_24CREDITS");
    EXPECT_TRUE(container.GetChild(0)->gameObject().activeSelf());
    EXPECT_FALSE(container.GetChild(1)->gameObject().activeSelf());
    // One more step with the help menu open, so that errors from opening it or from the next frame
    // are caught as well.
    Step();
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// The menus draw over the popup layer's blocker, which is on behind them, so they take the clicks.
TEST_F(MenusSceneTest, TheCampaignEntryStartsTheCampaignsCurrentMission) {
    GamePlayModel::CAMPAIGNLEVEL = 2;
    // Campaign and mission numbers count from 1, while the campaign's list counts from 0: mission
    // 3 is read below as element [2].
    GamePlayModel::MISSIONLEVEL = 3;
    Click("Button_Singleplayer");
    ASSERT_NE(world().Find("Play_Menu_Singleplayer"), nullptr) << "the click reached the main menu";
    // Clears the events of the first click, so the positions compared below all belong to the
    // campaign button.
    ClearRaises();
    Click("Button_Campaign");
    // The required order is MENU_MISSION, MISSION_SELECTED, MISSION_STARTED, GAME_NEW. Checking
    // that the selection was found first keeps the comparisons from resting on a missing event.
    const int selected = IndexOf("MissionEvent.MISSION_SELECTED");
    ASSERT_GE(selected, 0);
    EXPECT_LT(IndexOf("MenuEvent.MENU_MISSION"), selected);
    EXPECT_LT(selected, IndexOf("MissionEvent.MISSION_STARTED"));
    EXPECT_LT(IndexOf("MissionEvent.MISSION_STARTED"), IndexOf("GameEvent.GAME_NEW"));
    const auto* campaign = Controller::MissionController::Campaign(2);
    ASSERT_NE(campaign, nullptr);
    // Builds the expected model from the same design data the game uses, so the comparison of wave
    // lists holds when the mission's content is edited.
    const auto expected = Extension::ModelExtension::ToModel((*campaign)[2].shared());
    ASSERT_TRUE(GamePlayModel::MISSION && expected);
    EXPECT_EQ(GamePlayModel::MISSION->waveLists, expected->waveLists) << "mission 3 of campaign 2";
    EXPECT_EQ(world().Find("Main_Menu"), nullptr);
    EXPECT_EQ(world().Find("Play_Menu_Singleplayer"), nullptr);
    EXPECT_NE(world().Find("MainUI"), nullptr);
}

}  // namespace
