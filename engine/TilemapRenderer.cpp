#include "engine/TilemapRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/Sprite.h"
#include "engine/Tilemap.h"
#include "engine/Transform.h"

namespace engine {

VEXMOOR_REGISTER_COMPONENT(TilemapRenderer, "TilemapRenderer");

void TilemapRenderer::CollectDraws(RenderQueue& queue) {
    const Tilemap* map = GetComponent<Tilemap>();
    if (!map || map->color.a <= 0.f) return;
    const Transform& t = transform();
    Vector3 lossy = t.lossyScale();
    Vector3 cell = map->cellSize();
    float rotationZ = t.eulerAngles().z;
    // The cell-to-world mapping is affine: find the centre of cell 0 and one step along each
    // axis once, instead of walking the hierarchy for every tile.
    Vector3 anchor = Vector3::Scale(map->tileAnchor, cell);
    Vector3 origin = t.TransformPoint(anchor);
    Vector3 stepX = t.TransformPoint(anchor + Vector3(cell.x, 0.f, 0.f)) - origin;
    Vector3 stepY = t.TransformPoint(anchor + Vector3(0.f, cell.y, 0.f)) - origin;
    Vector3 stepZ = t.TransformPoint(anchor + Vector3(0.f, 0.f, cell.z)) - origin;
    // A tile may be drawn a few cells larger than its own cell (a long beach), and the camera may
    // shake: keep tiles a little outside the view.
    const float margin = 3.f * std::max(std::fabs(cell.x * lossy.x), std::fabs(cell.y * lossy.y)) + 2.f;
    for (const auto& [pos, tile] : map->orderedCells()) {
        const Sprite* sprite = tile->sprite.get();
        if (!sprite) continue;
        Color tint = map->color * tile->color;
        if (tint.a <= 0.f) continue;
        const Vector3 position = origin + stepX * static_cast<float>(pos.x) + stepY * static_cast<float>(pos.y) +
                                 stepZ * static_cast<float>(pos.z);
        if (!queue.Seen(position, margin)) continue;
        DrawItem item;
        item.sprite = sprite;
        item.position = position;
        // A tile keeps its own size, scaled with its layer: a sprite drawn for one cell fills it,
        // one drawn two cells wide (a long beach) covers its neighbour as well.
        item.scale = Vector2(std::fabs(lossy.x), std::fabs(lossy.y));
        item.rotationZ = rotationZ;
        item.color = tint;
        // A mirrored layer mirrors its tiles.
        item.flipX = lossy.x < 0.f;
        item.flipY = lossy.y < 0.f;
        item.sortingOrder = sortingOrder;
        queue.Add(item);
    }
}

}  // namespace engine
