#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/Model/Enum/EnemyStateType.h"
#include "core/Model/Enum/EnemyType.h"
#include "core/View/Generic/ObjectView.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vector3.h"

namespace engine {
class Animator;
class Collider;
class NavMeshAgent;
class SpriteRenderer;
class Transform;
}  // namespace engine
namespace Design {
class EnemySO;
}
namespace Tool {
class SciFiArtillery;
class SciFiTurret;
}  // namespace Tool
namespace Model::Basic {
class BuildingModel;
class EnemyModel;
class ObjectModel;
class ProjectileModel;
}  // namespace Model::Basic

namespace View::Enemies {

// The view of every enemy unit: tanks, soldiers, planes, ships, bosses and transporters. It
// makes its model from the design data when it is created, moves by its navigation agent,
// chooses targets and fires at them, and ends with its effects and its bounty.
//
// Every routine of the unit runs on this component, so all of them end with the unit's object.
// The movement, weapon and reposition routines go on cycle after cycle until the unit is
// flagged dead.
class EnemyView : public Generic::ObjectView {
public:
    EnemyView() = default;
    // A copy takes the template's settings; model, routines and found parts are its own.
    EnemyView(const EnemyView& other) : ObjectView(other), initEnemyType(other.initEnemyType) {}

    std::shared_ptr<Model::Basic::EnemyModel> enemyModel() const { return model_; }
    const std::shared_ptr<const Design::EnemySO>& enemySO() const { return enemySO_; }
    engine::NavMeshAgent* agent() const;
    engine::Transform* aimer() const { return aimer_.get(); }
    engine::SpriteRenderer* optical() const { return optical_.get(); }
    const std::vector<engine::Ref<engine::Transform>>& fireSpots() const { return fireSpots_; }
    int stallCount() const { return stallCount_; }
    bool crash() const { return crash_; }
    bool hasRepositionRoutine() const { return static_cast<bool>(repositionRoutine_); }
    bool isSpriteEnemy() const { return isSpriteEnemy_; }
    // The gun drivers found at creation: fed the weapon's target and the shot's pitch.
    const std::vector<engine::Ref<Tool::SciFiTurret>>& sciFiTurrets() const { return sciFiTurrets_; }
    const engine::Ref<Tool::SciFiArtillery>& sciFiArtillery() const { return sciFiArtillery_; }

    // The type the model is built as; the thin views set it before the model is made.
    Model::Enum::EnemyType initEnemyType = Model::Enum::EnemyType::NONE;

    std::string constructAnim, idleAnim, attackAnim, destroyAnim;

    void SwitchState(Model::Enum::EnemyStateType state);
    // Stops the unit for `time` seconds (the EMP strike).
    void EmpShock(float time);
    // Fires a copy of the first weapon from the unit itself and dies.
    void Suicide();
    void UpdateDisplayObject() override;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Agent speed of a design speed.
    static float AgentSpeed(int speed) { return static_cast<float>(speed) * 0.1f; }
    // Type names that mark ships and planes.
    static bool IsShip(Model::Enum::EnemyType t);
    static bool IsPlane(Model::Enum::EnemyType t);

protected:
    void OnCreated() override;
    void UpdateListeners(bool toAdd) override;
    void GetElements() override;
    void Selected(bool silent) override;
    engine::Routine Terminate(bool silent) override;

    virtual void FillEnemyDetails();
    virtual void ReadWeapons();
    void ReadFireSpots();
    virtual engine::Routine ActiveBehaviour();
    virtual engine::Routine PassiveBehaviour();
    virtual engine::Routine WeaponBehaviour(std::shared_ptr<Model::Basic::ProjectileModel> weapon);
    virtual void TargetBehaviour(const std::shared_ptr<Model::Basic::ProjectileModel>& weapon);
    virtual void AttackBehaviour(const std::shared_ptr<Model::Basic::ProjectileModel>& weapon);

    // One cycle of the ordinary movement routine; the transporter runs it as a coast patrol.
    engine::Routine MovementCycle();
    engine::Routine InitState();
    engine::Routine EmergencyRemoval();
    engine::Routine Reposition();
    engine::Routine RefreshTarget();
    engine::Routine EmpShocked(float time);
    engine::Routine CheckNavMesh();
    // Burns and smoulders at low hit points; a healed or dead unit drops its smoulder.
    void LowHPStep();
    // Whether the unit stands where its agent is heading (rounded x and y within 1).
    bool Arrived() const;
    void SetAgentSpeed(float speed);
    void SetDestination(const engine::Vector3& p);
    engine::Vector3 Position() const;
    // Whether a point lies within the weapons' range (equal passes).
    bool InRange(const engine::Vector3& p, int range) const;
    // The building model a target carries, or null.
    static std::shared_ptr<Model::Basic::BuildingModel> BuildingModelOn(engine::Transform* t);

    std::shared_ptr<Model::Basic::EnemyModel> model_;
    std::shared_ptr<const Design::EnemySO> enemySO_;
    engine::Ref<engine::Animator> animator_;
    engine::Ref<engine::Collider> enemyCollider_;
    engine::Ref<engine::SpriteRenderer> optical_;
    engine::Ref<engine::Transform> opticalObject_;
    engine::Ref<engine::NavMeshAgent> agent_;
    engine::Ref<engine::Transform> aimer_;
    std::vector<engine::Ref<engine::Transform>> fireSpots_;
    // The gun parts the weapon routine aims.
    std::vector<engine::Ref<Tool::SciFiTurret>> sciFiTurrets_;
    engine::Ref<Tool::SciFiArtillery> sciFiArtillery_;
    int stallCount_ = 0;
    bool isSpriteEnemy_ = false;
    engine::RoutineHandle repositionRoutine_;
    bool crash_ = false;
    bool fireSpotsRead_ = false;
    // Where the unit stood at the last stall check, ten seconds ago.
    engine::Vector3 stallCheckPosition_;
    bool hasStallCheckPosition_ = false;
    // The death routine or the stall removal has begun: a second one neither pays nor reports.
    bool terminating_ = false;
    bool removedReported_ = false;

private:
    void OnBuildingChanged(std::shared_ptr<Model::Basic::BuildingModel> building);
    void OnUnitUpdated(std::shared_ptr<Model::Basic::ObjectModel> m);
    void OnUnitRemoved(std::shared_ptr<Model::Basic::ObjectModel> m);
    void AddAnimations();
    void IndependentTurret();
    void Play(const std::string& state);
    void TurnAimer(engine::Transform* target);
    // Removes a stuck unit without effects or bounty, but out of the unit lists.
    void RemoveStalled();
    // The unit leaves the unit lists: once, however it ends.
    void ReportRemoved();
};

}  // namespace View::Enemies
