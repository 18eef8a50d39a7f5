// The loading screen as the scene builds it: the bar per step, the fade and the input block
// timeline, the texts for the main menu and a mission, and the logo turn.
#include <cmath>
#include <memory>
#include <string>

#include "core/Controller/LoadingScreenController.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Data/LoadingScreenData.h"
#include "core/Model/Event/LoadingEvent.h"
#include "core/Model/Strings/AnimNames.h"
#include "engine/Animator.h"
#include "engine/Assets.h"
#include "engine/CanvasGroup.h"
#include "engine/EventSystem.h"
#include "engine/Localize.h"
#include "engine/RectTransform.h"
#include "engine/TextLabel.h"
#include "harness/CoreTestFixture.h"

using Controller::LoadingScreenController;
using Model::Basic::GamePlayModel;
using Model::Basic::MissionModel;
using Model::Data::LoadingScreenData;
using Model::Enum::MissionType;
using Model::Event::LoadingEvent;
using Model::Strings::AnimNames;

namespace {

// Cuts the loading screen out of the real scene file and drives it through LoadingEvent. The
// pointers below are looked up after the scene is loaded and belong to the world, not to the
// fixture.
class LoadingScreenTest : public vexmoor::test::CoreTestFixture {
protected:
    // Only the loading screen of the game's scene, so that no other controller runs.
    void SetUp() override {
        // Core's own stand-in description; the user interface installs the real one when its
        // library loads, and tests/ui covers that.
        LoadingScreenController::missionDescription = {};
        auto doc = engine::Assets::ReadJson("Scenes/default.json");
        nlohmann::json screen;
        for (const auto& o : doc["objects"])
            if (o["name"] == "Loading_Screen") screen = o;
        // A default-constructed json value is null, so it is still null here if no object had the
        // name.
        ASSERT_FALSE(screen.is_null()) << "the scene has no Loading_Screen";
        // The object is wrapped into a scene of its own and loaded under the original scene path.
        LoadScene(nlohmann::json{{"objects", nlohmann::json::array({screen})}}.dump(), "Scenes/default.json");
        ctrl = world().Find("Loading_Screen")->GetComponent<LoadingScreenController>();
        ASSERT_NE(ctrl, nullptr);
        group = world().Find("Loading_Screen")->GetComponent<engine::CanvasGroup>();
        fill = engine::RectTransform::Of(&world().Find("Fill")->transform());
        ASSERT_NE(fill, nullptr);
        // One frame runs before each test body, so the tests begin with a screen that has already
        // been updated once.
        Step();
    }
    void TearDown() override {
        // The hook is static and one test replaces it; left in place it would decide the mission
        // text in later tests.
        LoadingScreenController::missionDescription = {};
        // The time scale is global and the pause test sets it to 0, at which the timed waits of
        // later tests would stand still.
        engine::Time::timeScale = 1.f;
    }

    float FillWidth() const { return fill->rect().width; }
    bool Blocked() const { return group->blocksRaycasts; }
    const engine::TextLabel& Label() { return *world().Find("Text_Mission")->GetComponent<engine::TextLabel>(); }
    // The pointer at the centre of the screen hits the loading screen only while it blocks.
    bool PointerCaught() {
        // The point is the centre of a 1280 by 720 screen. Hitting nothing counts as not caught,
        // just like hitting another object.
        auto* hit = world().Service<engine::EventSystem>().RaycastTop(world(), engine::Vector2(640.f, 360.f));
        return hit && hit->gameObject().name() == "Background";
    }

