#pragma once
#include "combat/View/Projectiles/DamageView.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"

namespace View::Projectiles {

// Every flying shot: it moves itself in each fixed step (straight, homing or lobbed; mines fly
// to a spot and wait), detonates on an accepted contact or past its range, and deals its damage
// by its impact kind: a direct hit, an electric chain, a blast or a grid of cluster blasts.
class ProjectileView : public DamageView {
public:
    ProjectileView() = default;
    ProjectileView(const ProjectileView& other) : DamageView(other) {}

    // The child "Optical" that carries the picture.
    engine::Ref<engine::Transform> optical;

    void Init(Model::Basic::ProjectileModel& m) override;
    void FixedUpdate() final { FixedStep(); }
    void OnTriggerEnter(engine::Collider& other) override;

    bool isVanished() const { return vanished; }

    // The places an impact needs (the superweapon strikes reach them too).
    engine::Routine AddBlastRadius(engine::Vector3 position, bool performanceMode);
    engine::Routine AddClusterBlastRadius(bool performanceMode);
    engine::Routine AddElectricChain(engine::Collider* c);
    engine::Routine TimeoutRemove();

    // Depth at which a shot's decal is laid: on the ground, under buildings and units.
    static constexpr float kDecalDepth = -0.1f;

protected:
    void Selected(bool silent) override;
    engine::Routine Terminate(bool silent) override;
    virtual void FixedStep();
    virtual engine::Routine ImpactBehaviour(engine::Collider* c, bool finalImpact);

    // The first part of every removal: effects, collider and picture off, the "Effects" child
    // and trails left to fade, the view marked dead. Runs once.
    void Vanish(bool silent);
    void CalcBallisticMagnitude();
    // Starts the termination once.
    void StartTerminate(bool silent);

private:
    engine::Routine DelayedRealAngle();
    engine::Routine DelayedStartHoming();
    void FaceTarget(engine::Transform* target);
    void TurnPicture();

    bool vanished = false;
    bool finalImpactStarted = false;
    bool terminating = false;
    bool countedMine = false;
};

}  // namespace View::Projectiles
