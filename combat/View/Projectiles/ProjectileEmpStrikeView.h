#pragma once
#include "combat/View/Projectiles/ProjectileSuperWeaponView.h"

namespace View::Projectiles {

// Drops onto the target and grows a capsule that stops every enemy it reaches for a while; it deals no damage.
class ProjectileEmpStrikeView : public ProjectileSuperWeaponView {
public:
    ProjectileEmpStrikeView() = default;
    ProjectileEmpStrikeView(const ProjectileEmpStrikeView& other) : ProjectileSuperWeaponView(other), colliderScaleFactor(other.colliderScaleFactor) {}
    // Growth of the capsule's radius per step.
    float colliderScaleFactor = 0.1f;

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    engine::Routine Launch() override;
    engine::Routine Incoming() override;
    void OnArrival() override;
    engine::Routine PerformBlast();
};

}  // namespace View::Projectiles
