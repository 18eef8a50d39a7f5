#include "engine/SpriteRenderer.h"

#include "engine/ComponentRegistry.h"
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
    item.color = color;
    item.flipX = flipX;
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
