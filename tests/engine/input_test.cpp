/*
 * Feeds keys, mouse, touches and SDL window events into the engine and checks what the per-frame
 * input queries report, then checks the platform and screen wrappers in a headless run. Input
 * arrives either through the Inject calls or as events placed in the Display's list, and becomes
 * readable only once a Step has started the next frame. The Input state is static and outlives a
 * test's world, so both input fixtures reset it. The platform tests use the bare harness, where
 * asking the world for a Display is what brings one into play.
 */
#include <SDL2/SDL.h>

#include "engine/Display.h"
#include "engine/Input.h"
#include "engine/InputService.h"
#include "engine/Platform.h"
#include "engine/Screen.h"
#include "harness/Harness.h"

using namespace engine;

namespace {
class InputTest : public vexmoor::test::Harness {
protected:
    // Asking for the service is enough to make it part of the world. It has to happen before the
    // first Step, so that the frame itself takes the input snapshot.
    void SetUp() override { world().Service<InputService>(); }
    // Some tests end with input still active: the touch test finishes with finger 0 down. Without
    // the reset that state would reach the next test.
    void TearDown() override { Input::ResetAll(); }

    // Runs one frame with these window events, as the window's event poll would deliver them.
    void StepWith(std::vector<SDL_Event> events) {
        // Held by reference, so that the events land in the display belonging to this world and
        // not in a copy.
        Display& d = world().Service<Display>();
        d.events() = std::move(events);
        Step();
        // Events left in the list could be delivered again by a later plain Step, turning a touch
        // that should read Stationary back into Began.
        d.events().clear();
    }
    static SDL_Event Key(SDL_Keycode key, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = key;
        return e;
    }
};

// Two edges around a level: down and up last for one frame, held lasts as long as the key does. A
// fresh press is therefore {true, true, false}.
struct KeyState {
    bool down, held, up;
};
// The checks are non-fatal, so one wrong flag does not hide the other two. A failure is reported
// at these lines, not at the caller's.
void ExpectKey(KeyCode k, KeyState s) {
    EXPECT_EQ(Input::GetKeyDown(k), s.down);
    EXPECT_EQ(Input::GetKey(k), s.held);
    EXPECT_EQ(Input::GetKeyUp(k), s.up);
}
}  // namespace

TEST_F(InputTest, KeyGoesDownThenHeldThenUpAcrossFrames) {
    Input::InjectKey(KeyCode::A, true);
    ExpectKey(KeyCode::A, {false, false, false});  // nothing before the frame starts
    Step();
    ExpectKey(KeyCode::A, {true, true, false});
    EXPECT_TRUE(Input::anyKeyDown());
    Input::InjectKey(KeyCode::A, true);  // a repeat is no new press
    Step();
    ExpectKey(KeyCode::A, {false, true, false});
    EXPECT_FALSE(Input::anyKeyDown());
    Input::InjectKey(KeyCode::A, false);
    Step();
    ExpectKey(KeyCode::A, {false, false, true});
    Step();
    ExpectKey(KeyCode::A, {false, false, false});
    // D was never injected, so this shows that the life of A did not touch another key's state.
    ExpectKey(KeyCode::D, {false, false, false});
}

TEST_F(InputTest, PressAndReleaseWithinOneFrameShowBothEdges) {
    Input::InjectKey(KeyCode::Space, true);
    Input::InjectKey(KeyCode::Space, false);
    Step();
    // A tap shorter than a frame must not get lost. Both edges are reported while the level is
    // already false, because the last injected state was released.
    ExpectKey(KeyCode::Space, {true, false, true});
    // None and Count name no key, and asking for them has to answer false like any idle key.
    EXPECT_FALSE(Input::GetKey(KeyCode::None));
    EXPECT_FALSE(Input::GetKey(KeyCode::Count));
}

TEST_F(InputTest, MouseButtonEdgesPositionAndScroll) {
    Input::InjectMousePosition(Vector2(100, 40));
    Input::InjectMouseButton(0, true);
    Input::InjectScroll(Vector2(0, 1));
    // Scrolls within one frame add up: (0, 1) and (0, 2) read as (0, 3). The total starts again
    // from zero on the next frame, unlike the position, which stays.
    Input::InjectScroll(Vector2(0, 2));
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::mousePosition(), Vector3(100, 40, 0));
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 3));
    Input::InjectMousePosition(Vector2(90, 50));
    Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 0));
    // The difference between two snapshots: 90 - 100 = -10 and 50 - 40 = 10.
    EXPECT_EQ(Input::mousePositionDelta(), Vector2(-10, 10));
    Input::InjectMouseButton(0, false);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    Step();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    // Button numbers that were never pressed, a negative one included, read as false.
    EXPECT_FALSE(Input::GetMouseButton(-1));
    EXPECT_FALSE(Input::GetMouseButtonDown(7));
}

