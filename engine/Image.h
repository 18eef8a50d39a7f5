#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Graphic.h"
#include "engine/Rect.h"

namespace engine {

class Sprite;

// A sprite (or a plain colour when it has none) drawn over the element's rectangle.
// Scene fields: "sprite" (asset path), "pixelsPerUnit", "color", "raycastTarget", "imageType"
// (Simple, Sliced, Filled), "fillMethod", "fillAmount", "fillOrigin", "fillClockwise",
// "fillCenter", "preserveAspect", "border" ([left, bottom, right, top] sprite pixels).
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Edges of a sliced sprite that keep their size, in sprite pixels.
    struct Border {
        float left = 0.f;
        float bottom = 0.f;
        float right = 0.f;
        float top = 0.f;
    };

    Image() = default;
    Image(const Image& other) = default;

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial 90: the corner, 0 bottom-left
    // then clockwise. Radial 180: the edge, 0 bottom, 1 left, 2 top, 3 right. Radial 360: where the
    // sweep starts, 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    bool fillCenter = true;
    Border border;

    float fillAmount() const { return fillAmount_; }
    // Kept in [0, 1]; not a number counts as 0.
    void setFillAmount(float amount);

    // Sizes the element to the sprite's pixels.
    void SetNativeSize();
    // The sprite's size in canvas pixels (zero without a sprite).
    Vector2 NativeSize() const;

    float PreferredSize(int axis) override;
    void Draw(UIPainter& painter) override;
    void ReadFields(const FieldReader& fields) override;

    // The filled part of the unit square for a radial fill, as a triangle list.
    static std::vector<Vector2> RadialFill(FillMethod method, int origin, bool clockwise, float amount);

private:
    Rect DrawRect();
    float fillAmount_ = 1.f;
};

}  // namespace engine
