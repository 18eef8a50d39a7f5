#pragma once
#include <memory>
#include <string>

#include "engine/AnimatedColor.h"
#include "engine/AnimatedProperty.h"
#include "engine/Color.h"
#include "engine/Renderer.h"

namespace engine {

class Sprite;

// Draws a sprite at its object's position, scaled by the object's scale and turned by its z
// rotation (mirrored when it faces away from the camera), tinted by the colour. No sprite draws nothing. Animators drive its colour and alpha.
class SpriteRenderer : public Renderer, public AnimatedAlpha, public AnimatedColor {
public:
    SpriteRenderer() = default;
    SpriteRenderer(const SpriteRenderer&) = default;

    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    // Shifts the picture inside its quad, in shares of its width and height; the picture wraps
    // around, so a steadily growing offset scrolls it (tracks, conveyor belts).
    Vector2 textureOffset;

    // Loads the sprite from an asset path (cached), at the given pixels per unit.
    void SetSprite(const std::string& assetPath, float pixelsPerUnit = 100.f);
    // The sprite's size in world units times the object's scale; zero without a sprite.
    Vector2 worldSize() const;

    void CollectDraws(RenderQueue& queue) override;
    // "sprite" (asset path), "ppu", "color", "flipX", "flipY", "textureOffset", "sortingOrder",
    // "layer".
    void ReadFields(const FieldReader& fields) override;

    float GetAnimatedAlpha() const override { return color.a; }
    void SetAnimatedAlpha(float alpha) override { color.a = alpha; }
    Color GetAnimatedColor() const override { return color; }
    void SetAnimatedColor(const Color& c) override { color = c; }
};

}  // namespace engine
