// Animator states from controller data: playing, timing, exact end values and broken data.
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/AnimatedProperty.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/ComponentRegistry.h"
#include "engine/DataError.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "harness/Harness.h"

using namespace engine;

namespace {

// Stands in for any component with an opacity (a canvas group, say).
class Fader : public Component, public AnimatedAlpha {
public:
    // Starts at 1, a value no alpha key in kController uses, so a test that reads 0.7 or 0 knows
    // the animator wrote it.
    float alpha = 1.f;
    float GetAnimatedAlpha() const override { return alpha; }
    void SetAnimatedAlpha(float a) override { alpha = a; }
};
// The scene text in ControllerFilesLoadOnceAndBrokenOnesAreReported creates the component under
// this name, so the two strings must stay the same.
VEXMOOR_REGISTER_COMPONENT(Fader, "TestFader");

// Fade values whose linear blend is not exact in float, so only the end key gives 0 exactly.
constexpr const char* kController = R"({
  "name": "LoadingScreen",
  "defaultState": "Idle",
  "states": [
    {"name": "Idle", "tracks": [{"property": "alpha", "keys": [{"time": 0, "value": 0.7}]}]},
    {"name": "FadeOut", "tracks": [
      {"property": "alpha", "keys": [{"time": 0, "value": 0.7}, {"time": 0.1, "value": 0.3}, {"time": 0.35, "value": 0}]}]},
    {"name": "Spin", "loop": true, "tracks": [
      {"property": "rotation", "target": "Logo", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 360}]}]},
    {"name": "Pop", "length": 0.5, "tracks": [
      {"property": "scale", "target": "Logo", "keys": [{"time": 0, "value": 0.5}, {"time": 0.2, "value": [1.25, 1.5, 1]}]},
      {"property": "position", "target": "Logo", "interpolation": "step",
       "keys": [{"time": 0, "value": [0, 0]}, {"time": 0.1, "value": [3, 4]}]},
      {"property": "color", "target": "Logo", "keys": [{"time": 0, "value": "#ff000000"}, {"time": 0.2, "value": [0, 1, 0, 1]}]}]}
  ]
})";

// The root holds a Fader and the Animator, and a child named Logo holds a SpriteRenderer. Tracks
// in kController without a target act on the root, those with the target Logo on the child, so
// renaming the child would cut them off.
class AnimatorTest : public vexmoor::test::Harness {
protected:
    AnimatorTest() {
        // The file name is a label for data that comes from a string. Parse puts it in its error
        // messages and takes the controller's name from it when the data has none, as the
        // hide.json test shows; here the data says LoadingScreen.
        controller_ = std::make_shared<AnimatorController>(
            AnimatorController::Parse(nlohmann::json::parse(kController), "test-controller.json"));
        root_ = Create("LoadingScreen");
        fader_ = root_->AddComponent<Fader>();
        logo_ = CreateWith<SpriteRenderer>("Logo", &root_->transform());
        animator_ = root_->AddComponent<Animator>();
        animator_->SetController(controller_);
    }

    std::shared_ptr<AnimatorController> controller_;
    // These plain pointers hold while the objects live, so a test that destroys one of the objects
    // must not use its pointer afterwards.
    GameObject* root_;
    Fader* fader_;
    SpriteRenderer* logo_;
    Animator* animator_;
};

