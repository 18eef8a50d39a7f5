/*
 * Draws DebugShape components as filled, rotated rectangles. The first shape to wake in a world
 * registers one render pass with that world's Display, and the pass then finds the active shapes
 * itself every time it runs, so a shape needs no registration or removal of its own.
 */
#include "engine/DebugShape.h"

#include <SDL2/SDL.h>

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/Display.h"
#include "engine/FieldReader.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace engine {

VEXMOOR_REGISTER_COMPONENT(DebugShape, "DebugShape");

namespace {
// Empty on purpose: its presence in a world marks that the pass is already registered there.
struct DebugShapePass : WorldService {};

void DrawShapes(World& world, SDL_Renderer* r) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    for (DebugShape* s : world.FindObjectsOfType<DebugShape>()) {
        if (!s->isActiveAndEnabled()) continue;
        Transform& t = s->transform();
        Vector3 p = t.position();
        Vector3 sc = t.lossyScale();
        float angle = t.eulerAngles().z * 3.14159265f / 180.f;
        float hx = s->size.x * sc.x * 0.5f, hy = s->size.y * sc.y * 0.5f;
        float ca = std::cos(angle), sa = std::sin(angle);
        SDL_Color c{static_cast<Uint8>(s->color.r * 255.f), static_cast<Uint8>(s->color.g * 255.f),
                    static_cast<Uint8>(s->color.b * 255.f), static_cast<Uint8>(s->color.a * 255.f)};
        // Turns a corner around the shape's centre, then maps it to pixels. On a 1280x720 output
        // the world point (1, 1) lands at (688, 312).
        auto vert = [&](float lx, float ly) {
            float x = p.x + lx * ca - ly * sa, y = p.y + lx * sa + ly * ca;
            SDL_Vertex v{};
            v.position = {w * 0.5f + x * DebugShape::kPixelsPerUnit, h * 0.5f - y * DebugShape::kPixelsPerUnit};
            v.color = c;
            return v;
        };
        SDL_Vertex quad[4] = {vert(-hx, -hy), vert(hx, -hy), vert(hx, hy), vert(-hx, hy)};
        // Two triangles that share the diagonal from corner 0 to corner 2.
        int idx[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(r, nullptr, quad, 4, idx, 6);
    }
}
}  // namespace

void DebugShape::Awake() {
    World& w = world();
    if (!w.FindService<DebugShapePass>()) {
        w.AddService(std::make_unique<DebugShapePass>());
        // Passes run in ascending order, so 1000 draws the shapes over passes with lower numbers.
        w.Service<Display>().AddRenderPass(1000, DrawShapes);
    }
}

void DebugShape::Update() {
    if (spin != 0.f) transform().Rotate(Vector3(0.f, 0.f, spin * Time::deltaTime));
}

void DebugShape::ReadFields(const FieldReader& f) {
    f.Read("color", color);
    f.Read("size", size);
    f.Read("spin", spin);
}

}  // namespace engine
