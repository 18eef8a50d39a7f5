#pragma once
#include "combat/View/Projectiles/ProjectileSuperWeaponView.h"

namespace View::Projectiles {

// Drops a beam onto the target that places ten blasts, 0.4 s apart, then fades.
class ProjectileIonBeamView : public ProjectileSuperWeaponView {
public:
    ProjectileIonBeamView() = default;
    ProjectileIonBeamView(const ProjectileIonBeamView& other) : ProjectileSuperWeaponView(other) {}

protected:
    engine::Routine Launch() override;
    engine::Routine Incoming() override;
    void OnArrival() override;
    engine::Routine Beam();
};

}  // namespace View::Projectiles
