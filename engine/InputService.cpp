/*
 * Translates SDL events into the engine's keys, buttons, scroll and touches, and passes them on
 * through the Inject calls. Each frame it ages the known fingers, applies the display's events,
 * injects the finger list and last takes the Input snapshot, so events handled in a frame are
 * readable in that same frame. Fingers are tracked here between frames, because SDL reports
 * changes and not the full set.
 */
#include "engine/InputService.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/Display.h"

namespace engine {

// Input's state is static and outlives a service, so a new one starts with nothing held.
InputService::InputService() { Input::ResetAll(); }

KeyCode InputService::KeyFromSdl(std::int32_t key) {
    // Relies on both sides listing the letters in order: SDLK_c is A plus 2, which is C. The
    // digits and F keys below work the same way.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        // On many layouts "+" shares the "=" key; both mean plus to the game.
        case SDLK_PLUS:
        case SDLK_EQUALS: return KeyCode::Plus;
        case SDLK_MINUS: return KeyCode::Minus;
        case SDLK_KP_PLUS: return KeyCode::KeypadPlus;
        case SDLK_KP_MINUS: return KeyCode::KeypadMinus;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_PAGEUP: return KeyCode::PageUp;
        case SDLK_PAGEDOWN: return KeyCode::PageDown;
        // InjectKey ignores None, so unmapped keys have no effect.
        default: return KeyCode::None;
    }
}

// Converts window points to output pixels with y up. With an 800 x 600 window and a 1600 x 1200
// output the scale is 2, so the top row 0 becomes y 1199. Without a display the values pass
// through unscaled and unflipped.
Vector2 InputService::ToPixels(float wx, float wy, const Display* display) const {
    if (!display) return Vector2(wx, wy);
    float sx = 1.f, sy = 1.f;
    if (SDL_Window* window = display->window()) {
        // Mouse events come in window points; high-density outputs have more pixels than points.
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        // A window that reports no size keeps the scale at 1 instead of dividing by zero.
        if (ww > 0 && wh > 0) {
            sx = static_cast<float>(display->width()) / static_cast<float>(ww);
            sy = static_cast<float>(display->height()) / static_cast<float>(wh);
        }
    }
    // SDL counts rows from the top; the game's screen space has y up.
    return Vector2(wx * sx, static_cast<float>(display->height()) - 1.f - wy * sy);
}

// SDL gives finger positions as fractions of the window, so no point-to-pixel scale is needed:
// (0.5, 0.25) on 800 x 600 becomes (400, 450). Without a display the result stays a fraction.
Vector2 InputService::FingerToPixels(float x, float y, const Display* display) const {
    float w = display ? static_cast<float>(display->width()) : 1.f;
    float h = display ? static_cast<float>(display->height()) : 1.f;
    return Vector2(x * w, (1.f - y) * h);
}

// Gives the lowest number not in use, so ids stay small: with 0 and 2 taken it returns 1. An ended
// finger holds its id until AgeFingers removes it.
int InputService::FreeFingerId() const {
    for (int id = 0;; ++id)
        if (std::none_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.touch.fingerId == id; }))
            return id;
}

// Must run before the frame's events, so that an Ended or Canceled finger is reported for one
// frame and then removed, and the rest start as Stationary with no movement.
void InputService::AgeFingers() {
    auto ended = [](const Finger& f) {
        return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled;
    };
    std::size_t before = fingers_.size();
    fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(), ended), fingers_.end());
    // Set on removal so that BeginFrame injects the list even when the last finger has just gone.
    fingersChanged_ = fingers_.size() != before;
    for (Finger& f : fingers_) {
        f.touch.phase = TouchPhase::Stationary;
        f.touch.deltaPosition = Vector2();
    }
}

