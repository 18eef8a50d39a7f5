#pragma once
#include "engine/Component.h"

namespace Tool {

// Turns its object about one local axis by a fixed angle every frame (so the turn rate follows
// the frame rate, as the turbines' rotors were tuned).
class PassiveRotation : public engine::Component {
public:
    enum class RotationAxis { xAxis = 0, yAxis = 1, zAxis = 2 };

    PassiveRotation() = default;
    PassiveRotation(const PassiveRotation& other)
        : Component(other), axis(other.axis), rotationSpeed(other.rotationSpeed) {}

    RotationAxis axis = RotationAxis::xAxis;
    float rotationSpeed = 0.f;  // degrees per frame

    void Update() override;
    // "axis" ("xAxis", "yAxis", "zAxis"), "rotationSpeed".
    void ReadFields(const engine::FieldReader& fields) override;
};

}  // namespace Tool
