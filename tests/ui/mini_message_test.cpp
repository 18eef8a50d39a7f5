/*
 * Checks the lifetime of the short on-screen messages and the choice of loading hints in a small
 * scene of two controllers and their containers. Messages are cast through an event and counted as
 * children of the container, while StepSeconds moves the time on. The hint test scripts the random
 * draws, so each loading event has one expected term.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/Model/Data/LoadingScreenData.h"
#include "core/Model/Data/MiniMessageData.h"
#include "core/Model/Event/LoadingEvent.h"
#include "core/Model/Event/MiniMessageEvent.h"
#include "core/Model/Strings/AnimNames.h"
#include "engine/Animator.h"
#include "engine/Color32.h"
#include "engine/GameObject.h"
#include "engine/Localize.h"
#include "engine/TextLabel.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "harness/CoreTestFixture.h"
#include "ui/View/MiniMessageView.h"

namespace {

using namespace Model::Event;
using Model::Data::MiniMessageData;

constexpr const char* kScene = R"({"objects": [
  {"name": "Game", "components": [{"type": "MiniMessageController"}, {"type": "HintController"}]},
  {"name": "HUD", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
    {"name": "Minimessage_Container", "components": [{"type": "RectTransform", "sizeDelta": [640, 300]},
                                                      {"type": "VerticalLayoutGroup"}]}]},
  {"name": "Loading_Screen", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
    {"name": "Text_Hints", "components": [{"type": "RectTransform"}, {"type": "TextLabel"}, {"type": "Localize"}]}]}
]})";

class MiniMessageTest : public vexmoor::test::CoreTestFixture {
protected:
    void SetUp() override {
        LoadScene(kScene);
        Step();
        container_ = world().Find("Minimessage_Container");
        ASSERT_NE(container_, nullptr);
    }
    // One test pauses the game through the global time scale, which would otherwise stay at 0 if
    // that test stopped early.
    void TearDown() override { engine::Time::timeScale = 1.f; }
    static void Cast(const std::string& text) {
        MiniMessageEvent::MINIMESSAGE_CAST.Raise(std::make_shared<MiniMessageData>(text, engine::Color32(255, 80, 80, 255)));
    }
    int Toasts() const { return container_->transform().childCount(); }
    engine::GameObject* container_ = nullptr;
};

TEST_F(MiniMessageTest, ToastsStackLiveFiveSecondsAndFadeOutInTheirLastSecond) {
    Cast("one");
    Cast("two");
    Cast("three");
    ASSERT_EQ(Toasts(), 3);
    // Messages are appended, so child 0 is the oldest one, "one".
    auto* first = container_->transform().GetChild(0)->gameObject().GetComponent<View::UI::MiniMessageView>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->messageText()->text(), "one");
    EXPECT_EQ(first->messageText()->color, engine::Color(engine::Color32(255, 80, 80, 255)));
    auto* animator = first->GetComponent<engine::Animator>();
    // The checks fall just beside the limits: at 3.9 seconds the fade has not begun, at 4.1 it is
    // running with all three messages present, and at 5.1 they are gone.
    StepSeconds(3.9f);
    EXPECT_NE(animator->GetCurrentStateName(), Model::Strings::AnimNames::MINIMESSAGE);
    StepSeconds(0.2f);
    EXPECT_EQ(animator->GetCurrentStateName(), Model::Strings::AnimNames::MINIMESSAGE);
    EXPECT_EQ(Toasts(), 3);
    StepSeconds(1.f);
    EXPECT_EQ(Toasts(), 0);
}

TEST_F(MiniMessageTest, AToastCastWhilePausedWaitsForTheGameToRun) {
    engine::Time::timeScale = 0.f;
    Cast("paused");
    // Eight seconds would outlast the five-second life, but at scale 0 none of it counts. After
    // resuming, the message is still there at 4.9 seconds and gone at 5.1.
    StepSeconds(8.f);
    EXPECT_EQ(Toasts(), 1);
    engine::Time::timeScale = 1.f;
    StepSeconds(4.9f);
    EXPECT_EQ(Toasts(), 1);
    StepSeconds(0.2f);
    EXPECT_EQ(Toasts(), 0);
}

TEST_F(MiniMessageTest, EveryLoadingSequenceShowsOneDrawnHint) {
    auto* hint = world().Find("Text_Hints")->GetComponent<engine::Localize>();
    // One draw is used per loading event. The results fit 23 hints numbered from 1: 0.999 * 23 =
    // 22.98 gives 23, and 0.3 * 23 = 6.9 gives 7. Another draw in between would shift the terms.
    ScriptRandom({0.f, 0.999f, 0.3f});
    const struct {
        const char* term;
    } expected[] = {{"hints/basic1"}, {"hints/basic23"}, {"hints/basic7"}};
    for (const auto& e : expected) {
        LoadingEvent::INIT.Raise(std::make_shared<Model::Data::LoadingScreenData>(10));
        EXPECT_EQ(hint->term(), e.term);
    }
}

}  // namespace
