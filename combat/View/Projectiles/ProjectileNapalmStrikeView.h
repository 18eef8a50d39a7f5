#pragma once
#include "combat/View/Projectiles/ProjectileSuperWeaponView.h"

namespace View::Projectiles {

// Drops from above the target and sets it ablaze with a grid of burning blasts.
class ProjectileNapalmStrikeView : public ProjectileSuperWeaponView {
public:
    ProjectileNapalmStrikeView() = default;
    ProjectileNapalmStrikeView(const ProjectileNapalmStrikeView& other) : ProjectileSuperWeaponView(other) {}

protected:
    engine::Routine Launch() override;
    engine::Routine Incoming() override;
};

}  // namespace View::Projectiles
