#pragma once
#include "engine/Component.h"
#include "engine/Vector3.h"

namespace engine {

class FieldReader;

// A navigation mesh built at run time for one agent type. The walkable ground comes from the
// NavMeshWalkable pieces on its layers, or is the surface's own volume; carving NavMeshObstacle
// boxes are cut out, and every polygon keeps agentRadius away from edges and obstacles.
// An air surface is cut only by obstacles flagged for air. The mesh itself lives in the world's
// NavigationService; agents of the same type find it there.
class NavMeshSurface : public Component {
public:
    enum class CollectMode {
        Sources,  // the walkable pieces, cut to the volume when it has a size
        Volume,   // the whole volume
    };

    NavMeshSurface() = default;
    // Settings only: the copy has no mesh until it is built.
    NavMeshSurface(const NavMeshSurface& other);

    int agentTypeID() const { return agentTypeID_; }
    void setAgentTypeID(int id) { agentTypeID_ = id; }
    float agentRadius() const { return agentRadius_; }
    void setAgentRadius(float r) { agentRadius_ = r; }
    bool air() const { return air_; }
    void setAir(bool air) { air_ = air; }
    CollectMode collect() const { return collect_; }
    void setCollect(CollectMode mode) { collect_ = mode; }
    // The build volume: a local box under the surface's transform; a zero width or height means
    // no limit (Sources only).
    const Vector3& center() const { return center_; }
    void setCenter(const Vector3& c) { center_ = c; }
    const Vector3& size() const { return size_; }
    void setSize(const Vector3& s) { size_ = s; }
    // Bit n set: walkable pieces on layer n count.
    int layerMask() const { return layerMask_; }
    void setLayerMask(int mask) { layerMask_ = mask; }
    float cellSize() const { return cellSize_; }
    void setCellSize(float cs) { cellSize_ = cs; }

    // Replaces this surface's mesh from the current scene before returning; only this surface
    // changes. False (with a logged error) when nothing walkable was found: the surface is then
    // empty and its agents are off the mesh.
    bool BuildNavMesh();
    // Drops the mesh; agents on it leave the mesh.
    void RemoveData();
    bool hasMesh() const;
    int polygonCount() const;
    // Wall-clock time of the last build.
    float lastBuildMilliseconds() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void ReadFields(const FieldReader& fields) override;

private:
    int agentTypeID_ = 0;
    float agentRadius_ = 0.5f;
    bool air_ = false;
    CollectMode collect_ = CollectMode::Sources;
    Vector3 center_;
    Vector3 size_;
    int layerMask_ = -1;
    float cellSize_ = 0.25f;
};

}  // namespace engine
