/*
 * Builds lists of whole-numbered map points in order of preference and picks the first one where a
 * building fits. Ring, Toward and Around each produce such a list; Offsets turns a preview's cells
 * into displacements, which FirstFitting moves to one candidate after another until the caller's
 * test accepts. The order of a list is therefore the whole preference, as later points count only
 * when the earlier ones fail. Nothing is kept between calls.
 */
#include "autoplay/PlacementPlanner.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace Autoplay {

namespace {
using Point = std::pair<int, int>;

engine::Vector3 AsPoint(int x, int y, float z) { return engine::Vector3(static_cast<float>(x), static_cast<float>(y), z); }

float Distance2D(const engine::Vector3& a, const engine::Vector3& b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}
}  // namespace

std::vector<engine::Vector3> PlacementPlanner::Ring(const engine::Vector3& centre, float minRadius, float maxRadius,
                                                    float preferredRadius, std::optional<engine::Vector2> direction,
                                                    const std::vector<engine::Vector3>& keepClearOf, float spacing) {
    struct Scored {
        float score;
        engine::Vector3 point;
    };
    std::vector<Scored> scored;
    const int cx = static_cast<int>(std::lround(centre.x)), cy = static_cast<int>(std::lround(centre.y));
    const int r = static_cast<int>(std::ceil(maxRadius));
    for (int dx = -r; dx <= r; ++dx)
        for (int dy = -r; dy <= r; ++dy) {
            const float d = std::sqrt(static_cast<float>(dx * dx + dy * dy));
            if (d < minRadius || d > maxRadius) continue;
            const engine::Vector3 p = AsPoint(cx + dx, cy + dy, centre.z);
            // Lower is better, and one cell away from the preferred radius costs 1.
            float score = std::fabs(d - preferredRadius);
            if (direction) {
                // 0 straight toward the direction, 2 straight away from it.
                const float cosine = (static_cast<float>(dx) * direction->x + static_cast<float>(dy) * direction->y) / d;
                // Adds 0 to 8: a point at right angles to the direction costs 4, and one straight
                // behind costs as much as 8 cells off the preferred radius.
                score += (1.f - cosine) * 4.f;
            }
            // Each neighbour that is too near adds 6. The point stays in the list, so a crowded
            // spot is still offered when nothing better fits.
            for (const auto& other : keepClearOf)
                if (Distance2D(p, other) < spacing) score += 6.f;
            scored.push_back({score, p});
        }
    // Ties go by position, so a map gives the same order on every run.
    std::stable_sort(scored.begin(), scored.end(), [](const Scored& a, const Scored& b) { return a.score < b.score; });
    std::vector<engine::Vector3> out;
    out.reserve(scored.size());
    for (const auto& s : scored) out.push_back(s.point);
    return out;
}

std::vector<engine::Vector3> PlacementPlanner::Toward(const engine::Vector3& from, const engine::Vector3& to, float reach) {
    std::vector<engine::Vector3> out;
    const float length = Distance2D(from, to);
    // Points this close give no useful direction, and a length of zero would divide by zero below,
    // so the target's own cell is the only candidate.
    if (length < 0.5f) {
        out.push_back(AsPoint(static_cast<int>(std::lround(to.x)), static_cast<int>(std::lround(to.y)), from.z));
        return out;
    }
    const float ux = (to.x - from.x) / length, uy = (to.y - from.y) / length;
    const float limit = std::min(reach, length);
    std::set<Point> seen;
    // On the line first, furthest first; then one and two cells to either side.
    for (int side : {0, 1, -1, 2, -2})
        for (float step = limit; step >= 1.f; step -= 1.f) {
            // (-uy, ux) is the unit vector at right angles to the line, so side counts cells to
            // its left or, when negative, its right.
            const float x = from.x + ux * step - uy * static_cast<float>(side);
            const float y = from.y + uy * step + ux * static_cast<float>(side);
            const Point p(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
            // On a slanted line, rounding can bring two steps to the same cell; only the first,
            // preferred one is kept.
            if (!seen.insert(p).second) continue;
            out.push_back(AsPoint(p.first, p.second, from.z));
        }
    return out;
}

std::vector<engine::Vector3> PlacementPlanner::Around(const engine::Vector3& centre, int halfSize) {
    std::vector<std::pair<int, engine::Vector3>> points;
    const int cx = static_cast<int>(std::lround(centre.x)), cy = static_cast<int>(std::lround(centre.y));
    for (int dx = -halfSize; dx <= halfSize; ++dx)
        for (int dy = -halfSize; dy <= halfSize; ++dy) points.emplace_back(dx * dx + dy * dy, AsPoint(cx + dx, cy + dy, centre.z));
    // Squared distances sort the same as real ones. A half size of 1 gives the centre, the four
    // cells at 1, then the four corners at 2.
    std::stable_sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<engine::Vector3> out;
    for (const auto& p : points) out.push_back(p.second);
    return out;
}

std::vector<engine::Vector3> PlacementPlanner::Offsets(const std::vector<engine::Vector3>& cells, const engine::Vector3& origin) {
    std::vector<engine::Vector3> out;
    out.reserve(cells.size());
    // Only x and y become relative; z stays as it was, and FirstFitting passes it on unchanged
    // instead of taking the candidate's.
    for (const auto& c : cells) out.push_back(engine::Vector3(c.x - origin.x, c.y - origin.y, c.z));
    return out;
}

std::optional<engine::Vector3> PlacementPlanner::FirstFitting(
    const std::vector<engine::Vector3>& candidates, const std::vector<engine::Vector3>& offsets,
    const std::function<bool(const std::vector<engine::Vector3>&)>& fits, int maxTests) {
    if (offsets.empty() || !fits) return std::nullopt;
    int tests = 0;
    // One buffer is refilled for every candidate, so the test must not hold on to the cells after
    // it returns.
    std::vector<engine::Vector3> cells(offsets.size());
    for (const auto& candidate : candidates) {
        // Counted before the test, so exactly maxTests candidates are tried at most.
        if (++tests > maxTests) break;
        for (std::size_t i = 0; i < offsets.size(); ++i)
            cells[i] = engine::Vector3(candidate.x + offsets[i].x, candidate.y + offsets[i].y, offsets[i].z);
        if (fits(cells)) return candidate;
    }
    return std::nullopt;
}

}  // namespace Autoplay
