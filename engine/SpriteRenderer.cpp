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
    // A picture that lies flat and faces the camera turns by its z angle. One turned out of the
    // map plane (a part of a 3-D model frame) is drawn at the angle its x axis shows on the map,
    // or its up where the x axis stands nearly upright: a wheel rolling about its axle keeps its
    // heading instead of following the Euler angles, which flip about as it turns. One turned to
    // face away from the camera (under a parent turned half round about an axis in the map plane)
    // is seen from behind, so it shows mirrored.
    const Quaternion r = t.rotation();
    const Vector3 forward = r * Vector3::forward();
    bool mirrored = false;
    item.rotationZ = t.eulerAngles().z;
    if (forward.z < 0.999f) {
        mirrored = forward.z < 0.f;
        const Vector3 across = r * Vector3::right();
        const Vector3 up = r * Vector3::up();
        if (across.x * across.x + across.y * across.y > 0.04f)
            item.rotationZ = (mirrored ? std::atan2(-across.y, -across.x) : std::atan2(across.y, across.x)) * Mathf::Rad2Deg;
        else if (up.x * up.x + up.y * up.y > 0.04f)
            item.rotationZ = std::atan2(-up.x, up.y) * Mathf::Rad2Deg;
    }
    item.color = color;
    item.flipX = flipX != mirrored;
    item.flipY = flipY;
    item.textureOffset = textureOffset;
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
    f.Read("textureOffset", textureOffset);
}

}  // namespace engine
