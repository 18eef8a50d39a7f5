#include "combat/Tool/Model3DTurretToTarget.h"

#include <cmath>

#include "core/Model/Basic/EnemyModel.h"
#include "core/View/Generic/ObjectView.h"
#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Quaternion.h"
#include "engine/Transform.h"

namespace Tool {

VEXMOOR_REGISTER_COMPONENT(Model3DTurretToTarget, "Model3DTurretToTarget");

using engine::Vector3;
using Model::Enum::AxisType;

namespace {

float& Axis(Vector3& v, AxisType a) { return a == AxisType::X ? v.x : (a == AxisType::Y ? v.y : v.z); }

}  // namespace

void Model3DTurretToTarget::Start() {
    // The unit's view: the first map-object view with an enemy model among the parents.
    for (engine::Transform* t = transform().parent(); t; t = t->parent()) {
        auto* view = t->gameObject().GetComponent<View::Generic::ObjectView>();
        if (auto m = view ? std::dynamic_pointer_cast<Model::Basic::EnemyModel>(view->model) : nullptr) {
            model = m;
            break;
        }
    }
    switch (forwardType) {
        case 0: forwardVector = Vector3(0.f, 0.f, -1.f); break;
        case 1: forwardVector = Vector3(0.f, 0.f, 1.f); break;
        case 2: forwardVector = Vector3(-1.f, 0.f, 0.f); break;
        case 3: forwardVector = Vector3(1.f, 0.f, 0.f); break;
        case 4: forwardVector = Vector3(0.f, 1.f, 0.f); break;
        case 5: forwardVector = Vector3(0.f, -1.f, 0.f); break;
        case 6: forwardVector = Vector3::zero(); break;
        default: break;
    }
}

void Model3DTurretToTarget::LateUpdate() {
    auto m = model.lock();
    engine::Transform* target = m ? m->target.get() : nullptr;
    if (!target || !enabled()) return;
    const Vector3 d = target->position() - transform().position();
    Vector3 e = engine::Quaternion::LookRotation(d, forwardVector).eulerAngles();
    float g = Axis(e, originRotateAxis);
    // With the up vector along the camera axis, the z angle of the look rotation is the target's
    // bearing on the map only for a target along the map's axes: for one at another depth, as
    // every target of a unit is, it is pulled towards an axis, the more the farther the target.
    // The bearing in the map plane itself is that angle on the axes.
    if (originRotateAxis == AxisType::Z && forwardVector.x == 0.f && forwardVector.y == 0.f &&
        forwardVector.z != 0.f) {
        if (std::fabs(d.x) + std::fabs(d.y) <= 1e-6f) return;
        const float s = forwardVector.z < 0.f ? 1.f : -1.f;
        g = std::atan2(-s * d.x, s * d.y) * engine::Mathf::Rad2Deg;
    }
    headEulersZ = engine::Mathf::SmoothDampAngle(headEulersZ, -g, yawVelocity, dampSpeed,
                                                  yawSpeed * static_cast<float>(m->speed));
    Vector3 a = transform().eulerAngles();
    Axis(a, targetRotateAxis) = (invert ? -headEulersZ : headEulersZ) + addDegrees;
    transform().setRotation(engine::Quaternion::Slerp(transform().rotation(), engine::Quaternion::Euler(a), 0.5f));
    Vector3 local = transform().localEulerAngles();
    Vector3 kept;
    Axis(kept, targetRotateAxis) = Axis(local, targetRotateAxis);
    transform().setLocalEulerAngles(kept);
}

void Model3DTurretToTarget::ReadFields(const engine::FieldReader& f) {
    auto parse = [](std::string_view name, AxisType& out) {
        if (auto v = Model::Enum::ParseName<AxisType>(name)) {
            out = *v;
            return true;
        }
        return false;
    };
    f.ReadEnum<AxisType>("originRotateAxis", originRotateAxis, parse);
    f.ReadEnum<AxisType>("targetRotateAxis", targetRotateAxis, parse);
    f.Read("forwardType", forwardType);
    f.Read("forwardVector", forwardVector);
    f.Read("invert", invert);
    f.Read("addDegrees", addDegrees);
    f.Read("yawSpeed", yawSpeed);
    f.Read("pitchSpeed", pitchSpeed);
    f.Read("dampSpeed", dampSpeed);
}

}  // namespace Tool
