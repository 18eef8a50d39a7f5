#include "combat/View/Weapons/MinigunView.h"

#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/Quaternion.h"
#include "engine/Transform.h"

namespace View::Weapons {

VEXMOOR_REGISTER_COMPONENT(MinigunView, "MinigunView");

// Counted per frame, as the barrels were tuned that way.
void MinigunView::Update() {
    if (fire) {
        tempspeed = speed;
        Turn(tempspeed);
    } else if (tempspeed > 0.f) {
        tempspeed -= 0.2f;
        Turn(tempspeed);
    }
}

// The map is seen along z, so the default spin is about the local z axis (the one that turns a
// picture on the map).
void MinigunView::Turn(float s) {
    engine::Quaternion r;
    switch (rotateAxis) {
        case Axis::X: r = engine::Quaternion::Euler(s, 0.f, 0.f); break;
        case Axis::Y: r = engine::Quaternion::Euler(0.f, s, 0.f); break;
        case Axis::Z:
        case Axis::Default: r = engine::Quaternion::Euler(0.f, 0.f, s); break;
    }
    transform().setLocalRotation(transform().localRotation() * r);
}

void MinigunView::ReadFields(const engine::FieldReader& fields) {
    ObjectView::ReadFields(fields);
    std::string axis;
    fields.Read("rotateAxis", axis);
    if (axis == "X") rotateAxis = Axis::X;
    else if (axis == "Y") rotateAxis = Axis::Y;
    else if (axis == "Z") rotateAxis = Axis::Z;
    else if (axis == "Default") rotateAxis = Axis::Default;
    fields.Read("speed", speed);
}

}  // namespace View::Weapons
