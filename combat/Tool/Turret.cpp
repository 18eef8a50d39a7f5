/*
 * Turns a gun model towards a target by damping Euler angles frame by frame. Update aims the yaw
 * part first, then the pitch parts; the two velocity fields carry the damping from one frame to
 * the next. Without a target, a yaw part or an entry in the pitch list, nothing turns.
 */
#include "combat/Tool/Turret.h"

#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/Mathf.h"
#include "engine/Quaternion.h"
#include "engine/World.h"

VEXMOOR_REGISTER_COMPONENT(Turret, "Turret");

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

void Turret::Update() {
    engine::Transform* t = target.get();
    engine::Transform* y = yaw.get();
    if (!t || !y || pitch.empty()) return;
    if (enableYaw) {
        const Vector3 e = Quaternion::LookRotation(t->position() - y->position()).eulerAngles();
        Vector3 local = y->localEulerAngles();
        // The heading is an angle about y in the look rotation but is laid on the part's local z.
        local.z = Mathf::SmoothDampAngle(local.z, e.y, yawVelocity, dampSpeed, yawSpeed);
        y->setLocalEulerAngles(local);
    }
    engine::Transform* first = pitch.front().get();
    if (enablePitch && first) {
        // Only the first part is measured; the others take over its angles, so pitchVelocity
        // advances once a frame however many parts there are.
        const Vector3 e = Quaternion::LookRotation(t->position() - first->position()).eulerAngles();
        const Vector3 local = first->localEulerAngles();
        const float x = Mathf::SmoothDampAngle(local.x, e.x, pitchVelocity, dampSpeed, pitchSpeed);
        for (auto& p : pitch)
            if (p) p->setLocalEulerAngles(Vector3(x, local.y, local.z));
    }
}

void Turret::ReadFields(const engine::FieldReader& f) {
    f.ReadRef("target", target);
    f.ReadRef("pivot", pivot);
    f.ReadRef("yaw", yaw);
    f.ReadRefs("pitch", pitch);
    f.Read("enablePitch", enablePitch);
    f.Read("enableYaw", enableYaw);
    f.Read("yawSpeed", yawSpeed);
    f.Read("pitchSpeed", pitchSpeed);
    f.Read("dampSpeed", dampSpeed);
}

void Turret::RemapReferences(const engine::CloneMap& map) {
    map.Remap(target);
    map.Remap(pivot);
    map.Remap(yaw);
    for (auto& p : pitch) map.Remap(p);
}
