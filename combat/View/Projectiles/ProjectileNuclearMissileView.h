#pragma once
#include "combat/View/Projectiles/ProjectileSuperWeaponView.h"

namespace View::Projectiles {

// Climbs north from the nuclear tower past the map's edge, reappears above the target turned about and dives onto it.
class ProjectileNuclearMissileView : public ProjectileSuperWeaponView {
public:
    ProjectileNuclearMissileView() = default;
    ProjectileNuclearMissileView(const ProjectileNuclearMissileView& other) : ProjectileSuperWeaponView(other) {}

protected:
    engine::Routine Launch() override;
    engine::Routine Incoming() override;
    engine::Routine ImpactBehaviour(engine::Collider* c, bool finalImpact) override;
    engine::Routine Climb();
};

}  // namespace View::Projectiles
