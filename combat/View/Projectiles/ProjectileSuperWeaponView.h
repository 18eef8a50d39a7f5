#pragma once
#include <memory>

#include "combat/View/Projectiles/ProjectileView.h"
#include "core/Model/Enum/ProjectilePositionType.h"
#include "engine/Vector3.h"

namespace Model::Basic {
class SuperWeaponModel;
}

namespace View::Projectiles {

// Base of the six superweapon flights: launch, descent onto the target cell, impact. The flight
// uses the superweapon controller's own model of its weapon (no copy); the blasts it places copy
// it. Flights move once per frame, not per fixed step, and go on while the game is paused.
class ProjectileSuperWeaponView : public ProjectileView {
public:
    ProjectileSuperWeaponView() = default;
    ProjectileSuperWeaponView(const ProjectileSuperWeaponView& other) : ProjectileView(other) {}

    // The controller's model of this weapon. The map-object view's own model stays empty, so
    // the flight never ends through the hit-point check.
    std::shared_ptr<Model::Basic::SuperWeaponModel> model;
    Model::Enum::ProjectilePositionType posType = Model::Enum::ProjectilePositionType::NONE;
    // Where the descent onto the target begins.
    engine::Vector3 incomePos;

    // Speed used in place of a speed of 0 or less, which would never arrive.
    static constexpr int kFallbackSpeed = 10;

    // The flight's start: called once by the superweapon controller after placing the object
    // at the target.
    void Init(const std::shared_ptr<Model::Basic::SuperWeaponModel>& m);
    // A flight needs the controller's own model; a plain shot model is refused.
    void Init(Model::Basic::ProjectileModel& m) override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Fills the superweapon controller's launch slot.
    static bool InitFlight(engine::GameObject& flight, const std::shared_ptr<Model::Basic::SuperWeaponModel>& m);

protected:
    void Selected(bool silent) override;
    void FixedStep() override {}
    engine::Routine ImpactBehaviour(engine::Collider* c, bool finalImpact) override;
    virtual engine::Routine Launch();
    virtual engine::Routine Incoming();
    // What the kind does when the descent reaches the target.
    virtual void OnArrival();

    // The descent shared by all kinds: once per frame towards the target until it is reached,
    // then the arrival. Ends early when the model's hit points are 0.
    engine::Routine Descent();
    // The step of one frame, in units; never 0.
    float StepLength() const;
    // The first part of every drop kind's launch: at the start of the descent, the spawn
    // effect on the target.
    void DropLaunch();
    // The base impact: one frame, impact event, then the projectile's area damage and end.
    engine::Routine BaseImpact();
};

}  // namespace View::Projectiles
