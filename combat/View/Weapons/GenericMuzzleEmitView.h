/*
 * Declares a gun visual whose fire switch is separate from its particle output: StartFire and
 * StopFire only flip a flag, and a private routine samples it at the set rate.
 */
#pragma once
#include "combat/View/Weapons/IGunView.h"
#include "core/View/Generic/ObjectView.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class ParticleSystem;
}

namespace View::Weapons {

// A muzzle emitter: one particle every `rate` seconds while the turret fires.
class GenericMuzzleEmitView : public View::Generic::ObjectView, public IGunView {
public:
    GenericMuzzleEmitView() = default;
    // A copy takes only the rate: it starts with fire off and no emitter, and has to find its own
    // particles.
    GenericMuzzleEmitView(const GenericMuzzleEmitView& other) : ObjectView(other), rate(other.rate) {}

    float rate = 0.1f;
    bool fire = false;
    engine::Ref<engine::ParticleSystem> particles;

    void StartFire(const std::shared_ptr<Model::Basic::ProjectileModel>&) override { fire = true; }
    void StopFire() override { fire = false; }
    // "rate".
    void ReadFields(const engine::FieldReader& fields) override;

protected:
    void OnCreated() override;
    void GetElements() override;

private:
    engine::Routine Emit();
};

}  // namespace View::Weapons
