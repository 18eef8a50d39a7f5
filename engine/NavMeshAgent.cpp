/*
 * Keeps an agent's settings and forwards its work to the world's navigation service. OnEnable
 * looks up the service and registers the agent; setters that affect the crowd store the value
 * first and then notify the service, so it finds the new one. Until then service_ is null and the
 * queries answer from the object's own position, a zero value or an Invalid status. A negative
 * listIndex_ counts as not registered, even when service_ is set.
 */
#include "engine/NavMeshAgent.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace engine {

VEXMOOR_REGISTER_COMPONENT(NavMeshAgent, "NavMeshAgent");

namespace {
// Negative or not-a-number settings would upset the crowd; they fall back to safe values.
float NonNegative(float v, float fallback) { return std::isfinite(v) && v >= 0.0f ? v : fallback; }
}  // namespace

// Run-time members are left out on purpose and take their header defaults: null service_ and
// mesh_, both indices -1, no path. A new setting has to be added to this list, or copies will
// silently get its default.
NavMeshAgent::NavMeshAgent(const NavMeshAgent& other)
    : Component(other),
      agentTypeID_(other.agentTypeID_),
      speed_(other.speed_),
      acceleration_(other.acceleration_),
      angularSpeed_(other.angularSpeed_),
      radius_(other.radius_),
      height_(other.height_),
      stoppingDistance_(other.stoppingDistance_),
      avoidance_(other.avoidance_),
      updatePosition_(other.updatePosition_),
      updateRotation_(other.updateRotation_) {}

void NavMeshAgent::setAgentTypeID(int id) {
    if (id == agentTypeID_) return;
    agentTypeID_ = id;
    // Only an agent that holds a list slot is reattached; otherwise just the id is stored.
    if (service_ && listIndex_ >= 0) service_->Reattach(*this);
}

void NavMeshAgent::setSpeed(float speed) {
    // Negative, infinite and not-a-number speeds all become 0, so setSpeed(-3) makes the agent
    // stand still.
    speed_ = NonNegative(speed, 0.0f);
    if (service_) service_->ParametersChanged(*this);
}

void NavMeshAgent::setAcceleration(float a) {
    acceleration_ = NonNegative(a, 0.0f);
    if (service_) service_->ParametersChanged(*this);
}

void NavMeshAgent::setRadius(float r) {
    // A bad radius becomes 0.5, the member's default, where speed and acceleration drop to 0.
    radius_ = NonNegative(r, 0.5f);
    if (service_) service_->ParametersChanged(*this);
}

void NavMeshAgent::setHeight(float h) {
    height_ = NonNegative(h, 2.0f);
    if (service_) service_->ParametersChanged(*this);
}

void NavMeshAgent::setObstacleAvoidanceType(ObstacleAvoidanceType type) {
    avoidance_ = type;
    if (service_) service_->ParametersChanged(*this);
}

void NavMeshAgent::setUpdatePosition(bool on) {
    // Setting the same value again must not snap the object to the agent a second time.
    if (on == updatePosition_) return;
    updatePosition_ = on;
    // Switching it back on puts the object where the agent is.
    if (on && service_ && mesh_) {
        // x and y come from the simulation and z from the object, so its depth survives the jump.
        Vector3 p = transform().position();
        transform().setPosition({next_.x, next_.y, p.z});
        // Read back instead of reusing the value passed in, so written_ holds exactly what the
        // transform reports.
        written_ = transform().position();
        hasWritten_ = true;
    }
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    // A refused request also drops the path the agent had. goal_ keeps its old value, which
    // destination() ignores once hasPath_ is false.
    if (!service_ || listIndex_ < 0) {
        status_ = NavMeshPathStatus::Invalid;
        hasPath_ = false;
        return false;
    }
    return service_->SetDestination(*this, target);
}

Vector3 NavMeshAgent::destination() const { return hasPath_ ? goal_ : nextPosition(); }

float NavMeshAgent::remainingDistance() const { return service_ ? service_->RemainingDistance(*this) : 0.0f; }

