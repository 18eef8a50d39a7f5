#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
}

namespace Tool {

// Holds an enemy still for the seconds of an EMP shock while the enemy's own view has no shock
// of its own: each second it stops the unit's agent and flashes the shock effect; afterwards it
// gives the agent its design speed back. A new shock restarts the count.
class EmpShockTimer : public engine::Component {
public:
    EmpShockTimer() = default;
    EmpShockTimer(const EmpShockTimer& other) : Component(other) {}

    // Seconds left of the running shock.
    float remaining = 0.f;

    // Shocks the unit, adding the timer to it when it has none yet.
    static void Shock(engine::GameObject& enemy, float seconds);

private:
    void Begin(float seconds);
    engine::Routine Shocked();
    bool running = false;
};

}  // namespace Tool
