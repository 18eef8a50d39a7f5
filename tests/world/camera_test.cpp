/*
 * Drives the camera controller headlessly through injected pointer and touch input, raised events
 * and stepped frames, then checks the camera, its target and the recorded raises. Most tests share
 * a fixture with a known camera, so pixel and world distances can be worked out by hand. The
 * controller separates the target, which drags and focus requests move at once, from the view,
 * which eases toward it frame by frame; pinching, panning and bounds act on the view itself. Input
 * reaches the controller only when a frame is stepped after it is injected. The last test runs the
 * same controller in the built game scene.
 */
#include <memory>
#include <string>
#include <vector>

#include "core/Model/Basic/ObjectModel.h"
#include "core/Model/Basic/ProjectileModel.h"
#include "core/Model/Event/BattleEvents.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "core/Model/Event/CameraEvent.h"
#include "core/Model/Event/GameEvent.h"
#include "core/Model/Event/InputEvent.h"
#include "core/Model/Event/MenuEvent.h"
#include "core/Model/Event/TutorialEvent.h"
#include "core/View/Generic/ObjectView.h"
#include "engine/BoxCollider.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/CameraShake.h"
#include "engine/Input.h"
#include "engine/Platform.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "harness/CoreTestFixture.h"
#include "world/Controller/CameraController.h"
#include "world/Tool/DragCameraBounds.h"

using Controller::CameraController;
using Model::Enum::CameraModeType;
using Model::Enum::ShakeType;
using namespace Model::Event;

namespace {

// The headless screen is 1280 x 720; at size 7.5 one world unit is 48 pixels.
constexpr float kPixelsPerUnit = 48.f;
// With the fixture's camera at (10, 5), this pixel shows the world point (10, 5), so offsets from
// it divided by 48 are world offsets.
const engine::Vector2 kCentre(640.f, 360.f);

// Builds a camera rig in place of the game scene. The layout switch, injected touches and time
// scale are static engine state, so the destructor puts them back for whichever test runs next.
class CameraTest : public vexmoor::test::CoreTestFixture {
protected:
    // The controller is added last, once the tag, the position and the child camera are in place:
    // the creation test expects all of them to be picked up without a single frame being stepped.
    CameraTest() {
        engine::GameObject* obj = Create("Main Camera");
        obj->setTag("MainCamera");
        obj->transform().setPosition({10.f, 5.f, -20.f});
        cam = obj->AddComponent<engine::Camera>();
        cam->orthographicSize = 7.5f;
        shaker = obj->AddComponent<engine::CameraShake>();
        modelCam = Create("3DObjectsCamera", &obj->transform())->AddComponent<engine::Camera>();
        controller = obj->AddComponent<CameraController>();
    }
    ~CameraTest() override {
        engine::Platform::ResetMobileLayout();
        engine::Input::InjectTouches({});
        engine::Time::timeScale = 1.f;
    }

    engine::Vector3 camPos() const { return cam->transform().position(); }

    // The engine does not work out the delta for injected touches here: a moving finger needs both
    // its new position and the matching delta, while the default of zero suits a finger that just
    // landed or lifted.
    static engine::Touch TouchAt(int finger, engine::Vector2 pos, engine::TouchPhase phase, engine::Vector2 delta = {}) {
        engine::Touch t;
        t.fingerId = finger;
        t.position = pos;
        t.deltaPosition = delta;
        t.phase = phase;
        return t;
    }

    // One frame with the primary button held at the pixel.
    void HoldMouseAt(engine::Vector2 pixel) {
        engine::Input::InjectMousePosition(pixel);
        engine::Input::InjectMouseButton(0, true);
        Step();
    }
    // The step lets the controller see the button go up; without it the next HoldMouseAt would
    // continue the old drag instead of starting a press.
    void ReleaseMouse() {
        engine::Input::InjectMouseButton(0, false);
        Step();
    }

