#include "engine/SpriteRenderer.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/Mathf.h"
#include "engine/Quaternion.h"
#include "engine/Sprite.h"
#include "engine/Transform.h"

namespace engine {

VEXMOOR_REGISTER_COMPONENT(SpriteRenderer, "SpriteRenderer");

void SpriteRenderer::SetSprite(const std::string& assetPath, float pixelsPerUnit) {
    sprite = assetPath.empty() ? nullptr : Sprite::Load(assetPath, pixelsPerUnit);
}

Vector2 SpriteRenderer::worldSize() const {
    if (!sprite) return Vector2::zero();
    Vector3 s = transform().lossyScale();
    Vector2 size = sprite->size();
    return Vector2(size.x * s.x, size.y * s.y);
}

void SpriteRenderer::CollectDraws(RenderQueue& queue) {
    if (!sprite) return;
    const Transform& t = transform();
    Vector3 s = t.lossyScale();
    DrawItem item;
    item.sprite = sprite.get();
    item.position = t.position();
    item.scale = Vector2(s.x, s.y);
    // A picture that lies flat and faces the camera turns by its z angle. One tilted out of the map
    // plane turns to where its up points on the map, and one turned to face away from the camera
    // (under a parent turned half round about an axis in the map plane) is seen from behind, so
    // it shows mirrored; an angle read from the Euler angles would turn it the wrong way round.
    const Quaternion r = t.rotation();
    const Vector3 forward = r * Vector3::forward();
    bool mirrored = false;
    item.rotationZ = t.eulerAngles().z;
    if (forward.z < 0.999f) {
        const Vector3 up = r * Vector3::up();
        if (up.x * up.x + up.y * up.y > 0.04f) item.rotationZ = std::atan2(-up.x, up.y) * Mathf::Rad2Deg;
        mirrored = forward.z < 0.f;
    }
    item.color = color;
    item.flipX = flipX != mirrored;
    item.flipY = flipY;
    item.sortingOrder = sortingOrder;
    queue.Add(item);
}

void SpriteRenderer::ReadFields(const FieldReader& f) {
    Renderer::ReadFields(f);
    float ppu = 100.f;
    f.Read("ppu", ppu);
    if (!(ppu > 0.f)) f.Fail("ppu", "must be above 0");
    std::string path;
    f.Read("sprite", path);
    if (!path.empty()) SetSprite(path, ppu);
    f.Read("color", color);
    f.Read("flipX", flipX);
    f.Read("flipY", flipY);
}

}  // namespace engine
