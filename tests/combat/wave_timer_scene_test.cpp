// The wave timer beside the wave buttons in the real game scene: every text it shows during a
// mission stays on one line, so the warning never spills over the buttons below it.
#include <string>

#include "core/Controller/InitController.h"
#include "core/Model/Basic/ConstructionModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Enum/GamePhaseType.h"
#include "core/Model/Event/GameEvent.h"
#include "core/Model/Event/MissionEvent.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "core/Extension/VexmoorExtension.h"
#include "engine/GameObject.h"
#include "engine/LocalizationManager.h"
#include "engine/Localize.h"
#include "engine/RectTransform.h"
#include "engine/TextLabel.h"
#include "harness/CoreTestFixture.h"

namespace {

using Model::Basic::ConstructionModel;
using Model::Basic::GamePlayModel;
using Model::Strings::SceneTransforms;
using namespace Model::Event;

class WaveTimerSceneTest : public vexmoor::test::CoreTestFixture {
protected:
    void TearDown() override {
        Controller::InitController::startInstead = {};
        ConstructionModel::Reset();
    }
    engine::GameObject* Timer() const {
        engine::Transform* t = Extension::VexmoorExtension::FindDeepChild(SceneTransforms::MAINUI(), "Text_Timer");
        return t ? &t->gameObject() : nullptr;
    }
    std::string Term() const {
        auto* l = Timer()->GetComponent<engine::Localize>();
        return l ? l->term() : "";
    }
};

TEST_F(WaveTimerSceneTest, TheCountdownTheWarningAndTheEndStayOnOneLine) {
    ASSERT_TRUE(StartFirstMission());
    ASSERT_NE(Timer(), nullptr);
    auto* label = Timer()->GetComponent<engine::TextLabel>();
    ASSERT_NE(label, nullptr);

    auto oneLine = [&](const char* what) {
        ASSERT_FALSE(label->text().empty()) << what;
        EXPECT_EQ(label->layout().lineWidths.size(), 1u) << what << ": \"" << label->text() << "\" wraps";
    };
    // The mission's popup holds the game; the player closes it.
    GameEvent::UNPAUSE.Raise();
    StepSeconds(2.f);
    oneLine("the countdown");

    GamePlayModel::GAMEPHASE = Model::Enum::GamePhaseType::WAVE;
    ASSERT_TRUE(StepUntil([&] { return Term() == "waves/incoming"; }, 2 * 60)) << Term();
    Step();
    EXPECT_EQ(label->text(), engine::LocalizationManager::GetTerm("waves/incoming"));
    oneLine("the wave warning");

    // What the timer says once the waves are over.
    Timer()->GetComponent<engine::Localize>()->SetTerm("missions/complete");
    oneLine("the end of the waves");
}

}  // namespace
