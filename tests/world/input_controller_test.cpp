/*
 * Feeds injected mouse, touch, key and scroll input into small scenes built from JSON and checks
 * what the controllers make of it, frame by frame. Load builds the scene, keeps pointers to the
 * input and camera controllers and runs one frame. A test then sets the input, calls Step so that
 * the engine acts on it, and reads the recorded events or the components' fields. Layout mode,
 * touches and time scale are global engine state, so the fixture's destructor puts them back for
 * the next test.
 */
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Camera.h"
#include "engine/EventSystem.h"
#include "engine/Input.h"
#include "engine/Platform.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "harness/CoreTestFixture.h"
#include "world/Controller/CameraController.h"
#include "world/Controller/DesktopController.h"
#include "world/Controller/InputController.h"
#include "world/Controller/PlatformSpecificController.h"
#include "world/Tool/MouseDragOrbitCam.h"

using Controller::CameraController;
using Controller::DesktopController;
using Controller::InputController;
using Controller::PlatformSpecificController;
using engine::KeyCode;
using nlohmann::json;

namespace {

// The anchors are fractions of the parent: {0, 0.4} to {0.02, 0.6} gives a strip 2 percent wide
// over the middle fifth of the height.
json Rect(const std::string& name, json anchorMin, json anchorMax, json children = json::array()) {
    return {{"name", name},
            {"components", {{{"type", "RectTransform"}, {"anchorMin", anchorMin}, {"anchorMax", anchorMax}}, {{"type", "Image"}}}},
            {"children", children}};
}

// The HUD's parts these controllers look for: a panel over the bottom-left corner, the left
// screen-edge zone and the two HUD rectangles, under "MainUI".
json Hud() {
    // nlohmann::json reads a brace list as an object when each element is a pair that starts with
    // a string, and as an array otherwise. One brace level more or less therefore changes the
    // shape of the scene.
    json ui = {{"name", "MainUI"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Canvas"}}}}};
    ui["children"] = {
        Rect("Panel", {0, 0}, {0.25, 0.25}),
        Rect("Border_Left", {0, 0.4}, {0.02, 0.6}),
        {{"name", "Main_HUD"}, {"components", {{{"type", "RectTransform"}}}}},
        {{"name", "Header_HUD"}, {"components", {{{"type", "RectTransform"}}}}},
    };
    return {{"name", "UI"}, {"children", {ui}}};
}

// The size of 1 matches neither layout's value (5.5 or 7.5), so the layout test can tell that the
// size was really set.
json MainCamera() {
    return {{"name", "Main Camera"},
            {"tag", "MainCamera"},
            {"position", {10, 5, -20}},
            {"components", {{{"type", "Camera"}, {"orthographicSize", 1}}, {{"type", "CameraController"}}, {{"type", "DesktopController"}}}},
            {"children",
             {{{"name", "3DObjectsCamera"}, {"components", {{{"type", "Camera"}, {"depth", 1}}}}},
              {{"name", "ExploCamera"}, {"components", {{{"type", "Camera"}, {"depth", 2}}}}}}}};
}

class InputTest : public vexmoor::test::CoreTestFixture {
protected:
    // These settings are static and outlive the world, so a paused clock or a phone layout would
    // otherwise leak into the next test.
    ~InputTest() override {
        engine::Platform::ResetMobileLayout();
        engine::Input::InjectTouches({});
        engine::Time::timeScale = 1.f;
    }

    // Registers no platform component by default, so the input tests run without any layout being
    // applied. On return one frame has passed and both controller pointers are set.
    void Load(bool withPlatform = false) {
        json game = {{"name", "Game"}, {"components", {{{"type", "InputController"}}}}};
        if (withPlatform)
            game["components"].push_back({{"type", "PlatformSpecificController"},
                                          {"mobileHUDPosition", {0, 40}},
                                          {"mobileHUDScale", {1.4, 1.4, 1}},
                                          {"desktopHUDPosition", {0, 10}},
                                          {"desktopHUDScale", {1, 1, 1}},
                                          {"mobileResourcesPosition", {0, -60}},
                                          {"mobileResourcesScale", {1.3, 1.3, 1}},
                                          {"desktopResourcesPosition", {0, -20}},
                                          {"desktopResourcesScale", {0.9, 0.9, 1}}});
        LoadScene(json{{"objects", {game, MainCamera(), Hud()}}}.dump());
        world().Service<engine::EventSystem>();
        input = world().Find("Game")->GetComponent<InputController>();
        camera = world().Find("Main Camera")->GetComponent<CameraController>();
        Step();
    }

    // Holds the primary button for the given frames of dt game seconds each, then releases it
    // at the same pointer place, and returns the click events of the release frame.
    std::vector<std::string> Click(engine::Vector2 at, int frames, float dt) {
        engine::Input::InjectMousePosition(at);
        engine::Input::InjectMouseButton(0, true);
        Step(frames, dt);
        // Drops whatever the held frames raised, so that the result holds the events of the
        // release frame alone.
        ClearRaises();
        engine::Input::InjectMouseButton(0, false);
        Step();
        std::vector<std::string> clicks;
        // Finding the text at position 0 makes this a prefix test. The names keep the order in
        // which they were raised, and callers compare that order too.
        for (const std::string& n : Names())
            if (n.rfind("InputEvent.", 0) == 0) clicks.push_back(n);
        return clicks;
    }

    // Both components belong to the loaded scene's objects. The pointers are valid until those
    // objects are destroyed, and Load sets them again.
    InputController* input = nullptr;
    CameraController* camera = nullptr;
};

// The lists nest: a click over the UI raises only the first event, a long one on open ground the
// first two, a short one on open ground all three.
const std::vector<std::string> kAll = {"InputEvent.CLICK", "InputEvent.CLICK_NO_UI", "InputEvent.CLICK_NO_UI_NO_HOLD"};
const std::vector<std::string> kHeld = {"InputEvent.CLICK", "InputEvent.CLICK_NO_UI"};
const std::vector<std::string> kUI = {"InputEvent.CLICK"};
const engine::Vector2 kOpen(800.f, 400.f);
const engine::Vector2 kOverPanel(100.f, 100.f);

struct ClickCase {
    const char* name;
    engine::Vector2 at;
    int frames;
    float dt;
    float timeScale;
    std::vector<std::string> expected;
};

// The limit is 0.2 s of summed game time, and reaching it exactly already counts as held. Three
// frames of 0.05 s make 0.15 s and still give a short click, while five make 0.25 s and do not.
// With a time scale of 0 the timer stands still, so 60 frames stay a short click.
TEST_F(InputTest, ReleasesBecomeClicksByTheHoldRuleAndTheUI) {
    Load();
    const std::vector<ClickCase> cases = {
        {"held 0.19 s", kOpen, 1, 0.19f, 1.f, kAll},
        {"held 0.2 s", kOpen, 1, 0.2f, 1.f, kHeld},
        {"held three short frames", kOpen, 3, 0.05f, 1.f, kAll},
        {"held five short frames", kOpen, 5, 0.05f, 1.f, kHeld},
        {"over the UI, short", kOverPanel, 1, 0.05f, 1.f, kUI},
        {"over the UI, long", kOverPanel, 1, 0.3f, 1.f, kUI},
        {"paused, long", kOpen, 60, 0.05f, 0.f, kAll},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Time::timeScale = c.timeScale;
        EXPECT_EQ(Click(c.at, c.frames, c.dt), c.expected);
        engine::Time::timeScale = 1.f;
        const bool overUI = c.expected == kUI;
        EXPECT_EQ(input->canClick, !overUI);
        // The timer is cleared by a frame without a press, not by the release itself, so this
        // frame also gives the next case a timer that starts at zero.
        Step();
        EXPECT_FLOAT_EQ(input->timer, 0.f) << "a frame without a press clears the timer";
    }
    EXPECT_TRUE(Logged("Game CanClickNonUI False"));
    EXPECT_TRUE(Logged("Game CanClickNonUI True"));
    EXPECT_FALSE(input->canClickTimed);
}

TEST_F(InputTest, ASingleTouchFollowsTheSameHoldRule) {
    Load();
    auto touch = [](engine::TouchPhase phase) {
        engine::Touch t;
        t.position = kOpen;
        t.phase = phase;
        return t;
    };
    // On a desktop the UI test looks at the mouse, wherever the finger is.
    engine::Input::InjectMousePosition(kOpen);
    // The two lengths lie on either side of the 0.2 s limit. Both raise CLICK, but only the 0.1 s
    // touch also raises the event for short clicks.
    for (float dt : {0.1f, 0.25f}) {
        engine::Input::InjectTouches({touch(engine::TouchPhase::Began)});
        Step(1, dt);
        ClearRaises();
        engine::Input::InjectTouches({touch(engine::TouchPhase::Ended)});
        Step();
        EXPECT_EQ(CountOf("InputEvent.CLICK"), 1);
        EXPECT_EQ(CountOf("InputEvent.CLICK_NO_UI_NO_HOLD"), dt < 0.2f ? 1 : 0) << dt;
        // The ended touch has to be taken away and a frame run, so that the next round begins with
        // a new touch.
        engine::Input::InjectTouches({});
        Step();
    }
}

TEST_F(InputTest, AShortClickOnTheWorldReachesTheCameraSelection) {
    Load();
    // Nothing under the pointer: the pipeline runs and selects nothing, without errors.
    Click(kOpen, 1, 0.05f);
    EXPECT_EQ(CountOf("InputEvent.CLICK_NO_UI_NO_HOLD"), 1);
    EXPECT_EQ(CountOf("UIEvent.OBJECT_SELECTED"), 0);
    EXPECT_TRUE(Errors().empty());
}

// The step is the expected move of the camera's target in one frame, not per second.
struct PanCase {
    const char* name;
    std::vector<KeyCode> keys;
    engine::Vector2 step;
};

// Each direction adds 0.4 per frame whatever the time scale, so three frames move the target by
// 1.2. Two keys for the same direction do not add up, opposite keys cancel, and a diagonal gets
// the full 0.4 on both axes.
TEST_F(InputTest, PanKeysMoveTheTargetPerFrameEvenWhenPaused) {
    Load();
    engine::Input::InjectMousePosition(kOpen);
    const std::vector<PanCase> cases = {
        {"A", {KeyCode::A}, {-0.4f, 0.f}},
        {"right arrow", {KeyCode::RightArrow}, {0.4f, 0.f}},
        {"W", {KeyCode::W}, {0.f, 0.4f}},
        {"S and down arrow are one direction", {KeyCode::S, KeyCode::DownArrow}, {0.f, -0.4f}},
        {"A and D cancel", {KeyCode::A, KeyCode::D}, {0.f, 0.f}},
        {"A and W move diagonally", {KeyCode::A, KeyCode::W}, {-0.4f, 0.4f}},
    };
    engine::Time::timeScale = 0.f;
    for (const PanCase& c : cases) {
        SCOPED_TRACE(c.name);
        // One frame without keys separates the cases before the starting position is read.
        Step();
        const engine::Vector3 before = camera->targetPosition;
        for (KeyCode k : c.keys) engine::Input::InjectKey(k, true);
        Step(3);
        for (KeyCode k : c.keys) engine::Input::InjectKey(k, false);
        const engine::Vector3 moved = camera->targetPosition - before;
        EXPECT_NEAR(moved.x, 3.f * c.step.x, 1e-4f);
        EXPECT_NEAR(moved.y, 3.f * c.step.y, 1e-4f);
        EXPECT_FLOAT_EQ(moved.z, 0.f);
    }
}

TEST_F(InputTest, TheScreenEdgePansOnDesktopsAlsoInThePhoneLayout) {
    Load();
    // The first frame lets the new pointer place take effect and is not measured. The two after it
    // are, so a pan of 0.4 per frame to the left shows as -0.8.
    auto panned = [&](engine::Vector2 pointer) {
        engine::Input::InjectMousePosition(pointer);
        Step();
        const float before = camera->targetPosition.x;
        Step(2);
        return camera->targetPosition.x - before;
    };
    EXPECT_NEAR(panned({10.f, 360.f}), -0.8f, 1e-4f);
    EXPECT_FLOAT_EQ(panned(kOpen), 0.f);
    EXPECT_FLOAT_EQ(panned({10.f, 100.f}), 0.f) << "the left edge outside its zone";
    engine::Platform::setMobileLayout(true);
    EXPECT_NEAR(panned({10.f, 360.f}), -0.8f, 1e-4f) << "the zones follow the device, not the layout";
}

TEST_F(InputTest, TheLayoutFollowsTheMobileMode) {
    for (bool mobile : {false, true}) {
        SCOPED_TRACE(mobile ? "phone layout" : "desktop layout");
        // The mode must be set before Load, because the layout is applied once and Load already
        // runs the first frame.
        engine::Platform::setMobileLayout(mobile);
        Load(true);
        auto* main = world().Find("Main Camera")->GetComponent<engine::Camera>();
        auto* models = world().Find("3DObjectsCamera")->GetComponent<engine::Camera>();
        auto* fx = world().Find("ExploCamera")->GetComponent<engine::Camera>();
        EXPECT_FLOAT_EQ(main->orthographicSize, mobile ? 5.5f : 7.5f);
        EXPECT_FLOAT_EQ(models->orthographicSize, mobile ? 5.5f : 7.5f);
        EXPECT_NEAR(fx->orthographicSize, mobile ? 5.3f : 7.2f, 1e-5f);
        auto* hud = world().Find("Main_HUD")->GetComponent<engine::RectTransform>();
        auto* header = world().Find("Header_HUD")->GetComponent<engine::RectTransform>();
        EXPECT_EQ(hud->anchoredPosition(), mobile ? engine::Vector2(0.f, 40.f) : engine::Vector2(0.f, 10.f));
        EXPECT_NEAR(hud->localScale().x, mobile ? 1.4f : 1.f, 1e-5f);
        EXPECT_EQ(header->anchoredPosition(), mobile ? engine::Vector2(0.f, -60.f) : engine::Vector2(0.f, -20.f));
        EXPECT_NEAR(header->localScale().y, mobile ? 1.3f : 0.9f, 1e-5f);

        // Applied once: a later switch changes nothing.
        engine::Platform::setMobileLayout(!mobile);
        Step(3);
        EXPECT_FLOAT_EQ(main->orthographicSize, mobile ? 5.5f : 7.5f);
        // The second round looks objects up by the same names, so the first round's must be gone.
        // The frame after it lets the destruction finish.
        for (const char* name : {"Game", "Main Camera", "UI"}) world().Destroy(world().Find(name));
        Step();
    }
}

// The component still reports itself as applied when it finds nothing to lay out, and the missing
// camera ends in a log entry.
TEST_F(InputTest, AMissingHudOrCameraLeavesTheLayoutSafe) {
    LoadScene(json{{"objects", {{{"name", "Game"}, {"components", {{{"type", "PlatformSpecificController"}}}}}}}}.dump());
    Step();
    EXPECT_TRUE(world().Find("Game")->GetComponent<PlatformSpecificController>()->applied());
    EXPECT_TRUE(Logged("PlatformSpecificController: no main camera"));
}

TEST_F(InputTest, TheOrbitViewerTurnsAroundItsTargetWithinItsLimits) {
    engine::GameObject* pivot = Create("Model");
    pivot->transform().setPosition({1.f, 2.f, 3.f});
    auto* orbit = CreateWith<Tool::MouseDragOrbitCam>("Viewer");
    orbit->yOffset = 0.5f;
    Step();
    EXPECT_EQ(orbit->transform().position(), engine::Vector3()) << "nothing to orbit";
    orbit->target = &pivot->transform();
    Step();
    // The orbit centre is the target raised by yOffset, (1, 2.5, 3). The viewer starts 5 units
    // from it along negative z, which gives (1, 2.5, -2).
    EXPECT_NEAR((orbit->transform().position() - engine::Vector3(1.f, 2.5f, -2.f)).magnitude(), 0.f, 1e-4f);

    // A long upward drag tilts to the lower limit at most; the wheel stops at the nearest distance.
    engine::Input::InjectMousePosition({400.f, 100.f});
    // This frame makes (400, 100) the known pointer place before the button goes down, so the drag
    // is the 600 pixels up from there.
    Step();
    engine::Input::InjectMouseButton(0, true);
    engine::Input::InjectMousePosition({400.f, 700.f});
    engine::Input::InjectScroll({0.f, 3.f});
    Step();
    engine::Input::InjectMouseButton(0, false);
    Step(30);
    EXPECT_FLOAT_EQ(orbit->rotationX(), -20.f);
    EXPECT_FLOAT_EQ(orbit->distance, 0.5f);
    // Measuring from the orbit centre checks the distance whatever angle the drag has left.
    const engine::Vector3 offset = orbit->transform().position() - engine::Vector3(1.f, 2.5f, 3.f);
    EXPECT_NEAR(offset.magnitude(), 0.5f, 1e-4f);
}

}  // namespace
