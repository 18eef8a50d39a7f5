/*
 * Moves an aircraft model by writing local positions and angles each frame. Start looks up the
 * child that rolls and its child that pitches; Update clamps the wanted angles, bobs the model,
 * eases both angles and turns the propellers. The velocity fields carry the easing from one frame
 * to the next.
 */
#include "combat/Tool/FlightAnimation.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace Tool {

VEXMOOR_REGISTER_COMPONENT(FlightAnimation, "FlightAnimation");

void FlightAnimation::Start() {
    if (transform().childCount() == 0) return;
    rollTx_ = transform().GetChild(0);
    if (rollTx_->childCount() > 0) pitchTx_ = rollTx_->GetChild(0);
    restPosition_ = rollTx_->localPosition();
}

void FlightAnimation::Update() {
    engine::Transform* rollTx = rollTx_.get();
    if (!rollTx) return;
    const float dt = engine::Time::deltaTime;
    pitch = engine::Mathf::Clamp(pitch, -89.f, 89.f);
    roll = engine::Mathf::Clamp(roll, -89.f, 89.f);
    // Only y is replaced, so the bob swings around local height 0 while x and z stay as Start
    // found them. With a frequency of 1 a full bob takes about 6.3 s.
    restPosition_.y = driftHeight * std::sin(engine::Time::time * driftFrequency);
    rollTx->setLocalPosition(restPosition_);
    if (engine::Transform* pitchTx = pitchTx_.get()) {
        engine::Vector3 e = pitchTx->localEulerAngles();
        // Angle damping takes the short way round: from 350 to 10 it turns 20 degrees through 0,
        // not 340 back.
        e.x = engine::Mathf::SmoothDampAngle(e.x, pitch, pitchVelocity_, smoothTime);
        pitchTx->setLocalEulerAngles(e);
    }
    engine::Vector3 r = rollTx->localEulerAngles();
    r.z = engine::Mathf::SmoothDampAngle(r.z, roll, rollVelocity_, smoothTime);
    rollTx->setLocalEulerAngles(r);
    for (auto& p : propellers)
        if (engine::Transform* t = p.get()) t->Rotate(engine::Vector3(0.f, 0.f, actualPropellerSpeed * dt));
    actualPropellerSpeed = engine::Mathf::SmoothDamp(actualPropellerSpeed, propellerSpeed, propVelocity_, smoothTime);
}

void FlightAnimation::ReadFields(const engine::FieldReader& fields) {
    fields.Read("roll", roll);
    fields.Read("pitch", pitch);
    fields.Read("smoothTime", smoothTime);
    fields.Read("driftFrequency", driftFrequency);
    fields.Read("driftHeight", driftHeight);
    fields.Read("propellerSpeed", propellerSpeed);
    fields.ReadRefs("propellers", propellers);
}

void FlightAnimation::RemapReferences(const engine::CloneMap& map) {
    // A copied component still refers to the source's propellers until these references are mapped
    // to the clone's.
    for (auto& p : propellers) map.Remap(p);
}

}  // namespace Tool
