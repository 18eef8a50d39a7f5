/*
 * Moves an object round the position it had at Start, with the angle advancing by game time.
 */
#include "world/Tool/ObjectCircler.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace Tool {

VEXMOOR_REGISTER_COMPONENT(ObjectCircler, "ObjectCircler");

void ObjectCircler::Start() {
    const engine::Vector3 p = transform().position();
    _centre = engine::Vector2(p.x, p.y);
}

void ObjectCircler::Update() {
    _angle += RotateSpeed * engine::Time::deltaTime;
    // Angle 0 lies straight above the centre and a positive speed turns clockwise: with Radius
    // 0.5, centre (3, 4) gives (3, 4.5) at angle 0.
    transform().setPosition(engine::Vector3(_centre.x + Radius * std::sin(_angle), _centre.y + Radius * std::cos(_angle), 0.f));
}

void ObjectCircler::ReadFields(const engine::FieldReader& fields) {
    fields.Read("RotateSpeed", RotateSpeed);
    fields.Read("Radius", Radius);
}

}  // namespace Tool