void NavMeshAgent::ResetPath() {
    if (service_ && listIndex_ >= 0) {
        service_->ResetPath(*this);
        return;
    }
    // Without a registration there is no crowd state to undo, so the flags alone go back to how
    // they were before any destination was set.
    hasPath_ = false;
    stale_ = false;
    status_ = NavMeshPathStatus::Complete;
}

bool NavMeshAgent::CalculatePath(const Vector3& target, NavMeshPath& path) const {
    // Cleared before anything can fail, so a false result never leaves corners from an earlier
    // call in the caller's path.
    path.Clear();
    return service_ && service_->CalculatePath(*this, target, path);
}

Vector3 NavMeshAgent::velocity() const { return service_ ? service_->Velocity(*this) : Vector3(); }

void NavMeshAgent::setVelocity(const Vector3& v) {
    if (service_) service_->SetVelocity(*this, v);
}

Vector3 NavMeshAgent::desiredVelocity() const { return service_ ? service_->DesiredVelocity(*this) : Vector3(); }

Vector3 NavMeshAgent::steeringTarget() const { return service_ ? service_->SteeringTarget(*this) : nextPosition(); }

Vector3 NavMeshAgent::nextPosition() const {
    // next_ is only kept current while the agent is listed, so outside the list the object's
    // position is the answer.
    if (listIndex_ < 0) return transform().position();
    return next_;
}

bool NavMeshAgent::Warp(const Vector3& position) {
    // Asks the world instead of using service_, so it also works on an agent that was never
    // enabled.
    return world().Service<NavigationService>().Warp(*this, position);
}

void NavMeshAgent::setIsStopped(bool stopped) {
    if (stopped == stopped_) return;
    stopped_ = stopped;
    if (service_) service_->ParametersChanged(*this);
}

void NavMeshAgent::OnEnable() {
    // Stored before the call so that service_ is already set while AddAgent runs.
    service_ = &world().Service<NavigationService>();
    service_->AddAgent(*this);
}

void NavMeshAgent::OnDisable() {
    if (service_) service_->RemoveAgent(*this);
}

void NavMeshAgent::ReadFields(const FieldReader& fields) {
    // Values go straight into the members, past the setters: the service is not told and
    // NonNegative is not applied. The checks at the end report bad values instead of replacing
    // them.
    fields.Read("agentTypeID", agentTypeID_);
    fields.Read("speed", speed_);
    fields.Read("acceleration", acceleration_);
    fields.Read("angularSpeed", angularSpeed_);
    fields.Read("radius", radius_);
    fields.Read("height", height_);
    fields.Read("stoppingDistance", stoppingDistance_);
    fields.ReadEnum<ObstacleAvoidanceType>("obstacleAvoidanceType", avoidance_,
                                           [](std::string_view s, ObstacleAvoidanceType& t) {
                                               // Names must match exactly, including case. An
                                               // unknown one returns false and leaves t as it was.
                                               if (s == "None") t = ObstacleAvoidanceType::None;
                                               else if (s == "Low") t = ObstacleAvoidanceType::Low;
                                               else if (s == "Medium") t = ObstacleAvoidanceType::Medium;
                                               else if (s == "Good") t = ObstacleAvoidanceType::Good;
                                               else if (s == "High") t = ObstacleAvoidanceType::High;
                                               else return false;
                                               return true;
                                           });
    fields.Read("updatePosition", updatePosition_);
    fields.Read("updateRotation", updateRotation_);
    // Written as a negated comparison so that not-a-number, which compares false with everything,
    // is reported too.
    if (!(speed_ >= 0.0f)) fields.Fail("speed", "expected 0 or more");
    if (!(acceleration_ >= 0.0f)) fields.Fail("acceleration", "expected 0 or more");
    // Unlike speed, a radius or height of exactly 0 is refused.
    if (!(radius_ > 0.0f)) fields.Fail("radius", "expected a radius above 0");
    if (!(height_ > 0.0f)) fields.Fail("height", "expected a height above 0");
    if (!(stoppingDistance_ >= 0.0f)) fields.Fail("stoppingDistance", "expected 0 or more");
}

}  // namespace engine