TEST_F(InputTest, TouchesKeepTheirFingersUntilTheyEnd) {
    // Each touch is finger id, position, delta and phase. A batch injected once stays in force
    // over later frames until a finger's Ended has been shown.
    Input::InjectTouches({{0, Vector2(10, 20), Vector2(), TouchPhase::Began},
                          {1, Vector2(50, 60), Vector2(), TouchPhase::Began}});
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(50, 60));
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    // Nothing was injected for this frame, so the finger persists and its phase moves from Began
    // to Stationary by itself.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::InjectTouches({{0, Vector2(12, 20), Vector2(2, 0), TouchPhase::Moved},
                          {1, Vector2(50, 60), Vector2(), TouchPhase::Ended}});
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // An ended touch stays readable for this one frame so that game code can react to it. The
    // following Step drops it, and the count goes from 2 to 1.
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    // The delta (2, 0) belonged to the frame of the move and must not repeat while the finger
    // rests.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));
    // Out of range gives a default touch, not a crash.
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(-1).position, Vector2(0, 0));
}

TEST_F(InputTest, WindowEventsBecomeInput) {
    // The window size takes part in the conversions below: the height of 600 flips the rows, and
    // both sides scale the finger's normalised position.
    world().Service<Display>().SetHeadlessSize(800, 600);
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 100;
    move.motion.y = 20;
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    // SDL numbers the right button 3 while the engine numbers it 1, so the check on
    // GetMouseButtonDown(1) covers the translation too.
    press.button.button = SDL_BUTTON_RIGHT;
    press.button.x = 100;
    press.button.y = 20;
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -1;
    SDL_Event repeat = Key(SDLK_w, true);
    // W has had no real press before, so a held W could only come from this repeat event.
    repeat.key.repeat = 1;
    StepWith({Key(SDLK_a, true), move, press, wheel});
    ExpectKey(KeyCode::A, {true, true, false});
    // SDL counts pixel rows from the top: row 20 of 600 becomes 600 - 1 - 20 = 579.
    EXPECT_EQ(Input::mousePosition(), Vector3(100, 579, 0)) << "rows count up from the bottom";
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, -1));
    StepWith({Key(SDLK_a, false), repeat});
    ExpectKey(KeyCode::A, {false, false, true});
    EXPECT_FALSE(Input::GetKey(KeyCode::W)) << "auto-repeat events are not presses";

    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    // SDL's finger ids can be arbitrary large numbers. The engine hands out small ones instead, so
    // the first finger is expected as 0.
    finger.tfinger.fingerId = 987654321;
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.25f;
    StepWith({finger});
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // SDL gives fingers as fractions of the window from the top left: 0.25 * 800 = 200 and (1 -
    // 0.25) * 600 = 450.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(200, 450));
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    finger.type = SDL_FINGERUP;
    StepWith({finger});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, LosingFocusReleasesHeldKeys) {
    StepWith({Key(SDLK_LEFT, true)});
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftArrow));
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    // A key let go while another window has the focus may send no release here. Losing the focus
    // therefore has to produce the up edge, or the arrow would stay held.
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    StepWith({focus});
    ExpectKey(KeyCode::LeftArrow, {false, false, true});
}

TEST(InputKeyMap, SdlKeysMapToKeyCodes) {
    // Mostly the two ends of each run (A to Z, 0 to 9, F1 to F12) and keys with their own mapping,
    // such as equals, which lands on Plus. F13 and caps lock stand for keys without a counterpart,
    // which give None.
    const std::pair<SDL_Keycode, KeyCode> cases[] = {
        {SDLK_a, KeyCode::A},          {SDLK_z, KeyCode::Z},           {SDLK_0, KeyCode::Alpha0},
        {SDLK_9, KeyCode::Alpha9},     {SDLK_F1, KeyCode::F1},         {SDLK_F12, KeyCode::F12},
        {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_UP, KeyCode::UpArrow},   {SDLK_RIGHT, KeyCode::RightArrow},
        {SDLK_LSHIFT, KeyCode::LeftShift}, {SDLK_RALT, KeyCode::RightAlt}, {SDLK_EQUALS, KeyCode::Plus},
        {SDLK_KP_MINUS, KeyCode::KeypadMinus}, {SDLK_PAGEDOWN, KeyCode::PageDown}, {SDLK_F13, KeyCode::None},
        {SDLK_CAPSLOCK, KeyCode::None},
    };
    for (const auto& [sdl, key] : cases) EXPECT_EQ(InputService::KeyFromSdl(sdl), key) << SDL_GetKeyName(sdl);
}

