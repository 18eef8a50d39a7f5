#include "combat/Tool/SciFiTurret.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/Mathf.h"
#include "engine/Quaternion.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace Tool {

VEXMOOR_REGISTER_COMPONENT(SciFiTurret, "SciFiTurret");

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

SciFiTurret::SciFiTurret(const SciFiTurret& o)
    : Component(o), target(o.target), pivot(o.pivot), yaw(o.yaw), pitch(o.pitch), barrels(o.barrels),
      directly(o.directly), spinBarrels(o.spinBarrels), barrelSpinAxis(o.barrelSpinAxis), spinSpeed(o.spinSpeed),
      enablePitch(o.enablePitch), enableYaw(o.enableYaw), yawSpeed(o.yawSpeed), pitchSpeed(o.pitchSpeed),
      dampSpeed(o.dampSpeed) {}

void SciFiTurret::Update() {
    engine::Transform* t = target.get();
    engine::Transform* y = yaw.get();
    if (!t || !y || pitch.empty()) return;
    if (directly) {
        const Vector3 d = t->position() - y->position();
        if (d.sqrMagnitude() > 0.f) y->setRotation(Quaternion::LookRotation(d));
        return;
    }
    const float dt = engine::Time::deltaTime;
    targetSpinSpeed = spinBarrels ? spinSpeed : 0.f;
    actualSpinSpeed = Mathf::Lerp(actualSpinSpeed, targetSpinSpeed, dt);
    for (auto& b : barrels)
        if (b) b->Rotate(Vector3(dt * actualSpinSpeed * barrelSpinAxis.x, dt * actualSpinSpeed * barrelSpinAxis.y, 0.f));
    if (enableYaw) {
        // The z angle of the look rotation (up away from the camera) is the target's bearing on
        // the map only for a target along the map's axes: for one deeper than the gun, as every
        // unit is, it is pulled towards the nearest axis, the more the farther the target. The
        // yaw part takes the bearing in the map plane itself, which is that angle on the axes.
        const Vector3 d = t->position() - y->position();
        if (std::fabs(d.x) + std::fabs(d.y) > 1e-6f) {
            const float bearing = std::atan2(-d.x, d.y) * Mathf::Rad2Deg;
            Vector3 local = y->localEulerAngles();
            local.z = Mathf::SmoothDampAngle(local.z, -bearing, yawVelocity, dampSpeed, yawSpeed);
            y->setLocalEulerAngles(local);
        }
    }
    engine::Transform* first = pitch.front().get();
    if (enablePitch && first) {
        const Vector3 d = t->position() - first->position();
        const Vector3 e = Quaternion::LookRotation(d, Vector3(0.f, 0.f, -1.f)).eulerAngles();
        const Vector3 firstLocal = first->localEulerAngles();
        const float x = Mathf::SmoothDampAngle(firstLocal.x, e.x, pitchVelocity, dampSpeed, pitchSpeed);
        for (auto& p : pitch) {
            if (!p) continue;
            float px = Mathf::Repeat(x, 360.f);
            // The barrel arc: 30 degrees one way, 40 the other.
            if (px > 180.f && px < 330.f) px = 330.f;
            else if (px > 40.f && px <= 180.f) px = 40.f;
            p->setLocalEulerAngles(Vector3(px, firstLocal.y, firstLocal.z));
        }
    }
}

bool SciFiTurret::AngleBetween(float angle, float a, float b) {
    angle = Mathf::Repeat(angle, 360.f);
    a = Mathf::Repeat(a, 360.f);
    b = Mathf::Repeat(b, 360.f);
    if (a <= b) return angle >= a && angle <= b;
    return angle >= a || angle <= b;
}

bool SciFiTurret::AngleInRange(float a, float d) {
    if (a > 180.f) return a >= 360.f - d;
    return a <= d || a == 180.f;
}

void SciFiTurret::ReadFields(const engine::FieldReader& f) {
    f.ReadRef("pivot", pivot);
    f.ReadRef("yaw", yaw);
    f.ReadRefs("pitch", pitch);
    f.ReadRefs("barrels", barrels);
    f.Read("directly", directly);
    f.Read("spinBarrels", spinBarrels);
    f.Read("barrelSpinAxis", barrelSpinAxis);
    f.Read("spinSpeed", spinSpeed);
    f.Read("enablePitch", enablePitch);
    f.Read("enableYaw", enableYaw);
    f.Read("yawSpeed", yawSpeed);
    f.Read("pitchSpeed", pitchSpeed);
    f.Read("dampSpeed", dampSpeed);
}

void SciFiTurret::RemapReferences(const engine::CloneMap& map) {
    map.Remap(target);
    map.Remap(pivot);
    map.Remap(yaw);
    for (auto& p : pitch) map.Remap(p);
    for (auto& b : barrels) map.Remap(b);
}

}  // namespace Tool
