/*
 * Drives the popups through the calls the game itself uses and checks what the player would see
 * and which answer comes back. Most tests open a popup through an extension function, press a
 * button or call an action, and then step the world, because hiding, showing and removal take
 * effect only at the end of an update. Where a test looks before and after a step, that difference
 * is the point. The fixture supplies the popup container, the blocker and the layout whose bottom
 * padding some popups change.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Extension/GameExtension.h"
#include "core/Model/Event/ConstructionEvent.h"
#include "core/Model/Event/PopupEvent.h"
#include "core/Model/Library/Library.h"
#include "core/Model/Library/TemplateId.h"
#include "engine/Color32.h"
#include "engine/Localize.h"
#include "engine/PointerEventData.h"
#include "engine/TextLabel.h"
#include "engine/Time.h"
#include "tests/ui/PopupFixture.h"
#include "ui/View/ConstructionMessagePopupView.h"
#include "ui/View/DecisionPopupView.h"
#include "ui/View/MainDisplayPopupView.h"
#include "ui/View/MessagePopupView.h"
#include "ui/View/PlacementDecisionPopupView.h"
#include "ui/View/UIObjectView.h"

namespace {

using Extension::GameExtension;
using Extension::UIExtension;
using namespace Model::Event;
using View::UI::MessagePopupView;

// Writes down what the base hands on: C click, D double click, H hover, U unhover.
class RecordingView : public View::UI::UIObjectView {
public:
    // One letter per call in order of arrival, so a single comparison checks both the number and
    // the sequence.
    std::string seen;
    int terminations = 0;

protected:
    void OnClick() override { seen += 'C'; }
    void OnDoubleClick() override { seen += 'D'; }
    void OnHover() override { seen += 'H'; }
    void OnUnhover() override { seen += 'U'; }
    // Counts and then hands on to the base, so the view is still taken down as usual.
    engine::Routine Terminate() override {
        ++terminations;
        return UIObjectView::Terminate();
    }
};

class PopupTest : public vexmoor::test::PopupFixture {
protected:
    // A yes/no question with fixed texts. Tests pass only the answers they care about; an empty
    // function stands for an answer nobody listens to.
    MessagePopupView* Message(std::function<void()> pos = {}, std::function<void()> neg = {}, bool noNeg = false) {
        return UIExtension::MessagePopup("main_menu/quit", "main_menu/quit_message", {}, {}, std::move(pos),
                                         std::move(neg), "generic/yes", "generic/no", noNeg);
    }
};

// The third of three quick clicks counts as a single one again: at 0, 0.1 and 0.2 s the view
// reports click, double click, click. A gap of 0.6 s gives two single clicks.
TEST_F(PopupTest, ClicksWithinHalfASecondOfGameTimeMakeADoubleClick) {
    struct Case {
        std::vector<float> clicks;  // seconds after the first
        bool paused;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {{0.f}, false, "C"},
        {{0.f, 0.3f}, false, "CD"},
        {{0.f, 0.6f}, false, "CC"},
        {{0.f, 0.1f, 0.2f}, false, "CDC"},
        // The first window still ends at 0.5 s and takes the third click's count with it.
        {{0.f, 0.1f, 0.2f, 0.55f}, false, "CDCC"},
        // Paused, the window never runs out.
        {{0.f, 30.f}, true, "CD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // Stops game time but not real time. The clicks are spaced by real time, so 30 s can pass
        // while the double-click window stays open.
        engine::Time::timeScale = c.paused ? 0.f : 1.f;
        auto* view = CreateWith<RecordingView>("View");
        const double start = world().realTime();
        engine::PointerEventData data;
        // Steps until the real time of the click is reached. The small tolerance keeps a rounding
        // error in the summed time from costing an extra step.
        for (float at : c.clicks) {
            while (world().realTime() - start < at - 1e-4) Step();
            view->OnPointerClick(data);
        }
        EXPECT_EQ(view->seen, c.expected);
        world().Destroy(&view->gameObject());
        Step();
    }
}

TEST_F(PopupTest, AViewPassesOnHoverAndIsRemovedOnce) {
    auto* view = CreateWith<RecordingView>("View");
    // The reference turns false once the object is destroyed, so it can be tested after the raw
    // pointer has become useless.
    engine::Ref<engine::GameObject> object(&view->gameObject());
    engine::PointerEventData data;
    view->OnPointerEnter(data);
    view->OnPointerExit(data);
    EXPECT_EQ(view->seen, "HU");
    // The second call must find the view already flagged and do nothing; otherwise Terminate would
    // run twice. The object itself still exists until the step below.
    view->Remove();
    view->Remove();
    EXPECT_TRUE(view->flaggedDead);
    EXPECT_EQ(view->terminations, 1);
    Step();
    EXPECT_FALSE(object);
}

// A given term replaces the template's text and its parameters fill the placeholders in order, so
// "Radar" and "500" become "Build Radar for 500?". An empty term leaves what the template says.
TEST_F(PopupTest, AMessagePopupShowsItsTermsAndParametersAndKeepsTheTemplatesWhereNoneIsGiven) {
    struct Case {
        std::string headline, message;
        std::vector<std::string> headlineParams, messageParams;
        std::string pos, neg;
        std::string headerText, messageText, posText, negText;
    };
    const std::vector<Case> cases = {
        {"main_menu/quit", "construction/confirm_construction", {}, {"Radar", "500"}, "generic/yes", "generic/okay",
         "Quit", "Build Radar for 500?", "Yes", "OK"},
        // The template says "..." in both texts, "OK" and "No" on its buttons.
        {"", "", {}, {}, "", "", "...", "...", "OK", "No"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.headerText);
        MessagePopupView* popup = UIExtension::MessagePopup(c.headline, c.message, c.headlineParams, c.messageParams,
                                                            {}, {}, c.pos, c.neg, false);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->objectType, Model::Enum::ObjectType::POPUP);
        EXPECT_EQ(popup->headerText()->text(), c.headerText);
        EXPECT_EQ(popup->messageText()->text(), c.messageText);
        EXPECT_EQ(popup->posButtonText()->text(), c.posText);
        EXPECT_EQ(popup->negButtonText()->text(), c.negText);
        EXPECT_TRUE(popup->negButton()->gameObject().activeSelf());
        // Closes this case's popup and lets it disappear before the next one opens.
        popup->Remove();
        Step(2);
    }
}

// The close button stands for the negative answer as long as there is a negative button, and for
// the positive one when there is none.
TEST_F(PopupTest, EachButtonGivesItsAnswerOnceAndClosesThePopup) {
    enum Which { Pos, Neg, Close };
    struct Case {
        bool noNegButton;
        Which pressed;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {false, Pos, "pos"}, {false, Neg, "neg"}, {false, Close, "neg"},
        // A notice with one answer: its close button is that answer.
        {true, Close, "pos"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pressed) + (c.noNegButton ? " without negative" : ""));
        engine::Debug::ClearEntries();
        std::string answers;
        // The answers are captured by reference. That holds because the popup is gone again before
        // the string leaves scope at the end of the case.
        MessagePopupView* popup = Message([&] { answers += "pos"; }, [&] { answers += "neg"; }, c.noNegButton);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->negButton()->gameObject().activeSelf(), !c.noNegButton);
        engine::Button* button = c.pressed == Pos ? popup->posButton() : c.pressed == Neg ? popup->negButton() : popup->closeButton();
        Press(button);
        // The popup is still there until the end of the update; a second answer is not taken.
        popup->PosAction();
        // Both answers are tried after the press, so a popup that took a second one would leave
        // "pospos" or "posneg" in the string.
        popup->NegAction();
        EXPECT_EQ(answers, c.expected);
        // The negative action logs when it is taken. One entry after a press and a further
        // NegAction() shows that the refused call stops before logging.
        EXPECT_EQ(LogCount("MessagePopupView::NegAction "), c.expected == "neg" ? 1 : 0);
        Step();
        EXPECT_EQ(Popups(), 0);
    }
}

// Visibility is settled at the end of a frame, not when a popup opens or closes, so each check on
// which popups are active follows a step.
TEST_F(PopupTest, ANewerPopupHidesTheOldestAndClosingItShowsThePopupBefore) {
    MessagePopupView* first = Message();
    Step();
    EXPECT_TRUE(first->gameObject().activeSelf());
    EXPECT_TRUE(BlockerOn());

    MessagePopupView* second = Message();
    EXPECT_TRUE(first->gameObject().activeSelf()) << "hidden only at the end of the frame";
    Step();
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_TRUE(second->gameObject().activeSelf());

    // With three, only the oldest stays hidden.
    MessagePopupView* third = Message();
    Step();
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_TRUE(second->gameObject().activeSelf());
    EXPECT_TRUE(third->gameObject().activeSelf());

    // The popups close from newest to oldest with a step between, so each removal is complete
    // before the next answer.
    third->NegAction();
    Step();
    second->NegAction();
    // Checked before the step: the blocker goes off with the answer itself, while the answered
    // popup's object is still there.
    EXPECT_FALSE(BlockerOn());
    Step();
    ASSERT_EQ(Popups(), 1);
    // The survivor is the very object opened first, not a new copy.
    EXPECT_EQ(PopupAt(0), &first->gameObject());
    EXPECT_TRUE(first->gameObject().activeSelf());
    EXPECT_FALSE(BlockerOn());
}

// The second popup opens while the first is still closing. The first one's removal must neither
// hide the newcomer nor switch off the blocker it needs.
TEST_F(PopupTest, APopupOpenedFromAnotherPopupsAnswerEndsUpShownWithTheBlocker) {
    MessagePopupView* next = nullptr;
    MessagePopupView* first = Message([&] { next = Message(); });
    Step();
    Press(first->posButton());
    ASSERT_NE(next, nullptr);
    Step();
    ASSERT_EQ(Popups(), 1);
    EXPECT_EQ(PopupAt(0), &next->gameObject());
    EXPECT_TRUE(next->gameObject().activeSelf());
    EXPECT_TRUE(BlockerOn());
    // One more frame shows that the state is settled and that no late clean-up of the first popup
    // undoes it.
    Step();
    EXPECT_TRUE(next->gameObject().activeSelf());
    EXPECT_TRUE(BlockerOn());
}

// An open decision popup takes 700 off the bottom padding. The replacement must neither take it
// off twice, which would give base - 1400, nor let the departing popup put the 700 back while the
// second is open.
TEST_F(PopupTest, ASecondDecisionPopupReplacesTheFirstAndThePaddingFollowsTheOneOpen) {
    EXPECT_EQ(layout->padding.bottom, kBasePadding);
    std::string answers;
    auto* first = UIExtension::DecisionPopup([&] { answers += "pos1"; }, [&] { answers += "neg1"; });
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(layout->padding.bottom, kBasePadding - 700);
    Step();
    // A decision popup leaves the rest of the screen usable.
    EXPECT_FALSE(BlockerOn());

    auto* second = UIExtension::DecisionPopup([&] { answers += "pos2"; }, [&] { answers += "neg2"; });
    Step();
    EXPECT_EQ(Popups(), 1);
    EXPECT_EQ(PopupAt(0), &second->gameObject());
    EXPECT_EQ(second->gameObject().name(), "Popup_Current");
    EXPECT_EQ(layout->padding.bottom, kBasePadding - 700);
    // Being replaced is not an answer: neither callback of the first popup runs.
    EXPECT_EQ(answers, "");
    EXPECT_EQ(CountOf("PopupEvent.POPUP_INVISIBLE"), 0) << "the replaced popup tells nobody";

    Press(second->negButton());
    Step();
    EXPECT_EQ(answers, "neg2");
    EXPECT_EQ(Popups(), 0);
    EXPECT_EQ(layout->padding.bottom, kBasePadding);
}

// The callbacks only count, so the test can tell a cancellation that comes once from one that
// repeats.
TEST_F(PopupTest, APlacementPopupWaitsForAFreeCellAndIsCancelledByAPopupButNotByAMenu) {
    int accepted = 0, cancelled = 0;
    GameExtension::PlacementDecisionPopup([&] { ++accepted; }, [&] { ++cancelled; });
    ASSERT_EQ(Popups(), 1);
    auto* placement = PopupAt(0)->GetComponent<View::UI::PlacementDecisionPopupView>();
    ASSERT_NE(placement, nullptr);
    // Accepting is locked until a free cell has been reported.
    EXPECT_FALSE(placement->posButton()->interactable);
    ConstructionEvent::PLACEMENT_POSSIBLE.Raise(true);
    EXPECT_TRUE(placement->posButton()->interactable);
    Step();
    EXPECT_EQ(cancelled, 0) << "its own arrival cancels nothing";

    PopupEvent::POPUP_VISIBLE.Raise(true);  // a menu is shown
    Step();
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(Popups(), 1);

    // Opening a message is what cancels the placement. The first step delivers the cancellation,
    // and after the second only the message is left.
    MessagePopupView* message = Message();
    Step();
    EXPECT_EQ(cancelled, 1);
    Step();
    ASSERT_EQ(Popups(), 1);
    EXPECT_EQ(PopupAt(0), &message->gameObject());
    EXPECT_TRUE(message->gameObject().activeSelf());
    // The cancelled popup has given back the padding it took.
    EXPECT_EQ(layout->padding.bottom, kBasePadding);
    EXPECT_EQ(accepted, 0);
}

// The callbacks receive the id handed in when the popup was opened, so one handler can serve many
// items. The empty button terms keep the template's "OK".
TEST_F(PopupTest, AConfirmationAnswersWithTheItemsId) {
    struct Case {
        bool positive;
        std::string expected;
    };
    for (const Case& c : {Case{true, "pos:order-7"}, Case{false, "neg:order-7"}}) {
        SCOPED_TRACE(c.expected);
        engine::Debug::ClearEntries();
        std::string answer;
        GameExtension::ConstructionMessagePopup(
            "main_menu/quit", "construction/confirm_construction", {}, {"Radar", "500"},
            [&](const std::string& id) { answer += "pos:" + id; }, [&](const std::string& id) { answer += "neg:" + id; },
            "order-7", "", "", false);
        ASSERT_EQ(Popups(), 1);
        auto* popup = PopupAt(0)->GetComponent<View::UI::ConstructionMessagePopupView>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->messageText()->text(), "Build Radar for 500?");
        EXPECT_EQ(popup->posButtonText()->text(), "OK");
        // The negative case goes through the close button, which means "no" here because the popup
        // has a negative button.
        Press(c.positive ? popup->posButton() : popup->closeButton());
        EXPECT_EQ(answer, c.expected);
        // This popup answers "no" on its own path and leaves no entry of the plain message popup's
        // action.
        EXPECT_FALSE(Logged("MessagePopupView::NegAction "));
        Step();
        EXPECT_EQ(Popups(), 0);
    }
}

// The popup copies the panel's texts when it is created. Changing the panel's name afterwards must
// leave "Radar" in the popup.
TEST_F(PopupTest, TheSelectionPanelPopupShowsThePanelAsItWasWhenItOpened) {
    engine::GameObject* copy = Model::Library::Library::Instantiate(TemplateId::POPUP_DISPLAY_MAIN);
    ASSERT_NE(copy, nullptr);
    auto* popup = copy->GetComponent<View::UI::MainDisplayPopupView>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(copy->transform().parent(), container);
    auto* panelName = world().Find("Display_Main")->transform().Find("Text_Name")->gameObject().GetComponent<engine::TextLabel>();
    panelName->setText("Changed");
    const struct {
        engine::TextLabel* label;
        std::string text;
    } expected[] = {{popup->nameText(), "Radar"}, {popup->sublineText(), "Sees far"}, {popup->hpText(), "40/100"},
                    {popup->miscText(), "Level 2"}, {popup->costText(), "500"}, {popup->gainText(), "+5"}};
    for (const auto& e : expected) {
        ASSERT_NE(e.label, nullptr);
        EXPECT_EQ(e.label->text(), e.text);
    }
    const engine::Color panelHp = world().Find("Display_Main")->transform().Find("Text_HP")->gameObject().GetComponent<engine::TextLabel>()->color;
    // Guards the next check: if the panel had the template's colour, equal colours would not prove
    // that the popup copied it.
    EXPECT_NE(panelHp, engine::Color(engine::Color32(0xe4, 0xeb, 0xf0, 255))) << "the template's own colour";
    EXPECT_EQ(popup->hpText()->color, panelHp);
    ASSERT_NE(popup->itemImage()->sprite, nullptr);
    Step();
    EXPECT_TRUE(BlockerOn());
    Press(popup->closeButton());
    Step();
    EXPECT_EQ(Popups(), 0);
}

}  // namespace
