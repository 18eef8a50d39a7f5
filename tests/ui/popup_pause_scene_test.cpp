// Pausing popups in the real game scene: while any popup that opened over the paused game is
// still open, the game stays paused, whichever of them the player answers first.
#include <vector>

#include "core/Controller/InitController.h"
#include "core/Extension/GameExtensionHooks.h"
#include "core/Model/Basic/ConstructionModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Enum/GamePhaseType.h"
#include "core/Model/Event/GameEvent.h"
#include "core/Model/Event/TutorialEvent.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "harness/CoreTestFixture.h"
#include "ui/View/MessagePopupView.h"

namespace {

using Model::Basic::ConstructionModel;
using Model::Basic::GamePlayModel;
using Model::Strings::SceneTransforms;
using View::UI::MessagePopupView;
using namespace Model::Event;

class PopupPauseSceneTest : public vexmoor::test::CoreTestFixture {
protected:
    void TearDown() override {
        Controller::InitController::startInstead = {};
        ConstructionModel::Reset();
    }

    // The open message popups, oldest first.
    static std::vector<engine::Ref<MessagePopupView>> Open() {
        std::vector<engine::Ref<MessagePopupView>> out;
        for (engine::Transform* child : SceneTransforms::POPUPCONTAINER()->children())
            if (auto* p = child->gameObject().GetComponent<MessagePopupView>(); p && !p->flaggedDead) out.emplace_back(p);
        return out;
    }

    // Whether the build-up countdown moves over a few seconds.
    bool CountdownRuns() {
        const int before = GamePlayModel::WAVE_COUNTDOWN_CUR;
        StepSeconds(2.5f);
        return GamePlayModel::WAVE_COUNTDOWN_CUR != before;
    }

    // The mission's information popup has paused the game; the features hint opens over it.
    void TwoPausingPopups() {
        ASSERT_TRUE(StartFirstMission());
        ASSERT_TRUE(StepUntil([] { return engine::Time::timeScale == 0.f; }, 10 * 60)) << "the mission popup never paused";
        ASSERT_EQ(GamePlayModel::GAMEPHASE, Model::Enum::GamePhaseType::BUILDUP);
        TutorialEvent::TUT_FEATURES.Raise();
        Step(2);
        ASSERT_EQ(Open().size(), 2u);
    }
};

TEST_F(PopupPauseSceneTest, TheGameRunsOnlyOnceTheLastOfTwoPausingPopupsIsAnswered) {
    for (const bool newestFirst : {false, true}) {
        SCOPED_TRACE(newestFirst ? "the hint answered first" : "the mission popup answered first");
        NewRun();
        TwoPausingPopups();
        auto popups = Open();
        MessagePopupView* first = newestFirst ? popups[1].get() : popups[0].get();
        MessagePopupView* second = newestFirst ? popups[0].get() : popups[1].get();

        first->PosAction();
        Step(2);
        ASSERT_EQ(Open().size(), 1u);
        EXPECT_EQ(engine::Time::timeScale, 0.f);
        EXPECT_FALSE(CountdownRuns()) << "the countdown ran behind an open popup";

        second->PosAction();
        Step(2);
        EXPECT_TRUE(Open().empty());
        EXPECT_EQ(engine::Time::timeScale, 1.f);
        EXPECT_TRUE(CountdownRuns());
    }
}

// The answer of one popup opens a hint and then resumes, as a performed research does when it
// brings the first building feature: the hint keeps the game paused.
TEST_F(PopupPauseSceneTest, AHintOpenedByAnAnswerThatResumesKeepsTheGamePaused) {
    TwoPausingPopups();
    for (const auto& p : Open()) p->PosAction();
    Step(2);
    ASSERT_EQ(engine::Time::timeScale, 1.f);

    GameEvent::PAUSE.Raise();
    Extension::GameExtensionHooks::Message m;
    m.headlineTerm = "missions/mission";
    m.posAction = [] {
        TutorialEvent::TUT_FEATURES.Raise();
        GameEvent::UNPAUSE.Raise();
    };
    m.noNegButton = true;
    ASSERT_TRUE(Extension::GameExtensionHooks::messagePopup);
    Extension::GameExtensionHooks::messagePopup(m);
    Step(2);
    ASSERT_EQ(Open().size(), 1u);
    Open()[0]->PosAction();
    Step(2);
    ASSERT_EQ(Open().size(), 1u) << "the hint";
    EXPECT_EQ(engine::Time::timeScale, 0.f);
    EXPECT_FALSE(CountdownRuns());

    Open()[0]->PosAction();
    Step(2);
    EXPECT_EQ(engine::Time::timeScale, 1.f);
    EXPECT_TRUE(CountdownRuns());
}

}  // namespace
