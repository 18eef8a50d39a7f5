#include "engine/SpriteRenderer.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/Mathf.h"
#include "engine/Quaternion.h"
#include "engine/FieldReader.h"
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
    item.rotationZ = t.eulerAngles().z;
    // A sprite turned out of the map plane (a part of a 3-D model frame) is drawn at the angle
    // its x axis shows in the plane: a wheel rolling about its axle keeps its heading instead of
    // following the Euler angles, which flip about as it turns.
    const Quaternion q = t.rotation();
    const Vector3 normal = q * Vector3(0.f, 0.f, 1.f);
    if (normal.z < 0.999f) {
        const Vector3 across = q * Vector3(1.f, 0.f, 0.f);
        if (across.x * across.x + across.y * across.y > 1e-6f)
            item.rotationZ = std::atan2(across.y, across.x) * Mathf::Rad2Deg;
    }
    item.color = color;
    item.flipX = flipX;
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