    engine::Camera* cam = nullptr;
    engine::Camera* modelCam = nullptr;
    engine::CameraShake* shaker = nullptr;
    CameraController* controller = nullptr;
};

TEST_F(CameraTest, CreationTakesTheCamerasTargetAndZoomLimits) {
    EXPECT_EQ(controller->mainCam.get(), cam);
    EXPECT_EQ(controller->modelCam.get(), modelCam);
    EXPECT_EQ(controller->targetPosition, engine::Vector3(10.f, 5.f, -20.f));
    // The fixture's size of 7.5 lies above the upper limit of 6, so the pinch cases set start
    // sizes of their own.
    EXPECT_FLOAT_EQ(controller->minimumOrthoSize, 3.f);
    EXPECT_FLOAT_EQ(controller->maximumOrthoSize, 6.f);
    EXPECT_EQ(controller->currentMode, CameraModeType::PLAYING);
}

// The map follows the pointer a third further than it moved on a desktop; the phone-layout
// switch gives touch control but keeps the desktop factor, which follows the device.
TEST_F(CameraTest, DragMovesTheTargetAgainstThePointerByTheDesktopFactor) {
    // Two units right and one down, which is 96 and -48 pixels.
    const engine::Vector2 moved = kCentre + engine::Vector2(2.f * kPixelsPerUnit, -1.f * kPixelsPerUnit);
    for (bool touch : {false, true}) {
        SCOPED_TRACE(touch ? "touch" : "mouse");
        // The mouse round leaves the view still easing toward its dragged target. Pulling the
        // target back to the camera gives the touch round a view at rest, so its start is the base
        // of the sums below.
        controller->targetPosition = camPos();
        const engine::Vector3 start = camPos();
        if (touch) {
            engine::Platform::setMobileLayout(true);
            engine::Input::InjectTouches({TouchAt(0, kCentre, engine::TouchPhase::Began)});
            Step();
            engine::Input::InjectTouches({TouchAt(0, moved, engine::TouchPhase::Moved, moved - kCentre)});
            Step();
        } else {
            HoldMouseAt(kCentre);
            HoldMouseAt(moved);
        }
        // The target goes against the pointer: 2 units right become 2 x 4/3 = 2.667 to the left,
        // and 1 unit down becomes 1.333 up. From (10, 5) that is (7.333, 6.333).
        EXPECT_NEAR(controller->targetPosition.x, start.x - 2.f * 4.f / 3.f, 1e-3f);
        EXPECT_NEAR(controller->targetPosition.y, start.y + 1.f * 4.f / 3.f, 1e-3f);
        EXPECT_FLOAT_EQ(controller->targetPosition.z, -20.f);
        // The direction holds the plain drag in world units, before the factor of 4/3 is applied.
        EXPECT_NEAR(controller->direction.x, -2.f, 1e-3f);
        if (touch) {
            // The finger first ends and only then leaves the list, each in a frame of its own.
            engine::Input::InjectTouches({TouchAt(0, moved, engine::TouchPhase::Ended)});
            Step();
            engine::Input::InjectTouches({});
            Step();
        } else {
            ReleaseMouse();
        }
    }
}

TEST_F(CameraTest, APressWithoutMovementStopsAGlide) {
    CameraEvent::CAMERA_FOCUS.Raise(engine::Vector3(30.f, 20.f, 0.f));
    Step(10);
    const engine::Vector3 midway = camPos();
    // Guards the test itself: the view must be under way for a stop to mean anything. Ten frames
    // at 1/30 of the remaining way each bring x from 10 to about 15.75.
    ASSERT_GT(midway.x, 10.5f);
    HoldMouseAt(kCentre);
    // The press sets the target to where the view stood, not to the focus point at (30, 20), so
    // nothing is left to ease toward.
    EXPECT_NEAR(controller->targetPosition.x, midway.x, 1e-4f);
    EXPECT_NEAR(controller->targetPosition.y, midway.y, 1e-4f);
    ReleaseMouse();
}

TEST_F(CameraTest, FocusRequestsSetTheTargetAndTheViewEasesTowardIt) {
    CameraEvent::CAMERA_FOCUS.Raise(engine::Vector3(40.f, 30.f, 7.f));
    auto model = std::make_shared<Model::Basic::ObjectModel>();
    model->position = engine::Vector3(20.f, 15.f, 3.f);
    CameraEvent::CAMERA_FOCUS_OBJ.Raise(model);
    // The depths 7 and 3 of the two requests are dropped; taking them over would move the camera
    // off its own plane at z = -20.
    EXPECT_EQ(controller->targetPosition, engine::Vector3(20.f, 15.f, -20.f)) << "the second request wins, at camera depth";
    CameraEvent::CAMERA_FOCUS_OBJ.Raise(nullptr);
    EXPECT_EQ(controller->targetPosition, engine::Vector3(20.f, 15.f, -20.f)) << "a missing model changes nothing";

    // One frame covers deltaTime x smoothSpeed of the way.
    Step(1, 0.1f);
    // With a smooth speed of 2, a frame of 0.1 s covers 0.2 of the way: x goes from 10 to 12 and y
    // from 5 to 7.
    EXPECT_NEAR(camPos().x, 10.f + 10.f * 0.2f, 1e-4f);
    EXPECT_NEAR(camPos().y, 5.f + 10.f * 0.2f, 1e-4f);

    // Paused, the view stands still while the target still moves.
    engine::Time::timeScale = 0.f;
    const engine::Vector3 paused = camPos();
    CameraEvent::CAMERA_FOCUS.Raise(engine::Vector3(0.f, 0.f, 0.f));
    Step(30);
    EXPECT_EQ(camPos(), paused);
    engine::Time::timeScale = 1.f;
    // Easing never quite arrives, so the checks allow 0.01. After 360 frames, (29/30)^360 of the
    // 12 units is left, well below that.
    StepSeconds(6.f);
    EXPECT_NEAR(camPos().x, 0.f, 0.01f);
    EXPECT_NEAR(camPos().y, 0.f, 0.01f);
    EXPECT_NEAR(camPos().z, -20.f, 0.01f);
}

struct PinchCase {
    const char* name;
    float startSize;
    float minimum;
    float spread;  // pixels each finger moves outward (negative: inward)
    // The camera size after the one frame in which the fingers move.
    float expected;
};

// Opening the fingers by 2 x 100 px is a zoom step of -0.6, smoothed to a tenth in the first
// frame; a step that would leave the limits changes nothing; the size never drops below 0.1.
TEST_F(CameraTest, PinchZoomStaysInsideItsLimits) {
    // The limits judge the whole step, not its smoothed tenth: 3.2 - 0.6 = 2.6 is below 3 and is
    // refused, although 3.2 - 0.06 = 3.14 would fit; likewise 5.8 + 0.6 = 6.4 exceeds 6. The last
    // case lowers the minimum to -10 so the step is accepted, and 0.12 - 0.06 = 0.06 is then
    // raised to 0.1.
    const std::vector<PinchCase> cases = {
        {"zoom in", 5.f, 3.f, 100.f, 4.94f},
        {"zoom out", 5.f, 3.f, -100.f, 5.06f},
        {"below the minimum", 3.2f, 3.f, 100.f, 3.2f},
        {"above the maximum", 5.8f, 3.f, -100.f, 5.8f},
        {"floor of 0.1", 0.12f, -10.f, 100.f, 0.1f},
    };
    engine::Platform::setMobileLayout(true);
    for (const PinchCase& c : cases) {
        SCOPED_TRACE(c.name);
        cam->orthographicSize = c.startSize;
        controller->minimumOrthoSize = c.minimum;
        // The expected sizes hold for the first smoothed frame, so progress left by the previous
        // case must be cleared.
        controller->lerpValue = 0.f;
        const engine::Vector2 a = kCentre - engine::Vector2(100.f, 0.f);
        const engine::Vector2 b = kCentre + engine::Vector2(100.f, 0.f);
        engine::Input::InjectTouches({TouchAt(0, a, engine::TouchPhase::Began), TouchAt(1, b, engine::TouchPhase::Began)});
        Step();
        EXPECT_FLOAT_EQ(cam->orthographicSize, c.startSize) << "fingers that did not move do not zoom";
        // The fingers move by opposite amounts, so their midpoint stays at the centre and no pan
        // mixes in. Their distance goes from 200 to 400 pixels, or to 0 when the spread is
        // negative.
        const engine::Vector2 out(c.spread, 0.f);
        engine::Input::InjectTouches({TouchAt(0, a - out, engine::TouchPhase::Moved, -out),
                                      TouchAt(1, b + out, engine::TouchPhase::Moved, out)});
        Step();
        EXPECT_NEAR(cam->orthographicSize, c.expected, 1e-4f);
        EXPECT_FLOAT_EQ(modelCam->orthographicSize, cam->orthographicSize);
        engine::Input::InjectTouches({});
        Step();
    }
    EXPECT_TRUE(Logged("CameraController: deltaMagnitudeDiff"));
}

// Moving both fingers drags the view so the world point under their midpoint stays there; the
// target is left alone, so the view eases back once they lift.
TEST_F(CameraTest, TwoFingerPanKeepsTheWorldPointUnderTheFingers) {
    engine::Platform::setMobileLayout(true);
    cam->orthographicSize = 5.f;
    const engine::Vector2 a(500.f, 300.f), b(700.f, 300.f);
    engine::Input::InjectTouches({TouchAt(0, a, engine::TouchPhase::Began), TouchAt(1, b, engine::TouchPhase::Began)});
    Step();
    const engine::Vector3 grabbed = cam->ScreenToWorldPoint(engine::Vector3(600.f, 300.f, 20.f));
    // At size 5 a unit is 720 / 10 = 72 pixels, so this is 1 unit right and 0.5 up, and the view
    // must move from (10, 5) to (9, 4.5). Both fingers shift alike, which keeps their distance and
    // therefore the zoom.
    const engine::Vector2 shift(72.f, 36.f);
    engine::Input::InjectTouches({TouchAt(0, a + shift, engine::TouchPhase::Moved, shift),
                                  TouchAt(1, b + shift, engine::TouchPhase::Moved, shift)});
    Step();
    const engine::Vector3 under = cam->ScreenToWorldPoint(engine::Vector3(600.f + shift.x, 300.f + shift.y, 20.f));
    EXPECT_NEAR(under.x, grabbed.x, 1e-3f);
    EXPECT_NEAR(under.y, grabbed.y, 1e-3f);
    EXPECT_EQ(controller->targetPosition, engine::Vector3(10.f, 5.f, -20.f));
}

TEST_F(CameraTest, ALongDragInTheTutorialStepReactsOnceTwoSecondsLater) {
    // Six units are long enough to count; the 4-unit drag further down is not.
    const engine::Vector2 far = kCentre + engine::Vector2(6.f * kPixelsPerUnit, 0.f);
    auto drag = [&] {
        HoldMouseAt(kCentre);
        HoldMouseAt(far);
        ReleaseMouse();
    };
    drag();
    StepSeconds(3.f);
    EXPECT_EQ(CountOf("TutorialEvent.TUT_REACTION"), 0) << "not armed";

    TutorialEvent::TUT_BASICS02A.Raise();
    HoldMouseAt(kCentre);
    HoldMouseAt(kCentre + engine::Vector2(4.f * kPixelsPerUnit, 0.f));
    ReleaseMouse();
    EXPECT_TRUE(controller->tutMode) << "a drag of 4 units is too short";
    drag();
    EXPECT_FALSE(controller->tutMode);
    // The two waits bracket the delay: nothing after 1.8 s, the reaction by 2.1 s.
    StepSeconds(1.8f);
    EXPECT_EQ(CountOf("TutorialEvent.TUT_REACTION"), 0);
    StepSeconds(0.3f);
    ASSERT_EQ(CountOf("TutorialEvent.TUT_REACTION"), 1);
    const auto& args = raises()[IndexOf("TutorialEvent.TUT_REACTION")].args;
    EXPECT_NE(args.dump().find("true"), std::string::npos) << args.dump();
    // The first long drag cleared tutMode, so a further one raises nothing until the step is armed
    // again.
    drag();
    StepSeconds(3.f);
    EXPECT_EQ(CountOf("TutorialEvent.TUT_REACTION"), 1);
}

TEST_F(CameraTest, AShortClickSelectsTheMapObjectUnderThePointerButNeverAMine) {
    // Gives an object both things a selection needs here: a collider for the pointer to hit and a
    // view on the same object.
    auto place = [&](const std::string& name, engine::Vector3 at) {
        engine::GameObject* o = Create(name);
        o->transform().setPosition(at);
        o->AddComponent<engine::BoxCollider>();
        return o->AddComponent<View::Generic::ObjectView>();
    };
    place("Turret", {12.f, 5.f, 0.f});
    auto shot = std::make_shared<Model::Basic::ProjectileModel>();
    shot->isMine = true;
    place("Mine", {6.f, 5.f, 0.f})->model = shot;
    Create("Rock")->transform().setPosition({10.f, 8.f, 0.f});
    Step();

    // Turns a world point into a pixel, which holds while the camera stays at (10, 5) with size
    // 7.5: (12, 5) becomes (736, 360). Clearing the raises first makes each count belong to one
    // click.
    auto clickWorld = [&](float x, float y) {
        ClearRaises();
        engine::Input::InjectMousePosition(kCentre + engine::Vector2((x - 10.f) * kPixelsPerUnit, (y - 5.f) * kPixelsPerUnit));
        Step();
        InputEvent::CLICK_NO_UI_NO_HOLD.Raise();
    };
    clickWorld(12.f, 5.f);
    ASSERT_EQ(CountOf("UIEvent.OBJECT_SELECTED"), 1);
    EXPECT_NE(raises()[IndexOf("UIEvent.OBJECT_SELECTED")].args.dump().find("Turret"), std::string::npos);
    clickWorld(6.f, 5.f);
    EXPECT_EQ(CountOf("UIEvent.OBJECT_SELECTED"), 0) << "a mine";
    clickWorld(10.f, 8.f);
    EXPECT_EQ(CountOf("UIEvent.OBJECT_SELECTED"), 0) << "no collider";
    clickWorld(20.f, 0.f);
    EXPECT_EQ(CountOf("UIEvent.OBJECT_SELECTED"), 0) << "empty ground";
}

struct ShakeCase {
    ShakeType type;
    float magnitude;
    float roughness;
    // Random draws the request uses up; a preset that is built but not shaken still takes one,
    // which shifts every later draw.
    std::size_t draws;
};

// Every request builds the vibration first, then the preset of its type; only that one shakes.
TEST_F(CameraTest, ShakeRequestsAppendOnePresetAndDrawOncePerBuiltPreset) {
    // NONE builds only the vibration, hence its single draw, and shakes with that.
    const std::vector<ShakeCase> cases = {
        {ShakeType::NONE, 0.4f, 20.f, 1}, {ShakeType::S, 1.f, 2.f, 2},   {ShakeType::M, 0.4f, 20.f, 2},
        {ShakeType::L, 0.6f, 30.f, 2},    {ShakeType::XL, 4.f, 3.f, 2},  {ShakeType::XXL, 5.f, 5.f, 2},
        {ShakeType::XXXL, 6.f, 20.f, 2},
    };
    engine::Random::SetTrace(true);
    for (const ShakeCase& c : cases) {
        SCOPED_TRACE(Model::Enum::ToName(c.type));
        // Instances pile up otherwise, and front() would keep showing the first case.
        shaker->StopAll();
        engine::Random::ClearTrace();
        BattleEvents::EXPLO_SHAKE.Raise(c.type);
        EXPECT_EQ(engine::Random::Trace().size(), c.draws);
        ASSERT_EQ(shaker->shakeInstances().size(), 1u);
        const auto& shake = *shaker->shakeInstances().front();
        EXPECT_FLOAT_EQ(shake.magnitude, c.magnitude);
        EXPECT_FLOAT_EQ(shake.roughness, c.roughness);
        const float start = shake.randomStart;
        // The start is a whole number from -100 to 99.
        EXPECT_EQ(start, static_cast<float>(static_cast<int>(start)));
        EXPECT_GE(start, -100.f);
        EXPECT_LT(start, 100.f);
    }
    engine::Random::SetTrace(false);
    // Fading in starts silent and sustained; the others start at full strength.
    shaker->StopAll();
    BattleEvents::EXPLO_SHAKE.Raise(ShakeType::L);
    EXPECT_FLOAT_EQ(shaker->shakeInstances().front()->fadeLevel(), 0.f);
    EXPECT_TRUE(shaker->shakeInstances().front()->sustained());
    EXPECT_EQ(shaker->shakeInstances().front()->positionInfluence, engine::Vector3(1.5f, 0.15f, 1.5f));
    shaker->StopAll();
    BattleEvents::EXPLO_SHAKE.Raise(ShakeType::XXXL);
    EXPECT_FLOAT_EQ(shaker->shakeInstances().front()->fadeLevel(), 1.f);
    EXPECT_FALSE(shaker->shakeInstances().front()->sustained());
    EXPECT_EQ(shaker->shakeInstances().front()->rotationInfluence, engine::Vector3(0.f, 0.f, 4.f));
}

TEST_F(CameraTest, TheMainMenuCruisesSlowlyAndAGameStartKeepsTheView) {
    // Draws map to x in [-6.25, 47] and y in [-4.5, 36].
    ScriptRandom({0.f, 1.f, 0.5f, 0.5f});
    MenuEvent::MENU_MAIN.Raise();
    EXPECT_EQ(controller->currentMode, CameraModeType::CRUISING);
    EXPECT_EQ(camPos(), engine::Vector3(-6.25f, 36.f, -20.f));
    // The first two draws place the view and the next two the target, x before y: -6.25 + 0.5 x
    // 53.25 = 20.375 and -4.5 + 0.5 x 40.5 = 15.75.
    EXPECT_NEAR(controller->targetPosition.x, 20.375f, 1e-4f);
    EXPECT_NEAR(controller->targetPosition.y, 15.75f, 1e-4f);

    // A hundredth of a unit per frame, paused or not, and pointer drags do nothing.
    engine::Time::timeScale = 0.f;
    const engine::Vector3 before = camPos();
    HoldMouseAt(kCentre);
    HoldMouseAt(kCentre + engine::Vector2(200.f, 0.f));
    ReleaseMouse();
    // Two holds and a release make three frames of 0.01 each.
    EXPECT_NEAR((camPos() - before).magnitude(), 0.03f, 1e-4f);
    EXPECT_NEAR(controller->targetPosition.x, 20.375f, 1e-4f);
    engine::Time::timeScale = 1.f;

    // Within 5 of the target (rounded), a new target is drawn.
    cam->transform().setPosition({18.f, 14.f, -20.f});
    // The view now stands about 2.95 from the target, which is within reach, so the next frame
    // uses both draws: 1 gives x = 47 and 0 gives y = -4.5.
    ScriptRandom({1.f, 0.f});
    Step();
    EXPECT_EQ(controller->targetPosition, engine::Vector3(47.f, -4.5f, -20.f));

    GameEvent::GAME_STARTED.Raise();
    EXPECT_EQ(controller->currentMode, CameraModeType::PLAYING);
    const engine::Vector3 at = camPos();
    Step();
    // No jump: one eased frame from the menu view toward the last target.
    const engine::Vector3 eased = at + (controller->targetPosition - at) * (2.f / 60.f);
    EXPECT_NEAR(camPos().x, eased.x, 1e-3f);
    EXPECT_NEAR(camPos().y, eased.y, 1e-3f);
}

TEST_F(CameraTest, TheBoundsKeepTheViewOnTheMapButNotTheTarget) {
    engine::GameObject* layer = Create("Boundsmap");
    auto* box = layer->AddComponent<engine::BoxCollider2D>();
    box->setSize({81.f, 65.f});
    // Centred at (40.5, 32.5), the box spans 0 to 81 and 0 to 65.
    box->setOffset({40.5f, 32.5f});
    auto* bounds = layer->AddComponent<Tool::DragCameraBounds>();
    // The component reads the box for its measurements and switches it off.
    EXPECT_FALSE(box->enabled());
    controller->targetPosition = engine::Vector3(-50.f, 100.f, -20.f);
    // View and target share the spot outside the map, so easing has no part in the move and only
    // the bounds can bring the view back.
    cam->transform().setPosition({-50.f, 100.f, -20.f});
    Step();
    // a = 7.5 + 2.2 = 9.7; the half width is a x 1280 / 720.
    EXPECT_NEAR(camPos().x, 9.7f * 1280.f / 720.f, 1e-3f);
    EXPECT_NEAR(camPos().y, 65.f - 9.7f, 1e-3f);
    EXPECT_EQ(controller->targetPosition, engine::Vector3(-50.f, 100.f, -20.f));
    EXPECT_NEAR(bounds->bounds.max().x, 81.f, 1e-4f);

    // Without a box the component brings its own.
    engine::GameObject* bare = Create("Bare");
    bare->AddComponent<Tool::DragCameraBounds>();
    EXPECT_NE(bare->GetComponent<engine::BoxCollider2D>(), nullptr);
}

}  // namespace

