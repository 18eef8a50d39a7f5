#pragma once
#include "combat/View/Projectiles/ProjectileSuperWeaponView.h"

namespace View::Projectiles {

// Drops from above the target half a second after its launch and covers it with a grid of blasts.
class ProjectileClusterBombStrikeView : public ProjectileSuperWeaponView {
public:
    ProjectileClusterBombStrikeView() = default;
    ProjectileClusterBombStrikeView(const ProjectileClusterBombStrikeView& other) : ProjectileSuperWeaponView(other) {}

protected:
    engine::Routine Launch() override;
    engine::Routine Incoming() override;
};

}  // namespace View::Projectiles
