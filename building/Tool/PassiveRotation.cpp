/*
 * Adds a fixed step to one local Euler angle on each Update, without scaling by frame time: a
 * rotationSpeed of 2 turns 120 degrees per second at 60 frames per second.
 */
#include "building/Tool/PassiveRotation.h"

#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/Transform.h"

namespace Tool {

VEXMOOR_REGISTER_COMPONENT(PassiveRotation, "PassiveRotation");

void PassiveRotation::Update() {
    engine::Vector3 e = transform().localEulerAngles();
    switch (axis) {
        case RotationAxis::xAxis: e.x += rotationSpeed; break;
        case RotationAxis::yAxis: e.y += rotationSpeed; break;
        case RotationAxis::zAxis: e.z += rotationSpeed; break;
    }
    transform().setLocalEulerAngles(e);
}

void PassiveRotation::ReadFields(const engine::FieldReader& fields) {
    // The parser answers false for an unknown axis name and leaves its output untouched.
    fields.ReadEnum<RotationAxis>("axis", axis, [](std::string_view s, RotationAxis& out) {
        if (s == "xAxis") out = RotationAxis::xAxis;
        else if (s == "yAxis") out = RotationAxis::yAxis;
        else if (s == "zAxis") out = RotationAxis::zAxis;
        else return false;
        return true;
    });
    fields.Read("rotationSpeed", rotationSpeed);
}

}  // namespace Tool
