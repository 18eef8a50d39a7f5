#pragma once
#include "combat/View/Weapons/IGunView.h"
#include "core/View/Generic/ObjectView.h"

namespace View::Weapons {

// A spinning barrel: it spins at `speed` degrees per frame while the turret fires and runs
// down by 0.2 degrees per frame after.
class MinigunView : public View::Generic::ObjectView, public IGunView {
public:
    enum class Axis { Default = 0, X = 1, Y = 2, Z = 3 };

    MinigunView() = default;
    MinigunView(const MinigunView& other) : ObjectView(other), rotateAxis(other.rotateAxis), speed(other.speed) {}

    Axis rotateAxis = Axis::Default;
    bool fire = false;
    float speed = 20.f;
    float tempspeed = 0.f;

    void StartFire(const std::shared_ptr<Model::Basic::ProjectileModel>&) override { fire = true; }
    void StopFire() override { fire = false; }
    void Update() override;
    // "rotateAxis" (Default, X, Y, Z), "speed".
    void ReadFields(const engine::FieldReader& fields) override;

private:
    void Turn(float degrees);
};

}  // namespace View::Weapons
