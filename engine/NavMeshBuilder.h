#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Vector2.h"
#include "engine/Vector3.h"

class dtNavMesh;

namespace engine {

class Transform;

// Turns walkable areas and obstacle footprints on the map plane into a Detour mesh (one tile).
// Map (x, y) becomes Detour (x, z); the whole mesh lies on Detour's y = 0 plane.
class NavMeshBuilder {
public:
    // A convex outline on the map plane, corners in counter-clockwise order.
    using Polygon = std::vector<Vector2>;

    struct Settings {
        float cellSize = 0.25f;
        // Every polygon keeps this far from the edges of the walkable area and from obstacles.
        float agentRadius = 0.5f;
        // Walkable pieces smaller than this (square units) are dropped.
        float minRegionArea = 1.0f;
    };

    struct Geometry {
        std::vector<Polygon> walkable;
        std::vector<Polygon> obstacles;
        // Only this rectangle is built when clip is set.
        bool clip = false;
        Vector2 clipMin, clipMax;
    };

    struct NavMeshDeleter {
        void operator()(dtNavMesh* mesh) const;
    };
    using NavMeshPtr = std::unique_ptr<dtNavMesh, NavMeshDeleter>;

    struct Result {
        NavMeshPtr mesh;      // null when the build failed
        std::string error;    // why it failed
        int polygonCount = 0;
        float cellSize = 0.0f;  // the size used (raised for very large areas)
    };

    static Result Build(const Settings& settings, const Geometry& geometry);

    // The outline on the map plane of a local box (centre, size) under a transform: the convex
    // hull of its eight corners projected along z, so depth never matters.
    static Polygon BoxFootprint(const Transform& transform, const Vector3& center, const Vector3& size);
    static Polygon ConvexHull(std::vector<Vector2> points);
};

}  // namespace engine
