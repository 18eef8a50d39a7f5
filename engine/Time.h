#pragma once

namespace engine {

// Frame time, set by the world at the start of every frame (and inside fixed steps).
class Time {
public:
    static float deltaTime;          // scaled; the fixed step inside FixedUpdate
    static float unscaledDeltaTime;
    static float time;               // scaled game time since start
    static float unscaledTime;
    static float fixedDeltaTime;     // 0.02 s
    static float fixedTime;
    static float timeScale;          // 0 (paused) or 1 in this game
    static int frameCount;
    static bool inFixedTimeStep;

    static void Reset();
};

}  // namespace engine
