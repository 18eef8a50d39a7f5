#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace engine {
class LineRenderer;
}

namespace View::UI {

// Draws the selection ring: the full ring on its own line and, on its first child's line, the
// arc of the selected object's hit points. Both start at 20 degrees, measured from up towards
// the right.
class DrawCircleLineRenderer : public engine::Component {
public:
    DrawCircleLineRenderer() = default;
    DrawCircleLineRenderer(const DrawCircleLineRenderer& other)
        : Component(other), segments(other.segments), xradius(other.xradius), yradius(other.yradius), size(other.size) {}

    int segments = 50;
    float xradius = 1.f;
    float yradius = 1.f;
    float size = 1.f;
    engine::Ref<engine::LineRenderer> line;
    engine::Ref<engine::LineRenderer> lineChild;

    void Init(const engine::Vector3& position, float aSize, int hp, int maxHp);
    // The ring again at the object's place and size, with a full arc.
    void Refresh();
    // The segments + 1 points of one line, the angle growing by percentualHp / segments a point.
    void CreatePoints(engine::LineRenderer* target, float percentualHp) const;
    // "segments", "xradius", "yradius".
    void ReadFields(const engine::FieldReader& fields) override;
};

}  // namespace View::UI
