/*
 * Turns a model by the steering of the agent found under its unit's view, and runs a one-time push
 * shortly after creation. Awake finds the agent and starts that routine; Update then passes the
 * steering target to RotateToDir in each frame. Without an agent, neither the turning nor the push
 * does anything.
 */
#include "combat/Tool/Model3DToDirection.h"

#include "combat/View/Enemies/EnemyView.h"
#include "core/Model/Basic/ConstructionModel.h"
#include "core/Model/Basic/EnemyModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/NavMeshAgent.h"
#include "engine/Quaternion.h"
#include "engine/Transform.h"

namespace Tool {

VEXMOOR_REGISTER_COMPONENT(Model3DToDirection, "Model3DToDirection");

using Model::Enum::EnemyStateType;

namespace {
engine::Vector3 Up() { return engine::Vector3(0.f, 0.f, -1.f); }
}  // namespace

void Model3DToDirection::Awake() {
    // The search goes up to the view first and then down, so the agent need not sit below the
    // model itself.
    if (auto* view = GetComponentInParent<View::Generic::ObjectView>())
        agent_ = view->gameObject().GetComponentInChildren<engine::NavMeshAgent>(true);
    StartCoroutine(OpeningNudge(), "OpeningNudge");
}

void Model3DToDirection::Update() {
    engine::NavMeshAgent* agent = agent_.get();
    if (!agent) return;
    const engine::Vector3 steer = agent->steeringTarget();
    const engine::Vector3 d = steer - agent->transform().position();
    // Closer than 0.1 to the steering target the direction is too short to be steady, so the model
    // keeps its last heading.
    if (d.magnitude() < 0.1f) return;
    const engine::Vector3 look = engine::Quaternion::LookRotation(d, Up()).eulerAngles();
    const engine::Vector3 e = transform().eulerAngles();
    transform().setRotation(engine::Quaternion::Euler(e.x, -look.y, e.z));
    RotateToDir(steer, false);
}

void Model3DToDirection::RotateToDir(const engine::Vector3& target, bool hard) {
    engine::NavMeshAgent* agent = agent_.get();
    if (!agent) return;
    const engine::Vector3 d = target - agent->transform().position();
    // A zero vector has no direction to look along.
    if (d.sqrMagnitude() == 0.f) return;
    float angle = -engine::Quaternion::LookRotation(d, Up()).eulerAngles().z;
    const engine::Vector3 a = agent->transform().localEulerAngles();
    // A hard turn takes the angle at once; a soft one eases towards it, starting from the agent's
    // own z angle and keeping its speed in yawVelocity_ between calls.
    if (!hard) angle = engine::Mathf::SmoothDampAngle(a.z, angle, yawVelocity_, smoothTime, maxSpeed);
    transform().setLocalEulerAngles(engine::Vector3(a.x, a.y, angle));
}

void Model3DToDirection::RotateToHQ() { StartCoroutine(WaitAtHQ(), "RotateToHQ"); }

engine::Routine Model3DToDirection::WaitAtHQ() { co_await engine::WaitForSeconds{0.5f}; }

engine::Routine Model3DToDirection::OpeningNudge() {
    co_await engine::WaitForSeconds{1.1f};
    auto* view = GetComponentInParent<View::Enemies::EnemyView>();
    auto model = view ? view->enemyModel() : nullptr;
    if (!model || model->enemyStateType != EnemyStateType::ATTACK) co_return;
    engine::NavMeshAgent* agent = agent_.get();
    if (!agent) co_return;
    agent->setEnabled(true);
    // The agent has just been enabled and may not be on the mesh yet, so the destination waits for
    // that. The wait also ends if the agent disappears, hence the check after it.
    co_await engine::WaitUntil{[this] { return !agent_ || agent_->isOnNavMesh(); }};
    if (!agent_ || !view) co_return;
    view->SwitchState(EnemyStateType::IDLE);
    agent_->SetDestination(Model::Basic::ConstructionModel::mapCenter);
    agent_->setSpeed(5.f);
    agent_->setVelocity(engine::Vector3(5.f, 5.f, 5.f));
    co_await engine::WaitForSeconds{0.5f};
    if (!agent_ || !model) co_return;
    // Ends the push and sends the unit to the position its model holds at this moment.
    agent_->setVelocity(engine::Vector3::zero());
    agent_->SetDestination(model->position);
}

void Model3DToDirection::ReadFields(const engine::FieldReader& fields) {
    fields.Read("smoothTime", smoothTime);
    fields.Read("maxSpeed", maxSpeed);
}

}  // namespace Tool
