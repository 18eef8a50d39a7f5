#pragma once
#include <vector>

#include "engine/Color.h"
#include "engine/Renderer.h"
#include "engine/Vector3.h"

namespace engine {

// A fading band behind a moving object. Late in every frame it records the object's position
// when it has moved at least minVertexDistance since the last point; points older than `time`
// seconds (game time) are dropped. Width and colour run from the start values at the object to
// the end values at the oldest point, by age, so with the default end colour the tail fades out.
class TrailRenderer : public Renderer {
public:
    TrailRenderer() = default;
    // A copy takes the settings, not the recorded points.
    TrailRenderer(const TrailRenderer& other)
        : Renderer(other),
          time(other.time),
          startWidth(other.startWidth),
          endWidth(other.endWidth),
          startColor(other.startColor),
          endColor(other.endColor),
          minVertexDistance(other.minVertexDistance),
          emitting_(other.emitting_) {}

    float time = 1.f;
    float startWidth = 0.2f;
    float endWidth = 0.f;
    Color startColor = Color::white();
    Color endColor = Color(1.f, 1.f, 1.f, 0.f);
    float minVertexDistance = 0.1f;

    // While emitting the trail records the object's path; when not, it only lets its points age.
    bool emitting() const { return emitting_; }
    void setEmitting(bool emitting);

    // Forgets every recorded point.
    void Clear();
    int positionCount() const { return static_cast<int>(points_.size()); }
    // Recorded points, oldest first; an index outside them gives the origin.
    Vector3 GetPosition(int index) const;

    void OnEnable() override;
    void LateUpdate() override;
    void CollectDraws(RenderQueue& queue) override;
    // "time", "width" (start and end), "startWidth", "endWidth", "color" (start, and end with
    // alpha 0), "startColor", "endColor", "minVertexDistance", "emitting", plus the renderer fields.
    void ReadFields(const FieldReader& fields) override;

private:
    struct Point {
        Vector3 position;
        float born;
    };
    // Not emitting and no points: the frame loop passes the trail over.
    void NoteIdle() { SetIdle(!emitting_ && points_.empty()); }
    bool emitting_ = true;
    std::vector<Point> points_;
    std::vector<DrawVertex> vertices_;
    std::vector<Vector3> line_;
    std::vector<float> widths_;
    std::vector<Color> colors_;
};

}  // namespace engine
