#pragma once
#include "engine/Component.h"
#include "engine/NavMeshPath.h"
#include "engine/NavigationService.h"
#include "engine/Vector3.h"

namespace engine {

class FieldReader;

// How hard an agent works to steer around other agents.
enum class ObstacleAvoidanceType { None, Low, Medium, Good, High };

// Walks its own object over the navigation surface of its agent type. The agent places itself
// on the mesh when enabled (isOnNavMesh tells whether that worked), paths are planned at once
// when a destination is set, and the world's NavigationService moves every agent once a frame
// by scaled frame time (nothing moves while the game is paused). x and y of the object follow
// the agent; z (depth) stays as it is. With updateRotation the object's forward (+z) turns to
// the direction of travel with its up facing the camera (-z), at most angularSpeed degrees a
// second. Moving the object by hand moves the agent there too.
class NavMeshAgent : public Component {
public:
    NavMeshAgent() = default;
    // Settings only: the copy is off the mesh and has no path.
    NavMeshAgent(const NavMeshAgent& other);

    int agentTypeID() const { return agentTypeID_; }
    void setAgentTypeID(int id);
    float speed() const { return speed_; }
    void setSpeed(float speed);
    float acceleration() const { return acceleration_; }
    void setAcceleration(float a);
    // Degrees a second.
    float angularSpeed() const { return angularSpeed_; }
    void setAngularSpeed(float degrees) { angularSpeed_ = degrees; }
    // Used to keep agents apart; the surface's own radius keeps them from walls.
    float radius() const { return radius_; }
    void setRadius(float r);
    float height() const { return height_; }
    void setHeight(float h);
    // The agent stops this far short of the end of its path.
    float stoppingDistance() const { return stoppingDistance_; }
    void setStoppingDistance(float d) { stoppingDistance_ = d; }
    ObstacleAvoidanceType obstacleAvoidanceType() const { return avoidance_; }
    void setObstacleAvoidanceType(ObstacleAvoidanceType type);
    bool updatePosition() const { return updatePosition_; }
    void setUpdatePosition(bool on);
    bool updateRotation() const { return updateRotation_; }
    void setUpdateRotation(bool on) { updateRotation_ = on; }

    // Plans a path to the point on the mesh nearest the target. False when the agent is off the
    // mesh or nothing walkable lies near the target (the path status is then Invalid).
    bool SetDestination(const Vector3& target);
    void setDestination(const Vector3& target) { SetDestination(target); }
    // The mesh point the path was planned to (keeping the requested z); the agent's own
    // position when it has no path.
    Vector3 destination() const;
    bool hasPath() const { return hasPath_; }
    // Complete, Partial (the destination cannot be reached: the path gets as near as it can)
    // or Invalid. Complete before any destination was set.
    NavMeshPathStatus pathStatus() const { return status_; }
    // The surface was rebuilt since the path was set; the agent keeps following a path replanned
    // on the new mesh, and the flag stays until a new destination is set or the path reset.
    bool isPathStale() const { return stale_; }
    // Along the path; 0 without one.
    float remainingDistance() const;
    void ResetPath();
    // Plans without moving; false and an Invalid path when the agent is off the mesh.
    bool CalculatePath(const Vector3& target, NavMeshPath& path) const;

    Vector3 velocity() const;
    // Pushes the agent: it then brakes or turns back to its path with its acceleration.
    void setVelocity(const Vector3& v);
    Vector3 desiredVelocity() const;
    // The next corner of the path (the agent's position without a path).
    Vector3 steeringTarget() const;
    // The simulated position; the object's position unless updatePosition is off.
    Vector3 nextPosition() const;

    // Moves the agent at once to the mesh point nearest the position (keeping any path).
    // False when no mesh lies near; an agent that is switched off only has its object moved.
    bool Warp(const Vector3& position);
    bool isOnNavMesh() const { return mesh_ != nullptr; }
    bool isStopped() const { return stopped_; }
    void setIsStopped(bool stopped);

    void OnEnable() override;
    void OnDisable() override;
    void ReadFields(const FieldReader& fields) override;

private:
    friend class NavigationService;

    int agentTypeID_ = 0;
    float speed_ = 3.5f;
    float acceleration_ = 8.0f;
    float angularSpeed_ = 120.0f;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    float stoppingDistance_ = 0.0f;
    ObstacleAvoidanceType avoidance_ = ObstacleAvoidanceType::Medium;
    bool updatePosition_ = true;
    bool updateRotation_ = true;

    // Run-time state, kept up by the service.
    NavigationService* service_ = nullptr;
    NavigationService::Mesh* mesh_ = nullptr;
    int crowdIndex_ = -1;
    int listIndex_ = -1;
    bool hasPath_ = false;
    bool stale_ = false;
    bool stopped_ = false;
    bool arrived_ = false;  // within stoppingDistance: held still until pushed away
    NavMeshPathStatus status_ = NavMeshPathStatus::Complete;
    Vector3 goal_;      // the mesh point planned to
    Vector3 pathEnd_;   // where the path ends: the goal, or the nearest reachable point
    Vector3 next_;      // simulated position on the map plane
    Vector3 written_;   // what the agent last wrote to its object
    bool hasWritten_ = false;
    Vector3 lastAttachTry_;
    int lastAttachBuild_ = -1;
};

}  // namespace engine