TEST_F(AnimatorTest, FadeStateEndsWithAlphaExactlyZeroAndHoldsIt) {
    animator_->Play("FadeOut", 0);
    EXPECT_EQ(animator_->GetCurrentStateName(), "FadeOut");
    EXPECT_TRUE(animator_->IsInState("FadeOut"));
    EXPECT_EQ(animator_->controllerName(), "LoadingScreen");

    Step();  // the frame of Play writes the start values
    EXPECT_EQ(fader_->alpha, 0.7f);
    // Frames last 1/60 s and the first one stood at time 0, so six more reach 0.1 s, the time of
    // the 0.3 key. The frame times are added up in float and may miss 0.1 by a hair, hence the
    // tolerance below.
    Step(6);  // 0.1 s
    EXPECT_NEAR(fader_->alpha, 0.3f, 1e-5f);
    EXPECT_FALSE(animator_->isFinished());
    Step(14);  // 0.333 s: nearly there
    // Twenty frames past the start the blend runs from 0.3 at 0.1 s to 0 at 0.35 s, which leaves
    // about 0.3 * 0.0167 / 0.25 = 0.02.
    EXPECT_GT(fader_->alpha, 0.f);
    // Now 22 frames, about 0.367 s, which is past the last key at 0.35 s. From here the comparison
    // is exact, since the end key's own value must be written and not a blend close to it.
    Step(2);
    EXPECT_EQ(fader_->alpha, 0.f);
    EXPECT_TRUE(animator_->isFinished());
    EXPECT_GE(animator_->normalizedTime(), 1.f);
    // Half a second more shows that the finished state stays current. Going back to Idle would
    // write 0.7 again.
    Step(30);
    EXPECT_EQ(fader_->alpha, 0.f);
    EXPECT_EQ(animator_->GetCurrentStateName(), "FadeOut");
}

TEST_F(AnimatorTest, DefaultStatePlaysOnEnableAndMissingStatesAreIgnoredAndLoggedOnce) {
    auto* other = Create("Other")->AddComponent<Animator>();
    EXPECT_EQ(other->GetCurrentStateName(), "");
    other->SetController(controller_);
    // Switching the object off and on enables the animator again, this time with a controller to
    // take the default state from.
    other->gameObject().SetActive(false);
    other->gameObject().SetActive(true);
    EXPECT_EQ(other->GetCurrentStateName(), "Idle");

    // FadeOut runs first so that the failed calls have something to disturb; it must still be the
    // current state after them.
    animator_->Play("FadeOut");
    animator_->Play("NoSuchState");
    animator_->Play("NoSuchState", 0);
    EXPECT_EQ(animator_->GetCurrentStateName(), "FadeOut");
    // Both calls for the missing name share one message, whether or not the second argument is
    // given.
    EXPECT_EQ(LogCount("no state NoSuchState in controller LoadingScreen"), 1);
    EXPECT_FALSE(animator_->HasState("NoSuchState"));

    // Without any controller the call is still harmless.
    auto* bare = Create("Bare")->AddComponent<Animator>();
    bare->Play("FadeOut");
    EXPECT_EQ(bare->GetCurrentStateName(), "");
    // The earlier message names NoSuchState and does not match this text, so the single hit
    // belongs to the bare animator.
    EXPECT_EQ(LogCount("no state FadeOut"), 1);
}

TEST_F(AnimatorTest, PlayingTheCurrentStateCarriesOnUnlessATimeIsGiven) {
    animator_->Play("FadeOut");
    // The first frame writes the start and six more reach 0.1 s, so mid is close to 0.3 with the
    // value still falling.
    Step(7);
    float mid = fader_->alpha;
    animator_->Play("FadeOut");
    Step();
    // A restart would have written 0.7, well above mid. Carrying on gives about 0.28 one frame
    // later.
    EXPECT_LT(fader_->alpha, mid);
    // An explicit start time restarts even the state that is already playing: 0 goes back to the
    // 0.7 key, and 1 below goes straight to the end value.
    animator_->Play("FadeOut", 0, 0.f);
    Step();
    EXPECT_EQ(fader_->alpha, 0.7f);
    animator_->Play("FadeOut", 0, 1.f);
    Step();
    EXPECT_EQ(fader_->alpha, 0.f);
}

