#pragma once
#include "combat/View/Projectiles/ProjectileSuperWeaponView.h"

namespace View::Projectiles {

// Drops onto the target and lies there until something it counts touches it; then it goes off once.
class ProjectileNapalmMineView : public ProjectileSuperWeaponView {
public:
    ProjectileNapalmMineView() = default;
    ProjectileNapalmMineView(const ProjectileNapalmMineView& other) : ProjectileSuperWeaponView(other) {}
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    engine::Routine Launch() override;
    engine::Routine Incoming() override;
    void OnArrival() override;

private:
    bool detonated = false;
};

}  // namespace View::Projectiles
