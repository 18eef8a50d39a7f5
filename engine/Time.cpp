/*
 * Defines the clock values shared by the whole program and their starting state; Reset puts each
 * of them back to the value it is initialised with here.
 */
#include "engine/Time.h"

namespace engine {

float Time::deltaTime = 0.f;
float Time::unscaledDeltaTime = 0.f;
float Time::time = 0.f;
float Time::unscaledTime = 0.f;
float Time::fixedDeltaTime = 0.02f;
float Time::fixedTime = 0.f;
float Time::timeScale = 1.f;
int Time::frameCount = 0;
bool Time::inFixedTimeStep = false;

void Time::Reset() {
    deltaTime = unscaledDeltaTime = time = unscaledTime = fixedTime = 0.f;
    fixedDeltaTime = 0.02f;
    timeScale = 1.f;
    frameCount = 0;
    inFixedTimeStep = false;
}

}  // namespace engine
