#pragma once
#include <vector>

#include "engine/Color.h"
#include "engine/Renderer.h"
#include "engine/Vector3.h"

namespace engine {

// Turns a polyline into triangles of a given width in the x-y plane (the plane the camera sees),
// for line and trail renderers. Corners are mitred, with the mitre capped at twice the width.
class LineStrip {
public:
    // widths and colors have one entry per point. Appends to out; fewer than two distinct points
    // give nothing. A loop joins the last point back to the first.
    static void Build(const std::vector<Vector3>& points, const std::vector<float>& widths,
                      const std::vector<Color>& colors, bool loop, std::vector<DrawVertex>& out);
};

}  // namespace engine
