#pragma once
#include <memory>

#include "core/Model/Enum/AxisType.h"
#include "engine/Component.h"
#include "engine/Vector3.h"

namespace Model::Basic {
class EnemyModel;
}

namespace Tool {

// Turns one axis of a unit's model part towards the unit's target, smoothly, late in the frame.
// The unit is the enemy model of the nearest map-object view among the parents.
class Model3DTurretToTarget : public engine::Component {
public:
    Model3DTurretToTarget() = default;
    Model3DTurretToTarget(const Model3DTurretToTarget& o)
        : Component(o), originRotateAxis(o.originRotateAxis), targetRotateAxis(o.targetRotateAxis),
          forwardType(o.forwardType), forwardVector(o.forwardVector), invert(o.invert), addDegrees(o.addDegrees),
          yawSpeed(o.yawSpeed), pitchSpeed(o.pitchSpeed), dampSpeed(o.dampSpeed) {}

    Model::Enum::AxisType originRotateAxis = Model::Enum::AxisType::Z;
    Model::Enum::AxisType targetRotateAxis = Model::Enum::AxisType::X;
    int forwardType = 0;
    engine::Vector3 forwardVector;
    bool invert = false;
    float addDegrees = 0.f;
    std::weak_ptr<Model::Basic::EnemyModel> model;
    float yawSpeed = 10.f;
    float pitchSpeed = 10.f;
    float dampSpeed = 0.1f;
    float yawVelocity = 0.f;
    float pitchVelocity = 0.f;
    float headEulersZ = 0.f;

    void Start() override;
    void LateUpdate() override;
    // "originRotateAxis", "targetRotateAxis" (X, Y, Z), "forwardType", "forwardVector", "invert",
    // "addDegrees", the speeds.
    void ReadFields(const engine::FieldReader& fields) override;
};

}  // namespace Tool
