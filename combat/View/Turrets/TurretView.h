#pragma once
#include <memory>
#include <vector>

#include "building/View/BuildingView.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace engine {
class Animator;
class Component;
class Transform;
}  // namespace engine
namespace Design {
class TurretSO;
}
namespace Model::Basic {
class ProjectileModel;
class TurretModel;
}  // namespace Model::Basic
namespace View::Weapons {
class IGunView;
}
namespace Tool {
class SciFiArtillery;
class SciFiTurret;
}  // namespace Tool

namespace View::Turrets {

// The view of every turret: a building that makes a turret model from its design data, runs one
// weapon routine per weapon (choose a target, aim, fire salvos through the combat library),
// turns its head and tilts its barrels towards the target every frame, shows its range while a
// turret is selected, and applies turret research and level-ups.
//
// The template carries "Head" (its direct children tilt), "Aimer", "DelayedAimer",
// "Range_Display", optionally "Body", one "Firespot" per weapon and any gun visuals. Gun-model
// drivers among its children (`Tool::SciFiTurret`, `Tool::SciFiArtillery`) are handed what the
// turret aims at and the pitch of each shot; a driver whose yaw part is the head turns the head
// and its barrels itself, and the view only measures how far the head is off the target; an
// artillery driver whose pitch parts are the head's barrels tilts them in place of the view.
class TurretView : public Buildings::BuildingView {
public:
    TurretView() = default;
    // A copy takes the template's settings; model, routines and found parts are its own.
    TurretView(const TurretView& other)
        : BuildingView(other), enablePitch(other.enablePitch), enableYaw(other.enableYaw), yawSpeed(other.yawSpeed),
          pitchSpeed(other.pitchSpeed), dampSpeed(other.dampSpeed) {}

    std::shared_ptr<Model::Basic::TurretModel> turretModel() const { return turret_; }
    const std::shared_ptr<const Design::TurretSO>& turretSO() const { return turretSO_; }

    // What the head aims at: the enemy (or a mine's spot) fired at, or a deposit while idle.
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> body, head, aimer, delayedAimer, rangeDisplay;
    std::vector<engine::Ref<engine::Transform>> pitch;
    engine::Ref<engine::Animator> rangeAnimator;
    std::vector<engine::Transform*> fireSpots;
    std::vector<engine::Ref<Tool::SciFiTurret>> sciFiTurrets;
    engine::Ref<Tool::SciFiArtillery> sciFiArtillery;

    bool enablePitch = true;
    bool enableYaw = true;
    float yawSpeed = 5.f;
    float pitchSpeed = 20.f;
    float dampSpeed = 0.1f;
    float yawVelocity = 0.f;
    float pitchVelocity = 0.f;

    // True when the angle lies from a to b (inclusive; across 0 when a > b), all taken mod 360.
    static bool AngleBetween(float angle, float a, float b);

    void OnShowRangeMode(bool show);
    // The point distances and the range are measured from: the head's turning point (the middle
    // of the footprint, where the range ring is centred), or the turret itself without a head.
    engine::Vector3 FirePosition() const;

    void Update() override;
    // "enablePitch", "enableYaw", "yawSpeed", "pitchSpeed", "dampSpeed".
    void ReadFields(const engine::FieldReader& fields) override;

protected:
    void OnCreated() override;
    void UpdateListeners(bool toAdd) override;
    void GetElements() override;
    void Selected(bool silent) override;
    void FillConstructionDetails() override;
    void OnUpgradePerformed(std::shared_ptr<Model::Basic::UpgradeModel> upgrade) override;

    virtual void DefineWeapons();
    virtual engine::Routine WeaponBehaviour(std::size_t weaponIndex);
    virtual void TargetBehaviour(Model::Basic::ProjectileModel& weapon);
    virtual void AttackBehaviour(const std::shared_ptr<Model::Basic::ProjectileModel>& weapon);

    // For the turret classes: the type is set before the model is made, the focus point placed
    // at the turret depth with the class's offset.
    void FillTurretDetails(Model::Enum::TurretType type);
    void PlaceFocus(engine::Vector2 offset);

    // Mine launchers: feature `feature` of the list raises the mine limit by `step` from its
    // research until the launcher ends; counted once either way.
    void IncreaseMaxMines(const Model::Basic::UpgradeModel& upgrade, std::size_t feature, int step);
    void ReleaseMaxMines(std::size_t feature, int step);

    bool Fights() const;

    std::shared_ptr<Model::Basic::TurretModel> turret_;
    std::shared_ptr<const Design::TurretSO> turretSO_;

private:
    struct Gun {
        engine::Ref<engine::Component> component;
        Weapons::IGunView* view = nullptr;
    };
    std::vector<Gun> specialGunFx_;
    bool mineBonus_ = false;
    bool fireIntervalReported_ = false;
    bool headDriven_ = false;
    bool barrelsDriven_ = false;

    void ReadTurretModelFromDesignData();
    void AssignFireSpots();
    // The research re-derivation makes new weapon models; the running ones take their numbers,
    // so that the next shot of a firing turret already carries them.
    void RederiveWeapons();
    void LookAt(engine::Transform* from, engine::Transform* at);
    // The head is `off` degrees off the target's bearing: sets the focus and the weapons'
    // direct-fire preference.
    void MeasureAim(float off);
    void StopGuns();
    float SpeedOrOne() const;
    engine::Transform* Candidate() const;
    engine::Transform* ClosestEnemy() const;
};

}  // namespace View::Turrets
