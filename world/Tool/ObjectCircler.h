#pragma once
#include "engine/Component.h"
#include "engine/Vector2.h"

namespace Tool {

// Moves its object round a small circle in game time: the drift of the water and magma layers.
class ObjectCircler : public engine::Component {
public:
    float RotateSpeed = 0.5f;  // radians per second
    float Radius = 0.5f;       // world units

    void Start() override;
    void Update() override;
    void ReadFields(const engine::FieldReader& fields) override;

private:
    engine::Vector2 _centre;
    float _angle = 0.f;
};

}  // namespace Tool
