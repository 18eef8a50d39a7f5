/*
 * Checks how the mission controller maps campaign and level numbers to a mission, and how a win
 * moves those numbers on. Tests set the two levels in GamePlayModel, raise MISSION_SELECTED so
 * that MISSION is filled, then raise MISSION_COMPLETE with it and read the levels back. The
 * expected values rest on the lengths of the campaigns in the design data, except where a test
 * writes its own lists.
 */
#include "combat/Controller/MissionController.h"
#include "harness/CoreTestFixture.h"
#include "harness/DesignFixture.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Event/MissionEvent.h"
#include "engine/Time.h"

namespace {

using Model::Basic::GamePlayModel;
using Model::Enum::MissionType;
using namespace Model::Event;

class MissionControllerTest : public vexmoor::test::CoreTestFixture {
protected:
    void SetUp() override {
        LoadControllers({"GameController", "MissionController"});
        Step();
    }
};

TEST_F(MissionControllerTest, TheSelectedMissionIsTheEntryOfTheCurrentLevels) {
    struct Case {
        int campaign, mission;
        MissionType type;
    };
    // The campaigns of the design data: campaign 1 opens with the tutorial.
    for (const Case& c : {Case{1, 1, MissionType::TUTORIAL}, Case{1, 2, MissionType::SURVIVE_ALL_WAVES},
                          Case{2, 1, MissionType::SURVIVE_TIME}, Case{3, 1, MissionType::HARVEST_ALL_EXOGAS}}) {
        GamePlayModel::CAMPAIGNLEVEL = c.campaign;
        GamePlayModel::MISSIONLEVEL = c.mission;
        MissionEvent::MISSION_SELECTED.Raise();
        ASSERT_TRUE(GamePlayModel::MISSION);
        EXPECT_EQ(GamePlayModel::MISSION->missionType, c.type) << c.campaign << "/" << c.mission;
    }
    GamePlayModel::MISSIONLEVEL = 11;  // campaign 3 has ten
    // Earlier selections raised events of their own; clearing them makes the count below speak for
    // the bad level alone.
    ClearRaises();
    MissionEvent::MISSION_SELECTED.Raise();
    EXPECT_EQ(CountOf("MissionEvent.MISSION_STARTED"), 0) << "a level outside the campaign starts nothing";
    EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(MissionControllerTest, AWonMissionAdvancesTheLevelsAndSaves) {
    struct Case {
        int campaign, mission;
        int nextCampaign, nextMission;
        bool saved;
    };
    // One row for each way on: 1/3 steps to the next mission, 1/11 and 2/10 are the last of their
    // campaigns and open the next at mission 1. After 5/10 no campaign follows, so the levels
    // return to 1/1 and nothing is saved.
    for (const Case& c : {Case{1, 3, 1, 4, true}, Case{1, 11, 2, 1, true}, Case{2, 10, 3, 1, true}, Case{5, 10, 1, 1, false}}) {
        GamePlayModel::CAMPAIGNLEVEL = c.campaign;
        GamePlayModel::MISSIONLEVEL = c.mission;
        MissionEvent::MISSION_SELECTED.Raise();
        ClearRaises();
        MissionEvent::MISSION_COMPLETE.Raise(GamePlayModel::MISSION);
        EXPECT_EQ(GamePlayModel::CAMPAIGNLEVEL, c.nextCampaign);
        EXPECT_EQ(GamePlayModel::MISSIONLEVEL, c.nextMission);
        EXPECT_EQ(CountOf("SavegameEvent.SAVE_GAME"), c.saved ? 1 : 0);
        // MISSION stays non-null after a win but turns into a mission of type NONE, and the game
        // stands still at time scale 0.
        EXPECT_EQ(GamePlayModel::MISSION->missionType, MissionType::NONE);
        EXPECT_EQ(engine::Time::timeScale, 0.f);
    }
}

}  // namespace

// The running campaign is kept by its number: a reload of the design data replaces the lists,
// and the end of the mission counts the campaign as it is now.
TEST_F(MissionControllerTest, AWinAfterADesignDataReloadCountsTheReloadedCampaign) {
    // Mission 3 is in the middle of this campaign when selected, so a controller that kept the old
    // list would go on to 2/4.
    GamePlayModel::CAMPAIGNLEVEL = 2;
    GamePlayModel::MISSIONLEVEL = 3;
    MissionEvent::MISSION_SELECTED.Raise();
    ASSERT_EQ(GamePlayModel::MISSION->missionType, MissionType::SAVE_THE_WRECK);

    vexmoor::test::DesignFiles files;  // forgets the loaded lists
    files.Write("C2MISSION01_SURVIVETIME", {{"class", "MissionSO"}, {"missionType", "SURVIVE_TIME"}});
    // The new list has three entries, which makes the running mission 3 the last one. The win must
    // therefore lead to 3/1.
    files.Write("CAMPAIGN02", {{"class", "MissionList"},
                               {"missions", {"C2MISSION01_SURVIVETIME", "C2MISSION01_SURVIVETIME", "C2MISSION01_SURVIVETIME"}}});
    MissionEvent::MISSION_COMPLETE.Raise(GamePlayModel::MISSION);
    EXPECT_EQ(GamePlayModel::CAMPAIGNLEVEL, 3) << "the reloaded campaign has three missions";
    EXPECT_EQ(GamePlayModel::MISSIONLEVEL, 1);
}
