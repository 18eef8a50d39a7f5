#pragma once
#include "engine/Component.h"

namespace Tool {

// A rotor that turns about its own z axis at `speed` degrees per second of game time. Templates
// may carry it; the turbines in the game turn by PassiveRotation instead.
class Windturbine : public engine::Component {
public:
    Windturbine() = default;
    Windturbine(const Windturbine& other) : Component(other), speed(other.speed) {}

    float speed = 80.f;
    float angle = 0.f;

    void Start() override;
    void Update() override;
    // "speed".
    void ReadFields(const engine::FieldReader& fields) override;
};

}  // namespace Tool
