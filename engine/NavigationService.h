#pragma once
#include <memory>
#include <vector>

#include "engine/NavMeshPath.h"
#include "engine/Vector3.h"
#include "engine/World.h"

namespace engine {

class NavMeshAgent;
class NavMeshSurface;

// Holds the built navigation meshes of a world, one crowd of agents per mesh, and moves every
// agent once a frame (at the start of the frame, by scaled frame time). Map (x, y) is the
// meshes' ground plane; z is depth and plays no part in navigation.
class NavigationService : public WorldService {
public:
    struct Mesh;  // one surface's mesh, query and crowd

    NavigationService();
    ~NavigationService() override;
    NavigationService(const NavigationService&) = delete;
    NavigationService& operator=(const NavigationService&) = delete;

    void BeginFrame(World& world) override;
    // One simulation step of every crowd; dt <= 0 moves nothing.
    void Simulate(float dt);

    // Surfaces (called by NavMeshSurface).
    bool Build(NavMeshSurface& surface);
    void RemoveData(NavMeshSurface& surface);
    void SetSurfaceActive(NavMeshSurface& surface, bool active);
    void RemoveSurface(NavMeshSurface& surface);
    bool HasMesh(const NavMeshSurface& surface) const;
    int PolygonCount(const NavMeshSurface& surface) const;
    float BuildMilliseconds(const NavMeshSurface& surface) const;
    // Builds of any surface so far.
    int buildCount() const { return buildCount_; }

    // Agents (called by NavMeshAgent).
    void AddAgent(NavMeshAgent& agent);
    void RemoveAgent(NavMeshAgent& agent);
    bool SetDestination(NavMeshAgent& agent, const Vector3& target);
    void ResetPath(NavMeshAgent& agent);
    bool Warp(NavMeshAgent& agent, const Vector3& position);
    void ParametersChanged(NavMeshAgent& agent);
    void Reattach(NavMeshAgent& agent);
    void SetVelocity(NavMeshAgent& agent, const Vector3& velocity);
    Vector3 Velocity(const NavMeshAgent& agent) const;
    Vector3 DesiredVelocity(const NavMeshAgent& agent) const;
    Vector3 SteeringTarget(const NavMeshAgent& agent) const;
    float RemainingDistance(const NavMeshAgent& agent) const;
    bool CalculatePath(const NavMeshAgent& agent, const Vector3& target, NavMeshPath& path) const;
    std::size_t agentCount() const { return agents_.size(); }

    // Queries on the meshes of one agent type.
    // The mesh point nearest the point within maxDistance on the map plane.
    bool SamplePosition(const Vector3& point, float maxDistance, int agentTypeID, Vector3& hit) const;
    // A path between the mesh points nearest from and to.
    bool CalculatePath(const Vector3& from, const Vector3& to, int agentTypeID, NavMeshPath& path) const;

private:
    Mesh* FindMesh(const NavMeshSurface& surface) const;
    Mesh& MeshFor(NavMeshSurface& surface);
    bool TryAttach(NavMeshAgent& agent, float range);
    bool AttachTo(NavMeshAgent& agent, Mesh& mesh, const Vector3& point);
    void Detach(NavMeshAgent& agent);
    // A larger crowd for a mesh; its agents are put back and replanned.
    void ResetCrowd(Mesh& mesh, int capacity);
    void SetupCrowd(Mesh& mesh, int capacity);
    bool Plan(NavMeshAgent& agent, const Vector3& goal);
    void Teleport(NavMeshAgent& agent, Mesh& mesh, const Vector3& point);
    void AfterStep(NavMeshAgent& agent, float dt);
    void ApplyParameters(NavMeshAgent& agent);
    void WriteTransform(NavMeshAgent& agent);
    void DropMesh(Mesh& mesh);

    std::vector<std::unique_ptr<Mesh>> meshes_;
    std::vector<NavMeshAgent*> agents_;  // enabled agents, on the mesh or waiting for one
    int buildCount_ = 0;
};

}  // namespace engine
