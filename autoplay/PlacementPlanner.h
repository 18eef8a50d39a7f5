#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace Autoplay {

// Where the scripted player tries to put a building: candidate cells in the order it prefers
// them, and the first one whose build cells the placement grid shows green. It only reads; the
// placing itself goes through the pointer like a person's.
class PlacementPlanner {
public:
    // Whole-numbered points on rings around the centre between the two radii, best first: near
    // the preferred radius, toward the preferred direction (a unit vector; none for all round),
    // and at least `spacing` from every point to keep clear of.
    static std::vector<engine::Vector3> Ring(const engine::Vector3& centre, float minRadius, float maxRadius,
                                             float preferredRadius, std::optional<engine::Vector2> direction,
                                             const std::vector<engine::Vector3>& keepClearOf, float spacing);

    // Whole-numbered points from `from` toward `to`, no further than `reach` from `from`, the
    // furthest first, with the points beside that line after those on it.
    static std::vector<engine::Vector3> Toward(const engine::Vector3& from, const engine::Vector3& to, float reach);

    // Whole-numbered points in a square of the given half size around the centre, nearest first.
    static std::vector<engine::Vector3> Around(const engine::Vector3& centre, int halfSize);

    // The build cells of a preview relative to where the preview stands.
    static std::vector<engine::Vector3> Offsets(const std::vector<engine::Vector3>& cells, const engine::Vector3& origin);

    // The first candidate at which every offset cell passes the test, trying at most `maxTests`.
    static std::optional<engine::Vector3> FirstFitting(const std::vector<engine::Vector3>& candidates,
                                                       const std::vector<engine::Vector3>& offsets,
                                                       const std::function<bool(const std::vector<engine::Vector3>&)>& fits,
                                                       int maxTests = 4000);
};

}  // namespace Autoplay