TEST_F(AnimatorTest, TracksDriveChildTransformsAndColoursWithStepAndLoop) {
    animator_->Play("Pop");
    Step();
    Transform& logo = logo_->transform();
    // The first scale key is the single number 0.5, which stands for all three axes, although the
    // second key of the same track lists three numbers.
    EXPECT_EQ(logo.localScale(), Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(logo.localPosition(), Vector3(0, 0, 0));
    Step(5);  // 1/12 s: step keys hold the earlier value
    EXPECT_EQ(logo.localPosition(), Vector3(0, 0, 0));
    // The colour track blends while the position track steps: its alpha goes from 0 in #ff000000
    // to 1 at 0.2 s, so it is about 0.42 here.
    EXPECT_GT(logo_->color.a, 0.f);
    // Seven frames past the start is about 0.117 s. Checking right at 0.1 s would depend on how
    // the added frame times round.
    Step(2);
    EXPECT_EQ(logo.localPosition(), Vector3(3, 4, 0));
    // At 17 frames, about 0.283 s, the keys at 0.2 s have passed, so scale and colour hold their
    // end values and can be compared exactly.
    Step(10);
    EXPECT_EQ(logo.localScale(), Vector3(1.25f, 1.5f, 1.f));
    EXPECT_EQ(logo_->color, Color(0, 1, 0, 1));
    EXPECT_FALSE(animator_->isFinished());  // its length is 0.5 s
    // 32 frames make about 0.533 s, which passes the length of 0.5 s set in the data; the last key
    // alone would have ended the state at 0.2 s.
    Step(15);
    EXPECT_TRUE(animator_->isFinished());

    animator_->Play("Spin");
    Step(76);  // the first frame writes the start, then 75 frames run 1.25 s
    // A quarter of the second turn is 0.25 * 360 = 90 degrees.
    EXPECT_NEAR(logo.localEulerAngles().z, 90.f, 0.5f);
    // The time of a looping state keeps counting whole rounds, so it reads 1.25 and not 0.25, and
    // passing 1 does not finish the state.
    EXPECT_NEAR(animator_->normalizedTime(), 1.25f, 1e-4f);
    EXPECT_FALSE(animator_->isFinished());
}

TEST_F(AnimatorTest, UpdateModeChoosesGameOrRealTime) {
    // The scale is shared by the whole process and is put back on the last line. EXPECT carries on
    // after a failure, so that line is still reached; an ASSERT in between could return before it.
    Time::timeScale = 0.f;
    animator_->Play("FadeOut");
    Step(30);
    // The start value is written even with game time standing still, and 30 frames later the state
    // has not moved on.
    EXPECT_EQ(fader_->alpha, 0.7f);
    animator_->updateMode = Animator::UpdateMode::UnscaledTime;
    // The state is not played again: it goes on from 0 in real time, and 30 frames, 0.5 s, pass
    // its end at 0.35 s.
    Step(30);
    EXPECT_EQ(fader_->alpha, 0.f);
    Time::timeScale = 1.f;
}

TEST_F(AnimatorTest, SpriteRendererAlphaAndMissingTargetsAreHandled) {
    auto c = std::make_shared<AnimatorController>(AnimatorController::Parse(nlohmann::json::parse(R"({
      "states": [{"name": "Hide", "tracks": [
        {"property": "alpha", "keys": [{"time": 0, "value": 1}, {"time": 0.2, "value": 0}]},
        {"property": "scale", "target": "Gone", "keys": [{"time": 0, "value": 2}]}]}]})"),
                                                                                     "Animations/hide.json"));
    // There is no Fader on this object, so the alpha track has to find its way to the alpha of the
    // renderer's colour.
    auto* sprite = CreateWith<SpriteRenderer>("Glow");
    auto* a = sprite->gameObject().AddComponent<Animator>();
    a->SetController(c);
    // The data has no name, so the file name gives it, without folder and extension.
    EXPECT_EQ(a->controllerName(), "hide");
    a->Play("Hide");
    StepSeconds(0.5f);
    EXPECT_EQ(sprite->color.a, 0.f);
    // The track without a target object is passed over while the other runs to its end, and the
    // many frames of that run log the missing child once.
    EXPECT_EQ(LogCount("has no child Gone"), 1);
}

