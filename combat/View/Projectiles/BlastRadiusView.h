#pragma once
#include "combat/View/Projectiles/DamageView.h"
#include "engine/Vector3.h"

namespace View::Projectiles {

// The growing blast: a trigger collider whose scale grows step by step; whatever touches it
// while it grows is damaged once per contact.
class BlastRadiusView : public DamageView {
public:
    BlastRadiusView() = default;
    BlastRadiusView(const BlastRadiusView& other) : DamageView(other), colliderScaleFactor(other.colliderScaleFactor) {}

    engine::Vector3 colliderScaleFactor = engine::Vector3(0.1f, 0.1f, 0.1f);

    void Init(Model::Basic::ProjectileModel& m) override;
    void OnTriggerEnter(engine::Collider& other) override;
    // "colliderScaleFactor" besides the map-object view's fields.
    void ReadFields(const engine::FieldReader& fields) override;

private:
    engine::Routine PerformBlast();
};

}  // namespace View::Projectiles
