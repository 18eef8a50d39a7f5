/*
 * Rolls wheels and steers them through an extra transform put between each wheel and the unit.
 * Start settles the wheel list, builds these suspensions and finds the agent; Update poses both
 * with the current speed and angle, then eases the values for the next frame. The list comes from
 * ReadFields or, when that leaves it empty, from the unit's children.
 */
#include "combat/Tool/WheelAnimator.h"

#include "combat/View/Enemies/EnemyView.h"
#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/NavMeshAgent.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace Tool {

VEXMOOR_REGISTER_COMPONENT(WheelAnimator, "WheelAnimator");

void WheelAnimator::Start() {
    // A second run would hang the wheels under one more suspension.
    if (started_) return;
    started_ = true;
    // Wheels given by the template are kept; otherwise the children named "Wheel..." turn,
    // those with "Front" in their name steering.
    if (wheels.empty())
        for (engine::Transform* c : transform().children())
            if (c->gameObject().name().rfind("Wheel", 0) == 0) {
                AnimatedWheel w;
                w.transform = c;
                w.front = c->gameObject().name().find("Front") != std::string::npos;
                wheels.push_back(w);
            }
    // Done in a second pass because new suspensions become children of this transform, the list
    // the search above walks.
    for (AnimatedWheel& w : wheels) {
        engine::Transform* wheel = w.transform.get();
        if (!wheel) continue;
        // Steering overwrites the whole local rotation, while rolling adds to it. On one transform
        // the steering would wipe out the roll, so each gets its own.
        engine::GameObject* suspension = world().CreateObject("Suspension", &transform());
        suspension->transform().setPosition(wheel->position());
        suspension->transform().setRotation(wheel->rotation());
        wheel->SetParent(&suspension->transform(), true);
        w.parent = &suspension->transform();
    }
    if (auto* view = GetComponentInParent<View::Enemies::EnemyView>()) agent_ = view->agent();
}

void WheelAnimator::Update() {
    const float dt = engine::Time::deltaTime;
    for (AnimatedWheel& w : wheels) {
        // With an angle of 20, front wheels take 20 and the others -20 under all-wheel steering,
        // or 0 without it.
        const float a = w.front ? actualAngle : (allWheelSteering ? -actualAngle : 0.f);
        if (engine::Transform* s = w.parent.get()) s->setLocalEulerAngles(engine::Vector3(0.f, a, 0.f));
        if (engine::Transform* wheel = w.transform.get()) wheel->Rotate(engine::Vector3(actualSpeed * dt, 0.f, 0.f));
    }
    if (engine::NavMeshAgent* agent = agent_.get()) {
        actualSpeed = engine::Mathf::Lerp(actualSpeed, speed * agent->speed(), dt);
        actualAngle = engine::Mathf::Lerp(actualAngle, steerAngle, dt);
    }
}

void WheelAnimator::ReadFields(const engine::FieldReader& fields) {
    fields.Read("speed", speed);
    fields.Read("steerAngle", steerAngle);
    fields.Read("allWheelSteering", allWheelSteering);
    // "wheels": records of {"transform": object path, "front": bool, "side": "Left" | "Right"}.
    const engine::FieldReader::Json* list = fields.Raw("wheels");
    // A missing list leaves the wheels as they are, so Start can search for them.
    if (!list) return;
    if (!list->is_array()) fields.Fail("wheels", "expected an array of wheel records");
    // Sized first: the object paths resolve into the records later.
    wheels.assign(list->size(), AnimatedWheel());
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto& record = (*list)[i];
        if (!record.is_object()) fields.Fail("wheels", "expected a wheel record");
        const engine::FieldReader wheel = fields.Nested(record);
        wheel.ReadRef("transform", wheels[i].transform);
        wheel.Read("front", wheels[i].front);
        // A name other than these two is refused and leaves the side unchanged.
        wheel.ReadEnum<WheelSide>("side", wheels[i].side, [](std::string_view name, WheelSide& out) {
            if (name == "Left") out = WheelSide::Left;
            else if (name == "Right") out = WheelSide::Right;
            else return false;
            return true;
        });
    }
}

void WheelAnimator::RemapReferences(const engine::CloneMap& map) {
    for (AnimatedWheel& w : wheels) {
        map.Remap(w.transform);
        // Set only by Start, so this matters when a unit that has already run is copied.
        map.Remap(w.parent);
    }
}

}  // namespace Tool
