/*
 * Plays the end of a mission through its events and reads the popup that answers them. A
 * MissionController is added to a fresh scene, the levels are set, the mission is selected, and
 * then its failure or completion is raised. The tests compare the terms on the popup's labels,
 * press one of its buttons and count the events that follow.
 */
#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "combat/Controller/MissionController.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Event/MissionEvent.h"
#include "engine/Localize.h"
#include "engine/TextLabel.h"
#include "ui/View/MessagePopupView.h"

namespace {

using Model::Basic::GamePlayModel;
using namespace Model::Event;

// The end of a campaign mission asks the player what comes next.
class MissionPopupTest : public vexmoor::test::PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        Create("Missions")->AddComponent<Controller::MissionController>();
    }
    // Popups are indexed by age, so the last index is the newest. Null when none is open, hence
    // the assertion before each use.
    View::UI::MessagePopupView* Newest() const {
        return Popups() > 0 ? PopupAt(Popups() - 1)->GetComponent<View::UI::MessagePopupView>() : nullptr;
    }
    // Compares the localization key, not the shown text, so the tests hold in any language. A
    // missing label or Localize gives an empty string.
    static std::string TermOf(engine::TextLabel* label) {
        auto* localize = label ? label->GetComponent<engine::Localize>() : nullptr;
        return localize ? localize->term() : std::string();
    }
};

TEST_F(MissionPopupTest, ALostMissionOffersARetryOfTheSameMissionOrTheMainMenu) {
    GamePlayModel::CAMPAIGNLEVEL = 2;
    GamePlayModel::MISSIONLEVEL = 4;
    MissionEvent::MISSION_SELECTED.Raise();
    MissionEvent::MISSION_FAILED.Raise(GamePlayModel::MISSION);
    auto* popup = Newest();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TermOf(popup->headerText()), "missions/mission");
    EXPECT_EQ(TermOf(popup->messageText()), "missions/failed");
    EXPECT_EQ(TermOf(popup->posButtonText()), "missions/retry_simple");
    EXPECT_EQ(TermOf(popup->negButtonText()), "main_menu/header");
    // From here the counts cover only what the button press raises.
    ClearRaises();
    Press(popup->posButton());
    EXPECT_EQ(CountOf("MenuEvent.MENU_MISSION"), 1);
    EXPECT_EQ(GamePlayModel::CAMPAIGNLEVEL, 2);
    EXPECT_EQ(GamePlayModel::MISSIONLEVEL, 4);
}

TEST_F(MissionPopupTest, WinningTheLastMissionOfTheGameLeadsOnlyToTheMainMenu) {
    GamePlayModel::CAMPAIGNLEVEL = 5;
    GamePlayModel::MISSIONLEVEL = 10;
    MissionEvent::MISSION_SELECTED.Raise();
    MissionEvent::MISSION_COMPLETE.Raise(GamePlayModel::MISSION);
    ASSERT_EQ(Popups(), 1);
    auto* popup = Newest();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TermOf(popup->headerText()), "missions/game_complete/headline");
    // With the negative button hidden, the close button has to carry the single answer.
    EXPECT_FALSE(popup->negButton()->gameObject().activeSelf());
    ClearRaises();
    Press(popup->closeButton());
    EXPECT_EQ(CountOf("MenuEvent.MENU_MAIN"), 1);
    EXPECT_EQ(CountOf("SavegameEvent.SAVE_GAME"), 0);
}

}  // namespace
