/*
 * Turns canvas rectangles and triangle lists into tinted, optionally textured SDL geometry. Quad
 * sends the four local corners through Map into world space and passes six vertices to Triangles,
 * which flips y and submits them in one call. TextureOf and UVOf supply a sprite's texture and uv
 * arguments for Quad.
 */
#include "engine/UIPainter.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

namespace engine {

namespace {
// Clamping first keeps the cast in range, and the added 0.5 rounds to nearest: 0.5 becomes 127.5 +
// 0.5 = 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }
}  // namespace

void UIPainter::Triangles(SDL_Texture* texture, const std::vector<Vertex>& vertices, Color color) {
    if (!renderer_ || vertices.size() < 3 || color.a <= 0.f) return;
    SDL_Color c{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    std::vector<SDL_Vertex> out;
    out.reserve(vertices.size());
    for (const Vertex& v : vertices)
        out.push_back(SDL_Vertex{SDL_FPoint{v.position.x, static_cast<float>(screenHeight_) - v.position.y}, c,
                                 SDL_FPoint{v.uv.x, v.uv.y}});
    // SDL blends textured geometry by the texture's own mode and untextured geometry by the
    // renderer's, so both are set.
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, texture, out.data(), static_cast<int>(out.size()), nullptr, 0);
}

UIPainter::Vertex UIPainter::Map(RectTransform& rt, Vector2 local, Vector2 uv) {
    Vector3 w = rt.TransformPoint(Vector3(local.x, local.y, 0.f));
    return Vertex{Vector2(w.x, w.y), uv};
}

void UIPainter::Quad(RectTransform& rt, const Rect& local, SDL_Texture* texture, const Rect& uv, Color color) {
    if (local.width <= 0.f || local.height <= 0.f) return;
    // uv rect: x, y is the top-left in texture space; the quad's top edge is local yMax.
    Vertex bl = Map(rt, Vector2(local.xMin(), local.yMin()), Vector2(uv.xMin(), uv.yMax()));
    Vertex tl = Map(rt, Vector2(local.xMin(), local.yMax()), Vector2(uv.xMin(), uv.yMin()));
    Vertex tr = Map(rt, Vector2(local.xMax(), local.yMax()), Vector2(uv.xMax(), uv.yMin()));
    Vertex br = Map(rt, Vector2(local.xMax(), local.yMin()), Vector2(uv.xMax(), uv.yMax()));
    // Two triangles share the bl-tr diagonal.
    Triangles(texture, {bl, tl, tr, bl, tr, br}, color);
}

SDL_Texture* UIPainter::TextureOf(const Sprite& sprite) {
    if (!sprite.texture || !renderer_) return nullptr;
    return sprite.texture->Get(renderer_);
}

Rect UIPainter::UVOf(const Sprite& sprite) {
    if (!sprite.texture) return Rect(0.f, 0.f, 1.f, 1.f);
    // Logical size wins over pixel size, so sprite.rect is measured in logical units when they
    // exist: x 32 and width 64 of 128 give 0.25 and 0.5.
    float w = sprite.texture->logicalWidth() > 0.f ? sprite.texture->logicalWidth()
                                                   : static_cast<float>(sprite.texture->width());
    float h = sprite.texture->logicalHeight() > 0.f ? sprite.texture->logicalHeight()
                                                    : static_cast<float>(sprite.texture->height());
    // Without a usable size the divisions below would be meaningless, so the whole texture is
    // used.
    if (w <= 0.f || h <= 0.f) return Rect(0.f, 0.f, 1.f, 1.f);
    return Rect(sprite.rect.x / w, sprite.rect.y / h, sprite.rect.width / w, sprite.rect.height / h);
}

}  // namespace engine
