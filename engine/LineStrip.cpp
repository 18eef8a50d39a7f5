/*
 * Builds a flat band with two triangles for each segment. It first finds a direction for each
 * segment, then offsets each point to a left and a right edge along the corner's normal, and
 * finally joins neighbouring edges. Since segments share their edge points, corners have no gaps.
 * Texture u runs from 0 to 1 along the length, and v is 1 on the left edge and 0 on the right.
 */
#include "engine/LineStrip.h"

#include <cmath>

namespace engine {
namespace {
// A quarter turn counter-clockwise: (1, 0) becomes (0, 1), the left side of the direction of
// travel.
Vector2 Perp(Vector2 d) { return Vector2(-d.y, d.x); }
}  // namespace

void LineStrip::Build(const std::vector<Vector3>& points, const std::vector<float>& widths,
                      const std::vector<Color>& colors, bool loop, std::vector<DrawVertex>& out) {
    const int n = static_cast<int>(points.size());
    if (n < 2 || static_cast<int>(widths.size()) < n || static_cast<int>(colors.size()) < n) return;
    // Direction of each segment i -> i + 1 (the last one closes the loop).
    const int segments = loop ? n : n - 1;
    std::vector<Vector2> dir(segments);
    Vector2 lastGood;
    bool any = false;
    for (int i = 0; i < segments; ++i) {
        Vector3 a = points[i], b = points[(i + 1) % n];
        Vector2 d = Vector2(b.x - a.x, b.y - a.y).normalized();
        // A repeated point has no direction of its own and carries on with the previous one.
        if (d == Vector2::zero()) d = lastGood;
        else {
            lastGood = d;
            any = true;
        }
        dir[i] = d;
    }
    if (!any) return;
    // Segments of repeated points at the start take the first real direction.
    for (int i = segments - 1; i >= 0; --i)
        if (dir[i] == Vector2::zero()) dir[i] = i + 1 < segments ? dir[i + 1] : lastGood;

    std::vector<Vector3> left(n), right(n);
    for (int i = 0; i < n; ++i) {
        // The ends of an open line use their only segment for both directions, which cuts them off
        // square.
        Vector2 in = i > 0 ? dir[i - 1] : (loop ? dir[segments - 1] : dir[0]);
        Vector2 outDir = i < segments ? dir[i] : dir[segments - 1];
        Vector2 normal = Perp(in + outDir).normalized();
        // When the line turns straight back the two directions cancel out, so the outgoing one
        // decides.
        if (normal == Vector2::zero()) normal = Perp(outDir);
        float cosHalf = Vector2::Dot(normal, Perp(outDir));
        // A right-angled corner has cosHalf of about 0.707, so the offset grows by 1.41 to keep
        // both segments at full width. From a turn of 120 degrees the factor stays at 2.
        float miter = cosHalf > 0.5f ? 1.f / cosHalf : 2.f;
        float half = widths[i] * 0.5f * miter;
        Vector3 off(normal.x * half, normal.y * half, 0.f);
        left[i] = points[i] + off;
        right[i] = points[i] - off;
    }
    // Length along the line for the texture coordinate.
    std::vector<float> along(n + 1, 0.f);
    for (int i = 1; i <= n; ++i) {
        const Vector3& a = points[i - 1];
        const Vector3& b = points[i % n];
        along[i] = along[i - 1] + Vector2(b.x - a.x, b.y - a.y).magnitude();
    }
    // Entry segments is the full length in both cases: the last point of an open line, or the
    // return to the first point of a loop.
    float total = along[segments] > 0.f ? along[segments] : 1.f;
    out.reserve(out.size() + static_cast<std::size_t>(segments) * 6);
    for (int i = 0; i < segments; ++i) {
        int j = (i + 1) % n;
        float ua = along[i] / total, ub = along[i + 1] / total;
        DrawVertex la{left[i], colors[i], Vector2(ua, 1.f)}, ra{right[i], colors[i], Vector2(ua, 0.f)};
        DrawVertex lb{left[j], colors[j], Vector2(ub, 1.f)}, rb{right[j], colors[j], Vector2(ub, 0.f)};
        out.push_back(la);
        out.push_back(ra);
        out.push_back(lb);
        out.push_back(ra);
        out.push_back(rb);
        out.push_back(lb);
    }
}

}  // namespace engine