namespace {

// The game scene as it starts: the map builder's bounds layer keeps the view on the map.
class GameSceneCameraTest : public vexmoor::test::CoreTestFixture {};

TEST_F(GameSceneCameraTest, TheBuiltMapKeepsTheCameraOnIt) {
    LoadGameScene();
    ASSERT_TRUE(StepUntil([&] { return CountOf("InitEvent.FULL_MAP_SET_UP") > 0; }, 400));
    Step();
    std::vector<Tool::DragCameraBounds*> found;
    engine::Transform* grid = Model::Strings::SceneTransforms::GRID();
    ASSERT_NE(grid, nullptr);
    for (int i = 0; i < grid->childCount(); ++i)
        if (auto* b = grid->GetChild(i)->gameObject().GetComponent<Tool::DragCameraBounds>()) found.push_back(b);
    // Exactly one direct child of the grid carries the bounds; a second would also act on the
    // view.
    ASSERT_EQ(found.size(), 1u);
    const engine::Bounds area = found[0]->bounds;
    ASSERT_GT(area.size().x, 0.f);

    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    auto* controller = cam->GetComponent<Controller::CameraController>();
    ASSERT_NE(controller, nullptr);
    // Far off to the right and below, for view and target alike, so that the way back cannot come
    // from easing.
    const engine::Vector3 far(area.max().x + 500.f, area.min().y - 500.f, cam->transform().position().z);
    controller->targetPosition = far;
    cam->transform().setPosition(far);
    Step();
    const engine::Vector3 p = cam->transform().position();
    EXPECT_LT(p.x, area.max().x);
    EXPECT_GT(p.y, area.min().y);
    // The opposite edges matter too: a correction that overshoots would pass the two checks above.
    EXPECT_GT(p.x, area.min().x);
    EXPECT_LT(p.y, area.max().y);
}

}  // namespace
