/*
 * Presses the back key in different game states and checks which one step a press takes: leave
 * target selection, abort a placement, say no to an open question, return from a menu, or ask to
 * quit. A test builds its state from StartMission, the function hooks in GameExtensionHooks and
 * real popups. It then presses the key and reads the recorded event counts. ClearRaises between
 * setup and press keeps events of the setup out of those counts. Hooks and popups last longer than
 * one press, so a test that runs several situations has to clear them in between.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "building/Controller/SuperWeaponController.h"
#include "core/Extension/GameExtensionHooks.h"
#include "core/Model/Basic/SuperWeaponModel.h"
#include "core/Model/Event/WeaponEvent.h"
#include "core/Model/Data/LoadingScreenData.h"
#include "core/Model/Enum/MissionType.h"
#include "core/Model/Event/LoadingEvent.h"
#include "core/Model/Library/Library.h"
#include "core/Model/Library/TemplateId.h"
#include "engine/CanvasGroup.h"
#include "engine/Input.h"
#include "engine/Localize.h"
#include "engine/TextLabel.h"
#include "tests/ui/PopupFixture.h"
#include "ui/View/MessagePopupView.h"

namespace {

using Extension::GameExtensionHooks;
using Extension::UIExtension;
using Model::Enum::MissionType;
using View::UI::MessagePopupView;

class BackKeyTest : public vexmoor::test::PopupFixture {
protected:
    void Back() { PressKey(engine::KeyCode::Escape); }

    // The counter is captured by pointer and goes up only in the negative callback, so it must
    // outlive the popup. It lets a test tell a press that answered no from one that left the
    // question alone.
    MessagePopupView* Question(int* negatives) {
        return UIExtension::MessagePopup("main_menu/quit", "main_menu/quit_message", {}, {}, {},
                                         [negatives] { ++*negatives; }, "generic/yes", "generic/no", false);
    }
    // A menu screen that the back key sees as shown.
    engine::GameObject* Menu(const std::string& name, std::function<engine::GameObject*()>& hook) {
        // An object of that name already in the scene is reused. The hook captures the bare
        // pointer, so it must not be called once the object is destroyed.
        engine::GameObject* menu = world().Find(name);
        if (!menu) menu = Create(name);
        hook = [menu] { return menu; };
        return menu;
    }
};

TEST_F(BackKeyTest, DoesNothingWhileLoading) {
    StartMission(MissionType::MAIN_MENU);
    // Without the loading event a press in the main menu raises MENU_QUIT, as the first row of the
    // table test below shows. The zero counts here therefore come from the loading state alone.
    Model::Event::LoadingEvent::INIT.Raise(std::make_shared<Model::Data::LoadingScreenData>(10));
    ClearRaises();
    Back();
    EXPECT_EQ(CountOf("MenuEvent.MENU_QUIT"), 0);
    EXPECT_EQ(raises().size(), 0u);
}

TEST_F(BackKeyTest, CancelsAPlacementBeforeAnythingElse) {
    StartMission(MissionType::SURVIVE_ALL_WAVES);
    GameExtensionHooks::inPlacementMode = [] { return true; };
    int negatives = 0;
    Question(&negatives);
    Step();
    ClearRaises();
    Back();
    // With a placement, an open question and a running mission the press has three possible
    // effects: abort, answer no, or pause. Only the first may happen.
    EXPECT_EQ(CountOf("ConstructionEvent.PLACEMENT_ABORTED"), 1);
    EXPECT_EQ(negatives, 0);
    EXPECT_EQ(CountOf("GameEvent.PAUSE"), 0);
}

// Target selection goes before a placement and before any question.
TEST_F(BackKeyTest, LeavesSuperweaponTargetSelectionFirst) {
    StartMission(MissionType::SURVIVE_ALL_WAVES);
    // The controller has to be in place before the event below is raised, because that event is
    // what puts it into target mode. The assertion then makes sure that the press has a mode to
    // leave.
    auto* superweapons = world().Find("Game")->AddComponent<Controller::SuperWeaponController>();
    GameExtensionHooks::inPlacementMode = [] { return true; };
    Model::Event::WeaponEvent::SUPERWEAPON_INIT_TARGETSELECTION.Raise(std::make_shared<Model::Basic::SuperWeaponModel>());
    ASSERT_TRUE(superweapons->inTargetMode);
    ClearRaises();
    Back();
    EXPECT_FALSE(superweapons->inTargetMode);
    EXPECT_FALSE(superweapons->targetIndicator);
    // The placement hook still answers true, so a press that did both steps at once would be
    // counted here.
    EXPECT_EQ(CountOf("ConstructionEvent.PLACEMENT_ABORTED"), 0);
    Back();
    EXPECT_EQ(CountOf("ConstructionEvent.PLACEMENT_ABORTED"), 1) << "the next press cancels the placement";
}

TEST_F(BackKeyTest, InAMissionAsksWhetherToLeaveItAndTakesTheAnswer) {
    StartMission(MissionType::SURVIVE_ALL_WAVES);
    engine::GameObject* settings = world().Find("Settings_Menu");
    Back();
    EXPECT_TRUE(Logged("EscapeDynamicController::OnIngameMenuQuit "));
    EXPECT_EQ(CountOf("GameEvent.PAUSE"), 1);
    EXPECT_FALSE(settings->activeSelf());
    // The menu is hidden through its active flag while its alpha stays at 1, so activating the
    // object again does not also need a fade back in.
    EXPECT_EQ(settings->GetComponent<engine::CanvasGroup>()->alpha, 1.f);
    ASSERT_EQ(Popups(), 1);
    auto* question = PopupAt(0)->GetComponent<MessagePopupView>();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->headerText()->GetComponent<engine::Localize>()->term(), "main_menu/quit");
    EXPECT_EQ(question->messageText()->GetComponent<engine::Localize>()->term(), "main_menu/quit_ingame");
    EXPECT_EQ(question->posButtonText()->GetComponent<engine::Localize>()->term(), "generic/yes");
    EXPECT_EQ(question->negButtonText()->GetComponent<engine::Localize>()->term(), "generic/no");
    EXPECT_TRUE(question->negButton()->gameObject().activeSelf());

    // Pressed again, the key says no: the game goes on and no second question comes.
    Back();
    // The counts are not cleared between the presses, so a second question would have raised PAUSE
    // to 2.
    EXPECT_EQ(CountOf("GameEvent.UNPAUSE"), 1);
    EXPECT_EQ(CountOf("GameEvent.PAUSE"), 1);
    Step();
    EXPECT_EQ(Popups(), 0);

    // A third press asks again, which shows that answering no leaves the key usable. This time yes
    // is pressed and the main menu is requested once.
    Back();
    ASSERT_EQ(Popups(), 1);
    Press(PopupAt(0)->GetComponent<MessagePopupView>()->posButton());
    EXPECT_EQ(CountOf("MenuEvent.MENU_MAIN"), 1);
}

// Events in raised must come exactly once and those in notRaised not at all; an event in neither
// list is not checked. For the question over the settings in a mission, the press says no, so
// negatives becomes 1, RETURN_TO_GAME comes once and PAUSE stays at 0.
TEST_F(BackKeyTest, TakesOneStepForEachSituation) {
    enum class Shown { None, Settings, Credits, Singleplayer };
    enum class Open { Nothing, Message, SelectionPanel };
    struct Case {
        const char* name;
        MissionType mission;
        Shown menu;
        Open popup;
        std::vector<std::string> raised;
        std::vector<std::string> notRaised;
        bool answered;  // the open message popup gave its negative answer
    };
    const std::string quit = "MenuEvent.MENU_QUIT", main = "MenuEvent.MENU_MAIN", pause = "GameEvent.PAUSE",
                      back = "GameEvent.RETURN_TO_GAME";
    const std::vector<Case> cases = {
        {"main menu", MissionType::MAIN_MENU, Shown::None, Open::Nothing, {quit}, {}, false},
        {"quit question open", MissionType::MAIN_MENU, Shown::None, Open::Message, {}, {quit}, true},
        {"settings from the main menu", MissionType::MAIN_MENU, Shown::Settings, Open::Nothing, {main}, {quit}, false},
        {"credits", MissionType::MAIN_MENU, Shown::Credits, Open::Nothing, {main}, {quit}, false},
        {"single-player menu", MissionType::MAIN_MENU, Shown::Singleplayer, Open::Nothing, {main}, {quit}, false},
        {"mission", MissionType::SURVIVE_ALL_WAVES, Shown::None, Open::Nothing, {pause}, {}, false},
        {"question in a mission", MissionType::SURVIVE_ALL_WAVES, Shown::None, Open::Message, {}, {pause}, true},
        {"selection panel in a mission", MissionType::SURVIVE_ALL_WAVES, Shown::None, Open::SelectionPanel, {},
         {pause, quit, main}, false},
        // The quit question takes the place of the settings menu.
        {"settings in a mission", MissionType::SURVIVE_ALL_WAVES, Shown::Settings, Open::Nothing, {pause}, {back}, false},
        {"question over the settings in a mission", MissionType::SURVIVE_ALL_WAVES, Shown::Settings, Open::Message,
         {back}, {pause}, true},
    };
    engine::GameObject* settings = world().Find("Settings_Menu");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartMission(c.mission);
        // The same settings object serves the whole table, and a mission case can leave it
        // switched off, so it is switched on again for each case.
        settings->SetActive(true);
        if (c.menu == Shown::Settings) Menu("Settings_Menu", GameExtensionHooks::settingsMenu);
        if (c.menu == Shown::Credits) Menu("Credits_Menu", GameExtensionHooks::creditsMenu);
        if (c.menu == Shown::Singleplayer) Menu("Play_Menu_Singleplayer", GameExtensionHooks::singleplayerMenu);
        int negatives = 0;
        if (c.popup == Open::Message) Question(&negatives);
        if (c.popup == Open::SelectionPanel) Model::Library::Library::Instantiate(TemplateId::POPUP_DISPLAY_MAIN);
        Step();
        const int popupsBefore = Popups();
        ClearRaises();
        Back();
        for (const auto& e : c.raised) EXPECT_EQ(CountOf(e), 1) << e;
        for (const auto& e : c.notRaised) EXPECT_EQ(CountOf(e), 0) << e;
        EXPECT_EQ(negatives, c.answered ? 1 : 0);
        // The selection panel is no question to answer, so the press must leave it open and the
        // popup count unchanged.
        if (c.popup == Open::SelectionPanel) {
            EXPECT_EQ(Popups(), popupsBefore);
        }
        // The next case starts with no popup and no menu.
        for (int i = 0; i < Popups(); ++i) world().Destroy(PopupAt(i));
        // Called by hand to reset the fixture between cases, and called once more by the test
        // framework after the last one, so TearDown has to stand repeated calls. The two steps
        // give the destroyed popups time to go before the next mission starts.
        TearDown();
        Step(2);
    }
}

}  // namespace
