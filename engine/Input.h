#pragma once
#include <string>
#include <vector>

#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace engine {

// Keys the game reads (names as in the key-code tables of common engines).
enum class KeyCode {
    None, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Backspace, Tab, LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    UpArrow, DownArrow, LeftArrow, RightArrow, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Plus, Minus, KeypadPlus, KeypadMinus, Delete, Home, End, PageUp, PageDown,
    Count
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;       // pixels, origin bottom-left
    Vector2 deltaPosition;  // since the last frame
    TouchPhase phase = TouchPhase::Began;
};

// The input of the current frame. Screen positions are in pixels with the origin at the
// bottom-left corner and y pointing up. The input service fills it from SDL events at the start
// of every frame; tests fill it through the Inject calls.
class Input {
public:
    static bool GetKey(KeyCode key);      // held
    static bool GetKeyDown(KeyCode key);  // went down this frame
    static bool GetKeyUp(KeyCode key);    // went up this frame
    static bool anyKeyDown();
    static bool GetMouseButton(int button);  // 0 primary, 1 secondary, 2 middle
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    // How far the pointer moved since the last frame, in pixels (y up).
    static Vector2 mousePositionDelta();
    static Vector2 mouseScrollDelta();
    static int touchCount();
    static Touch GetTouch(int index);  // a default touch for an index out of range
    static bool mousePresent();

    // Test and platform feeding: applied to the next frame's snapshot.
    static void InjectKey(KeyCode key, bool down);
    static void InjectMouseButton(int button, bool down);
    static void InjectMousePosition(const Vector2& pixels);
    static void InjectScroll(const Vector2& delta);
    // The touches of the next frame as given. A frame without injected touches keeps the
    // fingers that are still down, as Stationary, and drops those that ended.
    static void InjectTouches(const std::vector<Touch>& touches);
    static void ResetAll();
    // Moves the pending state into the snapshot (called once a frame by the input service).
    // In a world without the service the first read of a new frame does it, so injected input
    // still shows up one frame later.
    static void BeginFrame();
};

}  // namespace engine
