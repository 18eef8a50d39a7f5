#pragma once
#include <vector>

#include "combat/View/Projectiles/DamageView.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace View::Projectiles {

// The list-based blast: no physics. Its candidates come from the unit registry, are cut to the
// splash once, and each is tested until the growing radius reaches it, then dropped.
class PerformanceBlastRadiusView : public DamageView {
public:
    PerformanceBlastRadiusView() = default;
    // A copy starts with no candidates and no reach.
    PerformanceBlastRadiusView(const PerformanceBlastRadiusView& other) : DamageView(other) {}

    std::vector<engine::Ref<engine::Transform>> allTargets;
    float radius = 0.f;

    void Init(Model::Basic::ProjectileModel& m) override;
    bool DamageCondition(engine::Transform* t) const;
    void Damage(engine::Transform* t);

private:
    void AddAllTargets(bool shotByEnemy);
    void ReduceTargets();
    engine::Routine PerformBlast();
    float DistanceXY(engine::Transform* t) const;
};

}  // namespace View::Projectiles
