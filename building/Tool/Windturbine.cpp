#include "building/Tool/Windturbine.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace Tool {

VEXMOOR_REGISTER_COMPONENT(Windturbine, "Windturbine");

void Windturbine::Start() { angle = 0.f; }

void Windturbine::Update() {
    angle += std::fmod(engine::Time::deltaTime * speed, 360.f);
    // Kept within a turn so that the angle never loses precision over a long game.
    angle = std::fmod(angle, 360.f);
    transform().setLocalEulerAngles(engine::Vector3(0.f, 0.f, angle));
}

void Windturbine::ReadFields(const engine::FieldReader& fields) { fields.Read("speed", speed); }

}  // namespace Tool
