#include "engine/Vector2.h"

#include <string>

#include "engine/Debug.h"
#include "engine/Mathf.h"

namespace engine {

float& Vector2::BadIndex(int i) {
    Debug::LogError("Vector2 index " + std::to_string(i) + " is out of range 0..1");
    // Somewhere harmless for a stray write to land; reads see 0.
    thread_local float scratch;
    scratch = 0.0f;
    return scratch;
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    Vector2 diff = target - current;
    float sqrDist = diff.sqrMagnitude();
    if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta)) return target;
    return current + diff / std::sqrt(sqrDist) * maxDistanceDelta;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    if (from.sqrMagnitude() == 0.0f || to.sqrMagnitude() == 0.0f) return 0.0f;
    // atan2 of cross and dot keeps precision for tiny and near-opposite angles, where acos loses it.
    float cross = from.x * to.y - from.y * to.x;
    return std::atan2(std::fabs(cross), Dot(from, to)) * Mathf::Rad2Deg;
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
    float sqrMag = v.sqrMagnitude();
    if (sqrMag <= maxLength * maxLength) return v;
    return v / std::sqrt(sqrMag) * maxLength;
}

}  // namespace engine
