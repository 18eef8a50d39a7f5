#pragma once
#include <vector>

#include "engine/Vector3.h"

namespace engine {

enum class NavMeshPathStatus {
    Complete,  // the path ends at the destination
    Partial,   // the destination cannot be reached; the path ends as near to it as the mesh allows
    Invalid,   // no path: no mesh, or the destination is nowhere near it
};

const char* ToString(NavMeshPathStatus status);

// A path over a navigation mesh as a list of corner points on the map plane.
class NavMeshPath {
public:
    const std::vector<Vector3>& corners() const { return corners_; }
    NavMeshPathStatus status() const { return status_; }
    // Sum of the straight legs between the corners.
    float length() const;
    void Clear() {
        corners_.clear();
        status_ = NavMeshPathStatus::Invalid;
    }

private:
    friend class NavigationService;
    std::vector<Vector3> corners_;
    NavMeshPathStatus status_ = NavMeshPathStatus::Invalid;
};

}  // namespace engine
