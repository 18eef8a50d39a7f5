#pragma once
#include <cstdint>
#include <vector>

#include "engine/Input.h"
#include "engine/World.h"

union SDL_Event;

namespace engine {

class Display;

// Feeds Input from the window's SDL events at the start of every frame, then takes the frame's
// input snapshot. Headless runs have no events; the snapshot still advances so that injected
// input shows up. A new service starts from released keys and buttons.
class InputService : public WorldService {
public:
    InputService();
    void BeginFrame(World& world) override;

    // The key code for an SDL key code (KeyCode::None for keys the game does not read).
    static KeyCode KeyFromSdl(std::int32_t sdlKey);
    // Applies one SDL event to the pending input; sizes convert window points to output pixels.
    void HandleEvent(const SDL_Event& event, const Display* display);

private:
    struct Finger {
        std::int64_t sdlId;
        Touch touch;
    };
    Vector2 ToPixels(float windowX, float windowY, const Display* display) const;
    Vector2 FingerToPixels(float x, float y, const Display* display) const;
    void AgeFingers();
    int FreeFingerId() const;

    std::vector<Finger> fingers_;
    bool fingersChanged_ = false;
};

}  // namespace engine
