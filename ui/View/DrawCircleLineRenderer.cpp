/*
 * Turns a position, a size and a hit-point ratio into points for two line renderers. Init looks up
 * both lines, sets their point count and hands each to CreatePoints, which does nothing for a
 * missing line. Refresh goes through Init again with the stored size.
 */
#include "ui/View/DrawCircleLineRenderer.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/Mathf.h"
#include "engine/Transform.h"

namespace View::UI {

VEXMOOR_REGISTER_COMPONENT(DrawCircleLineRenderer, "DrawCircleLineRenderer");

void DrawCircleLineRenderer::ReadFields(const engine::FieldReader& fields) {
    fields.Read("segments", segments);
    fields.Read("xradius", xradius);
    fields.Read("yradius", yradius);
}

void DrawCircleLineRenderer::Init(const engine::Vector3& position, float aSize, int hp, int maxHp) {
    // Fewer than one segment has no ring to draw.
    if (segments < 1) segments = 1;
    line = engine::Ref<engine::LineRenderer>(GetComponent<engine::LineRenderer>());
    lineChild = {};
    if (transform().childCount() > 0)
        lineChild = engine::Ref<engine::LineRenderer>(transform().GetChild(0)->gameObject().GetComponent<engine::LineRenderer>());
    for (engine::LineRenderer* l : {line.get(), lineChild.get()}) {
        if (!l) continue;
        // A closed ring needs its starting place twice: 50 segments take 51 points, and the last
        // one, at 20 + 360 = 380 degrees, falls on the first.
        l->SetPositionCount(segments + 1);
        l->useWorldSpace = false;
    }
    transform().setPosition(position);
    size = aSize;
    CreatePoints(line.get(), 360.f);
    // 50 of 200 hit points give 0.25, so an arc of 90 degrees. The casts keep the integer division
    // from yielding 0, and a maximum of 0 counts as full instead of dividing by it.
    const float share = maxHp != 0 ? static_cast<float>(hp) / static_cast<float>(maxHp) : 1.f;
    CreatePoints(lineChild.get(), share * 360.f);
}

void DrawCircleLineRenderer::Refresh() { Init(transform().position(), size, 1, 1); }

void DrawCircleLineRenderer::CreatePoints(engine::LineRenderer* target, float percentualHp) const {
    if (!target || segments < 1) return;
    if (target->positionCount() != segments + 1) target->SetPositionCount(segments + 1);
    float angle = 20.f;
    for (int i = 0; i <= segments; ++i) {
        const float a = angle * engine::Mathf::Deg2Rad;
        target->SetPosition(i, engine::Vector3(std::sin(a) * xradius * size, std::cos(a) * yradius * size, 0.f));
        angle += percentualHp / static_cast<float>(segments);
    }
}

}  // namespace View::UI