TEST_F(AnimatorTest, ControllerFilesLoadOnceAndBrokenOnesAreReported) {
    auto dir = std::filesystem::path(::testing::TempDir()) / "vexmoor_animator_test";
    std::filesystem::create_directories(dir);
    // The unnamed stream closes at the end of the statement, so the whole file is on disk before
    // Load reads it.
    std::ofstream(dir / "good.json") << kController;
    std::ofstream(dir / "bad.json") << R"({"states": [{"name": "A", "tracks": [{"property": "wobble", "keys": []}]}]})";
    // The cache outlives a single test, so entries from earlier ones are dropped here, and the
    // entries for this folder are dropped at the end.
    AnimatorController::ClearCache();

    std::string good = (dir / "good.json").string();
    auto a = AnimatorController::Load(good);
    ASSERT_TRUE(a);
    // Comparing shared pointers asks for the very same object, not for an equal copy.
    EXPECT_EQ(AnimatorController::Load(good), a);
    EXPECT_EQ(a->states.size(), 4u);
    // FadeOut sets no length, so it takes the time of its last key.
    EXPECT_FLOAT_EQ(a->FindState("FadeOut")->length, 0.35f);

    std::string bad = (dir / "bad.json").string();
    EXPECT_EQ(AnimatorController::Load(bad), nullptr);
    EXPECT_EQ(AnimatorController::Load(bad), nullptr);
    // The second Load of the broken file returns null again without repeating the message.
    EXPECT_EQ(LogCount("unknown property \"wobble\""), 1);

    // The path is pasted into the JSON as it stands, so it must hold no quote or backslash.
    LoadScene(R"({"objects": [{"name": "A", "components": [{"type": "TestFader"}, {"type": "Animator", "controller": ")" +
              good + R"(", "updateMode": "UnscaledTime"}]}]})");
    auto* loaded = GameObject::Find("A")->GetComponent<Animator>();
    EXPECT_EQ(loaded->controllerName(), "LoadingScreen");
    EXPECT_EQ(loaded->updateMode, Animator::UpdateMode::UnscaledTime);
    EXPECT_EQ(loaded->GetCurrentStateName(), "Idle");
    AnimatorController::ClearCache();
}

// Parse needs no world or objects, so this is a plain TEST without the fixture.
TEST(AnimatorControllerParse, BrokenDataNamesTheFileAndThePlace) {
    struct Case {
        const char* json;
        // A part of the message, not all of it, so the wording around it can change freely.
        const char* expected;
    };
    const Case cases[] = {
        {R"([])", "expected an object"},
        {R"({"states": 3})", "expected a list of states"},
        {R"({"states": [{"tracks": []}]})", "a state needs a name"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "a second state of that name"},
        {R"({"states": [{"name": "A", "tracks": [{"property": "alpha", "keys": [{"time": 0.5, "value": 1}, {"time": 0.2, "value": 0}]}]}]})",
         "keys must come in time order"},
        {R"({"states": [{"name": "A", "tracks": [{"property": "scale", "keys": [{"time": 0, "value": [1]}]}]}]})",
         "expected 2 to 3 numbers"},
        {R"({"states": [{"name": "A", "tracks": [{"property": "position", "keys": [{"time": 0, "value": [1, 2]}, {"time": 1, "value": [1, 2, 3]}]}]}]})",
         "every key of a track needs the same numbers"},
        {R"({"states": [{"name": "A", "tracks": [{"property": "color", "keys": [{"time": 0, "value": "#12345"}]}]}]})",
         "expected #rrggbb"},
        {R"({"defaultState": "B", "states": [{"name": "A"}]})", "no state named B"},
        {R"({"states": [{"name": "A", "tracks": [{"property": "alpha", "interpolation": "cubic", "keys": [{"time": 0, "value": 1}]}]}]})",
         "expected linear or step"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            // Just DataError is caught below. Text that is not JSON at all makes nlohmann throw
            // its own type, which leaves the test as a failure instead of passing for a data
            // error.
            AnimatorController::Parse(nlohmann::json::parse(c.json), "Animations/broken.json");
            ADD_FAILURE() << "no error";
        } catch (const DataError& e) {
            std::string what = e.what();
            EXPECT_NE(what.find("Animations/broken.json"), std::string::npos) << what;
            EXPECT_NE(what.find(c.expected), std::string::npos) << what;
        }
    }
}

}  // namespace
