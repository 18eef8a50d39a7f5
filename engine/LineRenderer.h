#pragma once
#include <vector>

#include "engine/Color.h"
#include "engine/Renderer.h"
#include "engine/Vector3.h"

namespace engine {

// A polyline drawn as a band: the width and colour run from the start values at the first point
// to the end values at the last, by length along the line. Points are in world space, or in the
// object's space when useWorldSpace is off.
class LineRenderer : public Renderer {
public:
    LineRenderer() = default;
    // A copy takes the settings and points, not the triangles of the last frame.
    LineRenderer(const LineRenderer& other)
        : Renderer(other),
          positions(other.positions),
          startWidth(other.startWidth),
          endWidth(other.endWidth),
          startColor(other.startColor),
          endColor(other.endColor),
          useWorldSpace(other.useWorldSpace),
          loop(other.loop) {}

    std::vector<Vector3> positions;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    bool useWorldSpace = true;
    bool loop = false;

    int positionCount() const { return static_cast<int>(positions.size()); }
    // New points are at the origin; dropped points are forgotten.
    void SetPositionCount(int count);
    // An index outside the points is logged and ignored.
    void SetPosition(int index, const Vector3& position);
    // An index outside the points is logged and gives the origin.
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& points) { positions = points; }
    void SetWidth(float width) { startWidth = endWidth = width; }
    void SetColors(const Color& start, const Color& end) {
        startColor = start;
        endColor = end;
    }

    void CollectDraws(RenderQueue& queue) override;
    // "positions", "startWidth", "endWidth", "width" (both), "startColor", "endColor", "color"
    // (both), "useWorldSpace", "loop", plus the renderer fields.
    void ReadFields(const FieldReader& fields) override;

private:
    std::vector<DrawVertex> vertices_;
    std::vector<Vector3> world_;
    std::vector<float> widths_;
    std::vector<Color> colors_;
};

}  // namespace engine
