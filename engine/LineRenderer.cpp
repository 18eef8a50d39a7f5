/*
 * Turns the line's points into one draw item each time draws are collected. CollectDraws brings
 * the points into world space, blends width and colour by distance, lets LineStrip::Build make the
 * triangles and queues the result. The item points into vertices_ instead of owning a copy, so
 * that vector must stay unchanged until the queue has been drawn. The other working vectors are
 * members so that their memory is reused.
 */
#include "engine/LineRenderer.h"

#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/FieldReader.h"
#include "engine/LineStrip.h"
#include "engine/Transform.h"
#include "engine/WorldAffine.h"

namespace engine {

VEXMOOR_REGISTER_COMPONENT(LineRenderer, "LineRenderer");

// A negative count is taken as 0 and empties the line.
void LineRenderer::SetPositionCount(int count) { positions.resize(count > 0 ? static_cast<std::size_t>(count) : 0u); }

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= positionCount()) {
        Debug::LogError("LineRenderer:SetPosition index " + std::to_string(index) + " is outside the " +
                        std::to_string(positionCount()) + " points of " + name());
        return;
    }
    positions[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Debug::LogError("LineRenderer:GetPosition index " + std::to_string(index) + " is outside the " +
                        std::to_string(positionCount()) + " points of " + name());
        return Vector3::zero();
    }
    return positions[static_cast<std::size_t>(index)];
}

void LineRenderer::CollectDraws(RenderQueue& queue) {
    vertices_.clear();
    const int n = positionCount();
    // Blending two transparent ends gives nothing visible between them, but one visible end is
    // enough to draw.
    if (n < 2 || (startColor.a <= 0.f && endColor.a <= 0.f)) return;
    world_.resize(n);
    const Transform& t = transform();
    const WorldAffine toWorld = useWorldSpace ? WorldAffine() : t.worldAffine();
    for (int i = 0; i < n; ++i) world_[i] = useWorldSpace ? positions[i] : toWorld.Apply(positions[i]);
    // Width and colour follow the length along the line.
    std::vector<float> along(n, 0.f);
    for (int i = 1; i < n; ++i) along[i] = along[i - 1] + (world_[i] - world_[i - 1]).magnitude();
    // A loop's length includes the closing segment. On a square of side 1 the total is 4, so the
    // last point gets 0.75 and the closing segment blends back to the start values.
    float total = loop ? along[n - 1] + (world_[0] - world_[n - 1]).magnitude() : along[n - 1];
    widths_.resize(n);
    colors_.resize(n);
    Vector3 centre;
    for (int i = 0; i < n; ++i) {
        float f = total > 0.f ? along[i] / total : 0.f;
        if (!loop && i == n - 1) f = 1.f;
        widths_[i] = startWidth * (1.f - f) + endWidth * f;
        colors_[i] = startColor * (1.f - f) + endColor * f;
        centre += world_[i];
    }
    LineStrip::Build(world_, widths_, colors_, loop, vertices_);
    // Points that all coincide in the x-y plane give no triangles.
    if (vertices_.empty()) return;
    DrawItem item;
    item.position = centre / static_cast<float>(n);
    item.sortingOrder = sortingOrder;
    item.color = startColor;
    item.vertices = vertices_.data();
    item.vertexCount = static_cast<int>(vertices_.size());
    queue.Add(item);
}

void LineRenderer::ReadFields(const FieldReader& f) {
    Renderer::ReadFields(f);
    f.Read("positions", positions);
    float width = 0.f;
    // "width" and "color" are read before the separate ends, so that those can refine them:
    // "width" 0.2 with "endWidth" 0 tapers the line from 0.2 to nothing.
    if (f.Has("width")) {
        f.Read("width", width);
        SetWidth(width);
    }
    f.Read("startWidth", startWidth);
    f.Read("endWidth", endWidth);
    if (f.Has("color")) {
        Color c;
        f.Read("color", c);
        SetColors(c, c);
    }
    f.Read("startColor", startColor);
    f.Read("endColor", endColor);
    f.Read("useWorldSpace", useWorldSpace);
    f.Read("loop", loop);
}

}  // namespace engine