// Worlds built without the input service (some unit tests) still see injected input a frame later.
class InputWithoutServiceTest : public vexmoor::test::Harness {
protected:
    void SetUp() override { Input::ResetAll(); }
};

// With no service to take the snapshot at the start of the frame, the first query of a new frame
// takes it. Later queries in that frame must not take another, or the down edge would vanish
// between two readers.
TEST_F(InputWithoutServiceTest, FirstReadOfAFrameTakesTheSnapshot) {
    Input::InjectKey(KeyCode::S, true);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::S));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::S)) << "a second read in the same frame sees the same snapshot";
    // Two frames pass without a query. The next read must still drop the old down edge and keep
    // the key held.
    Step(2);
    ExpectKey(KeyCode::S, {false, true, false});
    // S is still held, and this fixture resets only before a test, so the state is cleared here
    // for whichever fixture runs next.
    Input::ResetAll();
}

using PlatformTest = vexmoor::test::Harness;

TEST_F(PlatformTest, OpenUrlOpensOnlyWebAddresses) {
    // The scheme must stand at the very start and is compared without regard to case. Something
    // has to follow it, and a space or line break refuses the address.
    const std::pair<const char*, bool> cases[] = {
        {"https://example.org/vexmoor", true},
        {"HTTP://example.org", true},
        {"http://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.org", false},
        {"ftp://example.org", false},
        {"-https://example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--new-window", false},
        {"", false},
    };
    for (const auto& [url, ok] : cases) EXPECT_EQ(Platform::IsOpenableUrl(url), ok) << url;

    EXPECT_FALSE(Platform::OpenURL("file:///etc/passwd"));
    EXPECT_TRUE(engine::Debug::Contains(engine::LogLevel::Error, "Platform:OpenURL refused file:///etc/passwd"));
    // No window in tests: a web address is logged, never launched.
    EXPECT_FALSE(Platform::OpenURL("https://example.org"));
    EXPECT_TRUE(Logged("Platform:OpenURL https://example.org (headless, not opened)"));
}

TEST_F(PlatformTest, DesktopAnswersAndTheMobileLayoutFlag) {
    EXPECT_EQ(Platform::platform(), RuntimePlatform::Desktop);
    EXPECT_FALSE(Platform::isMobilePlatform());
    EXPECT_FALSE(Platform::isEditor());
    EXPECT_FALSE(Platform::mobileMode());
    // mobileMode follows the layout flag, while isMobilePlatform goes on describing the real
    // platform.
    Platform::setMobileLayout(true);
    EXPECT_TRUE(Platform::mobileMode());
    EXPECT_FALSE(Platform::isMobilePlatform()) << "the layout flag is no platform";
    // The flag is not part of the test's world, so it is put back before other tests can see it.
    Platform::ResetMobileLayout();
    EXPECT_FALSE(Platform::mobileLayout());

    // Quit only raises a request on the world, which is why the test can go on and read it.
    Platform::Quit();
    EXPECT_TRUE(world().quitRequested());
}

TEST_F(PlatformTest, ScreenReadsTheDisplay) {
    // This has to come before the Service call below, which gives the world a display and with it
    // another source for the size.
    EXPECT_EQ(Screen::width(), 1280) << "the headless size without a display";
    Display& d = world().Service<Display>();
    d.SetHeadlessSize(640, 360);
    EXPECT_EQ(Screen::width(), 640);
    EXPECT_EQ(Screen::height(), 360);
    EXPECT_GT(Screen::dpi(), 0.f);
    Screen::setFullScreen(true);
    EXPECT_TRUE(d.fullscreen());
    EXPECT_TRUE(Screen::fullScreen());
    Screen::setFullScreen(false);
    Platform::KeepScreenAwake(true);
    // KeepScreenAwake works through the sleep timeout: true selects the never-sleep value, false
    // hands the choice back to the system.
    EXPECT_EQ(Screen::sleepTimeout(), Screen::kNeverSleep);
    Platform::KeepScreenAwake(false);
    EXPECT_EQ(Screen::sleepTimeout(), Screen::kSystemSetting);
}