    LoadingScreenController* ctrl = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::RectTransform* fill = nullptr;
};

TEST_F(LoadingScreenTest, StartsHiddenWithAnEmptyBar) {
    // 640 is the width of the full bar; the widths expected in the other tests are fractions of
    // it.
    EXPECT_FLOAT_EQ(ctrl->fullStepsLength(), 640.f);
    EXPECT_FLOAT_EQ(FillWidth(), 0.f);
    EXPECT_FLOAT_EQ(group->alpha, 0.f);
    EXPECT_FALSE(Blocked());
    EXPECT_FALSE(PointerCaught());
    EXPECT_EQ(Label().text(), "");
    EXPECT_TRUE(Errors().empty());
}

TEST_F(LoadingScreenTest, BarFillsByTheStepsOfTheRecordKeptAtInit) {
    struct Case {
        int steps;
        int current;
        float fraction;
    };
    // With 10 steps one step is 640 / 10 = 64 wide, so step 4 gives 256. Step 13 would give 832
    // and is held at 640; step -2 would be negative and is held at 0.
    const Case cases[] = {{10, 0, 0.f}, {10, 4, 0.4f}, {10, 10, 1.f}, {2, 1, 0.5f},
                          // past the end stays inside the bar
                          {10, 13, 1.f}, {10, -2, 0.f}};
    for (const Case& c : cases) {
        auto data = std::make_shared<LoadingScreenData>(c.steps);
        LoadingEvent::INIT.Raise(data);
        // INIT empties the bar at once, even after a case that left it full.
        EXPECT_FLOAT_EQ(FillWidth(), 0.f);
        // The screen shares the record instead of copying its numbers, so a step set after INIT is
        // seen at the next PROGRESS.
        data->currentStep = c.current;
        // Another record on the way is not read: the bar follows the one of INIT.
        auto other = std::make_shared<LoadingScreenData>(3);
        // This record is complete, 3 of 3; if it were read, the bar would be full in each case.
        other->currentStep = 3;
        LoadingEvent::PROGRESS.Raise(other);
        EXPECT_NEAR(FillWidth(), 640.f * c.fraction, 1e-3f) << c.steps << " steps at " << c.current;
        EXPECT_NEAR(ctrl->oneStepsLength(), 640.f / c.steps, 1e-3f);
        EXPECT_EQ(fill->rect().height, 24.f);
    }
}

TEST_F(LoadingScreenTest, FadesInBlocksAndUnblocksOnePointSevenSecondsAfterComplete) {
    auto data = std::make_shared<LoadingScreenData>(2);
    LoadingEvent::INIT.Raise(data);
    // The block is there as soon as INIT returns, before a frame has run, so no click can slip
    // through ahead of the fade.
    EXPECT_TRUE(ctrl->isLoading());
    EXPECT_TRUE(Blocked());
    EXPECT_EQ(world().Find("Loading_Screen")->GetComponent<engine::Animator>()->GetCurrentStateName(),
              AnimNames::LOADING_FADEIN);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(group->alpha, 1.f);
    EXPECT_TRUE(PointerCaught());

    data->currentStep = 2;
    LoadingEvent::COMPLETE.Raise(data);
    // COMPLETE fills the bar itself; no PROGRESS was raised for the last step.
    EXPECT_FLOAT_EQ(FillWidth(), 640.f);
    auto* animator = world().Find("Loading_Screen")->GetComponent<engine::Animator>();
    // From here the waits add up from COMPLETE and bracket each change: still shown at 0.95 s,
    // fading out at 1.05 s, invisible but blocking at 1.65 s, released at 1.75 s. The changes are
    // due at about 1 s and 1.7 s, so a new duration in the controller needs new brackets here.
    StepSeconds(0.95f);
    EXPECT_EQ(animator->GetCurrentStateName(), AnimNames::LOADING_FADEIN);
    EXPECT_FLOAT_EQ(group->alpha, 1.f);
    StepSeconds(0.1f);
    EXPECT_EQ(animator->GetCurrentStateName(), AnimNames::LOADING_FADEOUT);
    EXPECT_TRUE(Blocked());
    StepSeconds(0.6f);  // 1.65 s: faded out, still blocking
    EXPECT_FLOAT_EQ(group->alpha, 0.f);
    EXPECT_TRUE(Blocked());
    EXPECT_TRUE(ctrl->isLoading());
    StepSeconds(0.1f);
    EXPECT_FALSE(Blocked());
    EXPECT_FALSE(ctrl->isLoading());
    EXPECT_FALSE(PointerCaught());
}

TEST_F(LoadingScreenTest, WaitsAfterCompleteStandStillWhilePaused) {
    auto data = std::make_shared<LoadingScreenData>(1);
    LoadingEvent::INIT.Raise(data);
    data->currentStep = 1;
    LoadingEvent::COMPLETE.Raise(data);
    engine::Time::timeScale = 0.f;
    // Five seconds would be long past the release if the waits ran on real time. They run on
    // scaled time, so nothing has moved.
    StepSeconds(5.f);
    EXPECT_TRUE(Blocked());
    EXPECT_EQ(world().Find("Loading_Screen")->GetComponent<engine::Animator>()->GetCurrentStateName(),
              AnimNames::LOADING_FADEIN);
    engine::Time::timeScale = 1.f;
    // The wait begins to count now: 1.8 s is just beyond the 1.7 s that a release takes after
    // COMPLETE.
    StepSeconds(1.8f);
    EXPECT_FALSE(Blocked());
}

// The navigation meshes start their own loading right after the map's.
TEST_F(LoadingScreenTest, ASecondInitCancelsTheFirstFadeOut) {
    auto map = std::make_shared<LoadingScreenData>(10);
    LoadingEvent::INIT.Raise(map);
    map->currentStep = 10;
    LoadingEvent::COMPLETE.Raise(map);
    // Half a second is inside the first wait, before its fade-out at about 1 s, so that fade-out
    // is still pending when the second INIT comes.
    StepSeconds(0.5f);
    auto nav = std::make_shared<LoadingScreenData>(2);
    LoadingEvent::INIT.Raise(nav);
    EXPECT_FLOAT_EQ(FillWidth(), 0.f);
    auto* animator = world().Find("Loading_Screen")->GetComponent<engine::Animator>();
    // Long enough for both pending steps of the first sequence, fade-out and release, to have
    // happened if they had survived.
    StepSeconds(3.f);
    EXPECT_EQ(animator->GetCurrentStateName(), AnimNames::LOADING_FADEIN);
    EXPECT_FLOAT_EQ(group->alpha, 1.f);
    EXPECT_TRUE(Blocked());
    nav->currentStep = 2;
    LoadingEvent::COMPLETE.Raise(nav);
    // The second COMPLETE starts a full wait of its own; no time of the first one is credited.
    StepSeconds(1.65f);
    EXPECT_TRUE(Blocked());
    StepSeconds(0.1f);
    EXPECT_FALSE(Blocked());
    EXPECT_FLOAT_EQ(group->alpha, 0.f);
}

TEST_F(LoadingScreenTest, NamesTheMainMenuOrTheRunningMission) {
    // With no mission set, the label falls back to the menu header.
    LoadingEvent::INIT.Raise(std::make_shared<LoadingScreenData>(10));
    EXPECT_EQ(Label().text(), "Main Menu");

    auto mission = std::make_shared<MissionModel>();
    mission->missionType = MissionType::SURVIVE_ALL_WAVES;
    mission->wavesLeft = 12;
    GamePlayModel::MISSION = mission;
    // The text is chosen when INIT is raised, so each change to the mission or the hook below is
    // followed by a new INIT.
    LoadingEvent::INIT.Raise(std::make_shared<LoadingScreenData>(10));
    EXPECT_EQ(Label().text(), "Mission: Survive every enemy wave (12 to go).");
    // The description rendered again (a change of language) keeps its prefix on screen.
    world().Find("Text_Mission")->GetComponent<engine::Localize>()->OnLocalize();
    Step();
    EXPECT_EQ(Label().text(), "Mission: Survive every enemy wave (12 to go).");

    // The user interface's description, once it is there, decides the text after the prefix.
    LoadingScreenController::missionDescription = [](engine::Localize& l, const MissionModel& m) {
        l.SetParameters({std::to_string(m.timeToSurvive)}, false);
        l.SetTerm("missions/gainenergy");
    };
    mission->timeToSurvive = 77;
    LoadingEvent::INIT.Raise(std::make_shared<LoadingScreenData>(10));
    EXPECT_EQ(Label().text(), "Mission: Raise your energy to 77.");

    // Back to the menu: the header again, with no parameter of the mission left over.
    mission->missionType = MissionType::MAIN_MENU;
    LoadingEvent::INIT.Raise(std::make_shared<LoadingScreenData>(10));
    EXPECT_EQ(Label().text(), "Main Menu");
    EXPECT_TRUE(world().Find("Text_Mission")->GetComponent<engine::Localize>()->parameters().empty());
}

TEST_F(LoadingScreenTest, LogoTurnsTwoDegreesPerFrameWhileLoading) {
    engine::Transform& logo = world().Find("Logo")->transform();
    // Turning the up vector by an angle t about z gives (-sin t, cos t), so atan2(-x, y) returns
    // t, in degrees after the factor. For -20 degrees up is about (0.342, 0.940), and the result
    // is -20 again.
    auto zAngle = [&] {
        const engine::Vector3 up = logo.rotation() * engine::Vector3::up();
        return std::atan2(-up.x, up.y) * 180.f / 3.14159265f;
    };
    // Without a loading sequence the logo stands still.
    Step(5);
    EXPECT_NEAR(zAngle(), 0.f, 1e-3f);
    auto data = std::make_shared<LoadingScreenData>(1);
    LoadingEvent::INIT.Raise(data);
    // Ten frames of two degrees make 20, negative because the turn is clockwise.
    Step(10);
    EXPECT_NEAR(zAngle(), -20.f, 1e-2f);
    // Per frame, not per second: half the frame time turns it as far.
    Step(10, kFrame / 2);
    EXPECT_NEAR(zAngle(), -40.f, 1e-2f);
    data->currentStep = 1;
    LoadingEvent::COMPLETE.Raise(data);
    // Two seconds are past the release at 1.7 s. The logo went on turning until then, so its final
    // angle is measured and compared with itself instead of being worked out.
    StepSeconds(2.f);
    const float stopped = zAngle();
    Step(10);
    EXPECT_NEAR(zAngle(), stopped, 1e-3f);
}

TEST_F(LoadingScreenTest, BrokenRecordsAreLoggedNotFollowed) {
    // Progress before any start follows its own record rather than reading nothing.
    auto early = std::make_shared<LoadingScreenData>(4);
    early->currentStep = 1;
    LoadingEvent::PROGRESS.Raise(early);
    // One of four steps of 640 is 160.
    EXPECT_NEAR(FillWidth(), 160.f, 1e-3f);
    EXPECT_TRUE(Logged("progress without a start"));

    // A step length cannot be worked out for 0 steps; the bar stays empty and the record is
    // logged.
    LoadingEvent::INIT.Raise(std::make_shared<LoadingScreenData>(0));
    EXPECT_FLOAT_EQ(FillWidth(), 0.f);
    EXPECT_TRUE(Logged("a loading sequence of 0 steps"));

    LoadingEvent::INIT.Raise(nullptr);
    // Even without a record the screen must let go of the input: COMPLETE still starts the wait,
    // and after 2 s the block is gone.
    LoadingEvent::COMPLETE.Raise(nullptr);
    EXPECT_TRUE(Logged("loading started without a progress record"));
    StepSeconds(2.f);
    EXPECT_FALSE(Blocked());
}

class LoadingScreenBareTest : public vexmoor::test::CoreTestFixture {};

TEST_F(LoadingScreenBareTest, AScreenWithoutItsElementsIsReportedAndStillBlocks) {
    // The scene has the controller and its CanvasGroup but no bar, label or animator. Each gap is
    // logged at load, before an event is raised.
    LoadScene(R"({"objects": [{"name": "Loading_Screen", "components": [
      {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": false}, {"type": "LoadingScreenController"}]}]})");
    EXPECT_TRUE(Logged("no UI element named Bar"));
    EXPECT_TRUE(Logged("Text_Mission needs a Localize and a TextLabel"));
    EXPECT_TRUE(Logged("the loading screen has no Animator"));
    auto data = std::make_shared<LoadingScreenData>(3);
    LoadingEvent::INIT.Raise(data);
    Step(3);
    EXPECT_TRUE(world().Find("Loading_Screen")->GetComponent<engine::CanvasGroup>()->blocksRaycasts);
    LoadingEvent::COMPLETE.Raise(data);
    // The block is timed by the controller and not by the fade animation, so it ends on schedule
    // although there is no Animator.
    StepSeconds(1.8f);
    EXPECT_FALSE(world().Find("Loading_Screen")->GetComponent<engine::CanvasGroup>()->blocksRaycasts);
}

}  // namespace
