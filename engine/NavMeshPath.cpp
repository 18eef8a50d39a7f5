/*
 * Names the path statuses and measures a path by adding up its legs: corners (0, 0), (3, 0), (3,
 * 4) give 7, fewer than two give 0.
 */
#include "engine/NavMeshPath.h"

namespace engine {

const char* ToString(NavMeshPathStatus status) {
    switch (status) {
        case NavMeshPathStatus::Complete: return "Complete";
        case NavMeshPathStatus::Partial: return "Partial";
        case NavMeshPathStatus::Invalid: return "Invalid";
    }
    return "?";
}

float NavMeshPath::length() const {
    float sum = 0.0f;
    for (std::size_t i = 1; i < corners_.size(); ++i) sum += Vector3::Distance(corners_[i - 1], corners_[i]);
    return sum;
}

}  // namespace engine
