#pragma once
#include <memory>

#include "core/View/Generic/ObjectView.h"
#include "engine/Routine.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace Model::Basic {
class ProjectileModel;
}

namespace View::Projectiles {

// Base of everything that deals damage: it keeps its own copy of the shot's model and owns the
// damage routine (direct damage, vampiric healing, burn ticks). The routine belongs to the
// component that starts it, so burn ticks end with it.
class DamageView : public View::Generic::ObjectView {
public:
    DamageView() = default;
    DamageView(const DamageView& other) : ObjectView(other) {}

    // The view's own copy of the shot; the same object is the map-object view's model.
    std::shared_ptr<Model::Basic::ProjectileModel> shot;

    // Gives the shot one hit point (so the view does not end itself) and keeps a copy of it.
    virtual void Init(Model::Basic::ProjectileModel& m);

    engine::Routine RemoveHP(engine::Collider* other);
    engine::Routine RemoveHP(engine::Transform* other);

    // Hit points taken by one direct hit and healed to the shooter, in whole numbers.
    static int VampiricHeal(int dmg, int isVampiric) { return isVampiric > 0 ? dmg * isVampiric / 100 : 0; }
};

}  // namespace View::Projectiles