void InputService::HandleEvent(const SDL_Event& e, const Display* display) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // SDL repeats key-down events for a held key; they are not new presses.
            if (e.key.repeat) break;
            Input::InjectKey(KeyFromSdl(e.key.keysym.sym), e.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int button = -1;
            switch (e.button.button) {
                case SDL_BUTTON_LEFT: button = 0; break;
                case SDL_BUTTON_RIGHT: button = 1; break;
                case SDL_BUTTON_MIDDLE: button = 2; break;
                case SDL_BUTTON_X1: button = 3; break;
                case SDL_BUTTON_X2: button = 4; break;
                default: break;
            }
            // The position goes in even for buttons not mapped here, and it reaches the snapshot
            // together with the press, so a click is read where it happened.
            Input::InjectMousePosition(
                ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y), display));
            if (button >= 0) Input::InjectMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        case SDL_MOUSEMOTION:
            Input::InjectMousePosition(
                ToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), display));
            break;
        case SDL_MOUSEWHEEL: {
            // A flipped wheel reports reversed values; the sign turns them back to the usual
            // direction.
            float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
            Input::InjectScroll(Vector2(static_cast<float>(e.wheel.x) * sign, static_cast<float>(e.wheel.y) * sign));
            break;
        }
        case SDL_FINGERDOWN: {
            Finger f{static_cast<std::int64_t>(e.tfinger.fingerId), Touch{}};
            f.touch.fingerId = FreeFingerId();
            f.touch.position = FingerToPixels(e.tfinger.x, e.tfinger.y, display);
            f.touch.phase = TouchPhase::Began;
            fingers_.push_back(f);
            fingersChanged_ = true;
            break;
        }
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            auto it = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) {
                return f.sdlId == static_cast<std::int64_t>(e.tfinger.fingerId);
            });
            // The finger's start was not seen or it has already been removed, so there is nothing
            // to update.
            if (it == fingers_.end()) break;
            Vector2 p = FingerToPixels(e.tfinger.x, e.tfinger.y, display);
            // Adds up over the frame: moves from 10 to 14 to 20 give 4 + 6 = 10.
            it->touch.deltaPosition += p - it->touch.position;
            it->touch.position = p;
            // Began survives movement in the same frame, so the game still sees the start. Ended
            // replaces anything, so a finger that lands and lifts within one frame is seen only as
            // Ended.
            if (e.type == SDL_FINGERUP)
                it->touch.phase = TouchPhase::Ended;
            else if (it->touch.phase != TouchPhase::Began)
                it->touch.phase = TouchPhase::Moved;
            fingersChanged_ = true;
            break;
        }
        case SDL_WINDOWEVENT:
            // Keys released while another window has the focus never reach us: let go of all.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Starts at 1 to skip None. Keys that were not held get no up edge, because Press
                // ignores a release without a press.
                for (int k = 1; k < static_cast<int>(KeyCode::Count); ++k) Input::InjectKey(static_cast<KeyCode>(k), false);
                for (int b = 0; b < 5; ++b) Input::InjectMouseButton(b, false);
                // Canceled, not Ended, lets the game tell a lost touch from a lifted one; the next
                // AgeFingers removes them.
                for (Finger& f : fingers_) f.touch.phase = TouchPhase::Canceled;
                fingersChanged_ = fingersChanged_ || !fingers_.empty();
            }
            break;
        default: break;
    }
}

// The order matters: ageing after the events would erase their phases, and a snapshot before them
// would delay input by a frame.
void InputService::BeginFrame(World& world) {
    AgeFingers();
    if (Display* display = world.FindService<Display>())
        for (const SDL_Event& e : display->events()) HandleEvent(e, display);
    // Only real fingers override the touches; without any, injected touches stand.
    if (fingersChanged_ || !fingers_.empty()) {
        std::vector<Touch> touches;
        touches.reserve(fingers_.size());
        // Passes on the whole list, unchanged fingers included, because an injected list replaces
        // the old one.
        for (const Finger& f : fingers_) touches.push_back(f.touch);
        Input::InjectTouches(touches);
    }
    fingersChanged_ = false;
    // Last, so that everything injected above is part of this frame's snapshot.
    Input::BeginFrame();
}

}  // namespace engine
