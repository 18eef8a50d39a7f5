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

    // Stops an enemy for the given seconds. The enemy view fills this; while it is empty the
    // shock is timed on the unit by a small stand-in that holds its agent still.
    static inline void (*empShock)(engine::GameObject& enemy, float seconds) = nullptr;

protected:
    engine::Routine Launch() override;
    engine::Routine Incoming() override;
    void OnArrival() override;
    engine::Routine PerformBlast();
};

}  // namespace View::Projectiles
