/*
 * Records an object's path as timestamped points and turns them into one strip of vertices for
 * drawing. LateUpdate drops expired points and adds new ones; CollectDraws reads them without
 * changing them and refills its scratch arrays on each call. NoteIdle ties both halves to the
 * frame loop, marking the trail idle once it neither emits nor holds points.
 */
#include "engine/TrailRenderer.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/LineStrip.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace engine {

VEXMOOR_REGISTER_COMPONENT(TrailRenderer, "TrailRenderer");

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vector3::zero();
    return points_[static_cast<std::size_t>(index)].position;
}

void TrailRenderer::setEmitting(bool emitting) {
    emitting_ = emitting;
    NoteIdle();
}

void TrailRenderer::Clear() {
    points_.clear();
    NoteIdle();
}

void TrailRenderer::OnEnable() {
    // A trail starts where the object is now, not where it was when last disabled.
    points_.clear();
    NoteIdle();
}

void TrailRenderer::LateUpdate() {
    if (points_.empty() && !emitting_) {
        NoteIdle();
        return;
    }
    const float now = Time::time;
    // Here time is the trail's lifetime and now the game clock. A point exactly that old is still
    // kept.
    points_.erase(std::remove_if(points_.begin(), points_.end(), [&](const Point& p) { return now - p.born > time; }),
                  points_.end());
    if (!emitting_) {
        NoteIdle();
        return;
    }
    Vector3 here = transform().position();
    // Distance is measured from the last recorded point, not the last frame, so slow movement adds
    // up: at 0.04 per frame in a straight line and a minimum of 0.1, the third frame records a
    // point.
    if (points_.empty() || (here - points_.back().position).magnitude() >= minVertexDistance)
        points_.push_back({here, now});
}

void TrailRenderer::CollectDraws(RenderQueue& queue) {
    vertices_.clear();
    // A lifetime of 0 would divide by zero in the age fraction below.
    if (points_.empty() || time <= 0.f) return;
    const float now = Time::time;
    line_.clear();
    widths_.clear();
    colors_.clear();
    auto add = [&](const Vector3& p, float born) {
        // f is the age as a share of the lifetime: 0.5 s old with time 2 gives 0.25, so widths 0.2
        // to 0 yield 0.15.
        float f = std::clamp((now - born) / time, 0.f, 1.f);
        line_.push_back(p);
        widths_.push_back(startWidth * (1.f - f) + endWidth * f);
        colors_.push_back(startColor * (1.f - f) + endColor * f);
    };
    for (const Point& p : points_) add(p.position, p.born);
    // The head follows the object between recorded points.
    Vector3 here = transform().position();
    // Being born now, the head gets the start width and colour. It is left out when the object
    // stands on the last point, which would add a segment of no length.
    if (emitting_ && !(here == points_.back().position)) add(here, now);
    if (line_.size() < 2) return;
    LineStrip::Build(line_, widths_, colors_, false, vertices_);
    if (vertices_.empty()) return;
    DrawItem item;
    item.position = line_.back();
    item.sortingOrder = sortingOrder;
    item.color = startColor;
    // The item points into a member buffer that outlives this call, but the next CollectDraws
    // clears it.
    item.vertices = vertices_.data();
    item.vertexCount = static_cast<int>(vertices_.size());
    queue.Add(item);
}

void TrailRenderer::ReadFields(const FieldReader& f) {
    Renderer::ReadFields(f);
    f.Read("time", time);
    // The shorthands are read before the specific fields so that those win: width 0.4 with
    // endWidth 0.1 runs from 0.4 to 0.1.
    if (f.Has("width")) {
        f.Read("width", startWidth);
        endWidth = startWidth;
    }
    f.Read("startWidth", startWidth);
    f.Read("endWidth", endWidth);
    if (f.Has("color")) {
        f.Read("color", startColor);
        endColor = Color(startColor.r, startColor.g, startColor.b, 0.f);
    }
    f.Read("startColor", startColor);
    f.Read("endColor", endColor);
    f.Read("minVertexDistance", minVertexDistance);
    f.Read("emitting", emitting_);
}

}  // namespace engine
