/*
 * Keeps two copies of the input in one static state: a pending one that the Inject calls write,
 * and a snapshot that the getters read. BeginFrame moves the first into the second, so answers
 * stay the same for a whole frame. It runs either when called directly or at the first read of a
 * new frame.
 */
#include "engine/Input.h"

#include <array>
#include <optional>

#include "engine/Time.h"

namespace engine {
namespace {
constexpr int kKeys = static_cast<int>(KeyCode::Count);
constexpr int kButtons = 5;

// A press and release between two snapshots leaves held false with down and up both true, so a
// quick tap is not lost.
struct Edges {
    bool held = false;
    bool down = false;
    bool up = false;
};

struct State {
    // What the Inject calls gathered since the last snapshot.
    std::array<Edges, kKeys> pendingKeys{};
    std::array<Edges, kButtons> pendingButtons{};
    Vector2 pendingMouse;
    Vector2 pendingScroll;
    // Empty means nothing was injected and old fingers carry on; an injected empty list removes
    // them.
    std::optional<std::vector<Touch>> pendingTouches;

    // The snapshot the game reads during a frame.
    std::array<Edges, kKeys> keys{};
    std::array<Edges, kButtons> buttons{};
    Vector2 mouse;
    Vector2 mouseDelta;
    Vector2 scroll;
    std::vector<Touch> touches;
    bool anyDown = false;
    int frame = 0;
};

State& S() {
    static State state;
    return state;
}

int KeyIndex(KeyCode key) {
    int i = static_cast<int>(key);
    // None is 0 and maps to -1 like values out of range, so callers ignore it.
    return i > 0 && i < kKeys ? i : -1;
}

// Records an edge only when the state changes, so repeated presses of a held key add nothing.
void Press(Edges& e, bool down) {
    if (down && !e.held) e.down = true;
    if (!down && e.held) e.up = true;
    e.held = down;
}

// Takes the snapshot once per frame when no service did it for this frame.
const State& Current() {
    State& s = S();
    if (s.frame != Time::frameCount) Input::BeginFrame();
    return s;
}

template <std::size_t N>
void Advance(std::array<Edges, N>& pending, std::array<Edges, N>& snapshot, bool& anyDown) {
    // Edges are cleared once copied, but held stays, as the next Press compares against it.
    // anyDown accumulates over both calls, so the caller resets it first.
    for (std::size_t i = 0; i < N; ++i) {
        snapshot[i] = pending[i];
        anyDown = anyDown || pending[i].down;
        pending[i].down = false;
        pending[i].up = false;
    }
}
}  // namespace

bool Input::GetKey(KeyCode key) {
    int i = KeyIndex(key);
    return i >= 0 && Current().keys[i].held;
}

bool Input::GetKeyDown(KeyCode key) {
    int i = KeyIndex(key);
    return i >= 0 && Current().keys[i].down;
}

bool Input::GetKeyUp(KeyCode key) {
    int i = KeyIndex(key);
    return i >= 0 && Current().keys[i].up;
}

bool Input::anyKeyDown() { return Current().anyDown; }

bool Input::GetMouseButton(int button) { return button >= 0 && button < kButtons && Current().buttons[button].held; }
bool Input::GetMouseButtonDown(int button) {
    return button >= 0 && button < kButtons && Current().buttons[button].down;
}
bool Input::GetMouseButtonUp(int button) { return button >= 0 && button < kButtons && Current().buttons[button].up; }

Vector3 Input::mousePosition() { return Vector3(Current().mouse); }
Vector2 Input::mousePositionDelta() { return Current().mouseDelta; }
Vector2 Input::mouseScrollDelta() { return Current().scroll; }

int Input::touchCount() { return static_cast<int>(Current().touches.size()); }

Touch Input::GetTouch(int index) {
    const State& s = Current();
    if (index < 0 || index >= static_cast<int>(s.touches.size())) return Touch{};
    return s.touches[static_cast<std::size_t>(index)];
}

// Desktop builds always have a pointer.
bool Input::mousePresent() { return true; }

void Input::InjectKey(KeyCode key, bool down) {
    int i = KeyIndex(key);
    if (i >= 0) Press(S().pendingKeys[i], down);
}

void Input::InjectMouseButton(int button, bool down) {
    if (button >= 0 && button < kButtons) Press(S().pendingButtons[button], down);
}

void Input::InjectMousePosition(const Vector2& pixels) { S().pendingMouse = pixels; }
// Adds up, since several wheel steps may arrive in one frame; for the position the last value
// wins.
void Input::InjectScroll(const Vector2& delta) { S().pendingScroll += delta; }
void Input::InjectTouches(const std::vector<Touch>& touches) { S().pendingTouches = touches; }

void Input::ResetAll() {
    State& s = S();
    s = State{};
    // Marks this frame as taken, so input injected after the reset waits for the next snapshot.
    s.frame = Time::frameCount;
}

// Run it once a frame: a second call would overwrite the down and up edges with cleared ones
// before everyone has read them.
void Input::BeginFrame() {
    State& s = S();
    s.frame = Time::frameCount;
    s.anyDown = false;
    Advance(s.pendingKeys, s.keys, s.anyDown);
    Advance(s.pendingButtons, s.buttons, s.anyDown);
    // Must precede the next line, which overwrites the old position: from x 100 to 130 gives 30.
    s.mouseDelta = s.pendingMouse - s.mouse;
    s.mouse = s.pendingMouse;
    s.scroll = s.pendingScroll;
    s.pendingScroll = Vector2();
    if (s.pendingTouches) {
        s.touches = std::move(*s.pendingTouches);
        // Moving the list out does not empty the optional; without the reset the next frame would
        // take it as a new injection.
        s.pendingTouches.reset();
    } else {
        std::vector<Touch> kept;
        for (Touch t : s.touches) {
            // An ended finger has been visible for one frame by now.
            if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
            t.phase = TouchPhase::Stationary;
            t.deltaPosition = Vector2();
            kept.push_back(t);
        }
        s.touches = std::move(kept);
    }
}

}  // namespace engine
