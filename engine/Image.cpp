/*
 * Draws a sprite or a plain colour over an element's rectangle, whole, as nine slices or partly
 * filled. Draw fits the rectangle first, then picks the path from the image type; a path whose
 * conditions are not met falls through to one plain quad. Positions have y pointing up while
 * texture v runs down, so each path that cuts the texture has to flip one against the other.
 * Radial fills are worked out on a unit square and then mapped to both the rectangle and the
 * texture.
 */
#include "engine/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/UIPainter.h"

namespace engine {

VEXMOOR_REGISTER_COMPONENT(Image, "Image");

namespace {
// Canvas pixels per sprite pixel: a sprite's pixels per unit against the canvas's 100.
float PixelScale(const Sprite& s) { return s.pixelsPerUnit > 0.f ? 100.f / s.pixelsPerUnit : 1.f; }

constexpr float kPi = 3.14159265358979f;
}  // namespace

void Image::setFillAmount(float amount) {
    // Not a number is the one value unequal to itself; clamp would let it through.
    if (!(amount == amount)) amount = 0.f;
    fillAmount_ = std::clamp(amount, 0.f, 1.f);
}

Vector2 Image::NativeSize() const {
    if (!sprite) return Vector2();
    // At 50 pixels per unit k is 2, so a sprite 64 pixels wide measures 128 on the canvas.
    float k = PixelScale(*sprite);
    return Vector2(sprite->rect.width * k, sprite->rect.height * k);
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !sprite) return;
    Vector2 size = NativeSize();
    // With both anchors at one point the size delta is the full size; with stretched anchors it
    // would be added to the span between them.
    rt->setAnchorMax(rt->anchorMin());
    rt->setSizeDelta(size);
}

float Image::PreferredSize(int axis) {
    if (!sprite) return 0.f;
    Vector2 n = NativeSize();
    return axis == 0 ? n.x : n.y;
}

// Fits the sprite's proportions inside the element and shares out the spare room by the pivot. It
// uses the transform unchecked, so callers must make sure there is one, as Draw does. Sliced
// images ignore preserveAspect, and zero heights leave early because both ratios divide by a
// height.
Rect Image::DrawRect() {
    RectTransform* rt = rectTransform();
    Rect r = rt->rect();
    if (!preserveAspect || !sprite || type == Type::Sliced || sprite->rect.height <= 0.f || r.height <= 0.f) return r;
    float spriteRatio = sprite->rect.width / sprite->rect.height;
    float rectRatio = r.width / r.height;
    Vector2 pivot = rt->pivot();
    if (spriteRatio > rectRatio) {
        // Sprite wider than the element: keep the width. A 2:1 sprite in 100 x 100 gets height 50
        // and, with pivot.y 0.5, moves up by 25.
        float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        // Otherwise keep the height. A square sprite in 200 x 100 gets width 100 and, with pivot.x
        // 0, stays at the left edge.
        float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

// Turns the fill into a range of angles around a centre, splits it at the square's corners and
// emits one triangle per piece. Angles are in degrees, counter-clockwise from the x axis, with y
// up.
std::vector<Vector2> Image::RadialFill(FillMethod method, int origin, bool clockwise, float amount) {
    std::vector<Vector2> tris;
    if (!(amount > 0.f)) return tris;  // also not a number
    amount = std::min(amount, 1.f);
    Vector2 center;
    float start = 0.f;  // degrees, of the clockwise sweep's first edge
    float total = 360.f;
    // The remainder of a negative number is negative in C++, so 4 is added before the second one:
    // -1 becomes 3, and 5 becomes 1.
    origin = ((origin % 4) + 4) % 4;
    switch (method) {
        case FillMethod::Radial90: {
            static constexpr Vector2 corners[] = {{0.f, 0.f}, {0.f, 1.f}, {1.f, 1.f}, {1.f, 0.f}};
            // From the bottom-left corner a clockwise sweep begins at 90, straight up, and ends at
            // 0, along the bottom edge.
            static constexpr float starts[] = {90.f, 0.f, -90.f, 180.f};
            center = corners[origin];
            start = starts[origin];
            total = 90.f;
            break;
        }
        case FillMethod::Radial180: {
            static constexpr Vector2 edges[] = {{0.5f, 0.f}, {0.f, 0.5f}, {0.5f, 1.f}, {1.f, 0.5f}};
            static constexpr float starts[] = {180.f, 90.f, 0.f, -90.f};
            center = edges[origin];
            start = starts[origin];
            total = 180.f;
            break;
        }
        default: {
            static constexpr float starts[] = {-90.f, 0.f, 90.f, 180.f};
            center = Vector2(0.5f, 0.5f);
            start = starts[origin];
            total = 360.f;
            break;
        }
    }
    float sweep = total * amount;
    // Work in increasing angles from a to b.
    float a = clockwise ? start - sweep : start - total;
    // Radial90 from corner 0 at amount 0.5 covers 45 to 90 clockwise, and 0 to 45 the other way.
    float b = clockwise ? start : start - total + sweep;
    // Follows a ray from the centre to the nearest side of the square. Directions almost parallel
    // to a side skip that side to avoid dividing by nearly zero, and the clamp removes the
    // rounding left over.
    auto boundary = [&](float deg) {
        float rad = deg * kPi / 180.f;
        Vector2 d(std::cos(rad), std::sin(rad));
        float t = 1e9f;
        if (d.x > 1e-6f) t = std::min(t, (1.f - center.x) / d.x);
        if (d.x < -1e-6f) t = std::min(t, -center.x / d.x);
        if (d.y > 1e-6f) t = std::min(t, (1.f - center.y) / d.y);
        if (d.y < -1e-6f) t = std::min(t, -center.y / d.y);
        return Vector2(std::clamp(center.x + d.x * t, 0.f, 1.f), std::clamp(center.y + d.y * t, 0.f, 1.f));
    };
    // Between two consecutive points the boundary is straight, so corners are the only extra points.
    std::vector<float> angles{a};
    static constexpr Vector2 square[] = {{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}};
    for (Vector2 c : square) {
        Vector2 d = c - center;
        // With Radial90 the centre is itself a corner and has no direction.
        if (d.sqrMagnitude() < 1e-8f) continue;
        float deg = std::atan2(d.y, d.x) * 180.f / kPi;
        // Bring the corner's angle into [a, a + 360).
        while (deg < a) deg += 360.f;
        while (deg >= a + 360.f) deg -= 360.f;
        // Strictly inside the range, as a and b are added on their own. A half Radial360 fill from
        // the bottom, clockwise, runs from -270 to -90 and picks up -225 and -135, which makes
        // three triangles.
        if (deg > a && deg < b) angles.push_back(deg);
    }
    angles.push_back(b);
    std::sort(angles.begin(), angles.end());
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        // Rounding can put a corner right beside an end; such a sliver is dropped.
        if (angles[i + 1] - angles[i] < 1e-4f) continue;
        tris.push_back(center);
        tris.push_back(boundary(angles[i]));
        tris.push_back(boundary(angles[i + 1]));
    }
    return tris;
}

void Image::Draw(UIPainter& painter) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Color c = DrawColor();
    if (c.a <= 0.f) return;
    // A sprite loaded before the renderer existed gets its pixels on a second load.
    if (sprite && !sprite->texture && !sprite->path.empty()) sprite = Sprite::Load(sprite->path, sprite->pixelsPerUnit);
    SDL_Texture* tex = sprite ? painter.TextureOf(*sprite) : nullptr;
    Rect uv = sprite ? UIPainter::UVOf(*sprite) : Rect(0.f, 0.f, 1.f, 1.f);
    Rect r = DrawRect();

    // With all borders zero, or no sprite, a sliced image is drawn by the plain quad at the end.
    if (type == Type::Sliced && sprite && (border.left + border.right + border.top + border.bottom) > 0.f) {
        float k = PixelScale(*sprite);
        float l = border.left * k, rr = border.right * k, b = border.bottom * k, t = border.top * k;
        // Too small for its borders: shrink them in proportion.
        if (l + rr > r.width && l + rr > 0.f) {
            // Borders of 30 and 10 in a width of 20 scale by 0.5 to 15 and 5, leaving no middle
            // column. The texture cuts below keep the full borders, so the corners shrink without
            // being cropped.
            float s = r.width / (l + rr);
            l *= s;
            rr *= s;
        }
        if (b + t > r.height && b + t > 0.f) {
            float s = r.height / (b + t);
            b *= s;
            t *= s;
        }
        float xs[4] = {r.xMin(), r.xMin() + l, r.xMax() - rr, r.xMax()};
        float ys[4] = {r.yMin(), r.yMin() + b, r.yMax() - t, r.yMax()};
        float sw = sprite->rect.width > 0.f ? sprite->rect.width : 1.f;
        float sh = sprite->rect.height > 0.f ? sprite->rect.height : 1.f;
        // Texture cuts use the unscaled border as a share of the sprite: a left border of 10 on a
        // sprite 100 wide takes a tenth of uv.width.
        float us[4] = {uv.xMin(), uv.xMin() + uv.width * border.left / sw, uv.xMax() - uv.width * border.right / sw,
                       uv.xMax()};
        // v runs down: the bottom row of the element is the bottom of the sprite.
        float vs[4] = {uv.yMax(), uv.yMax() - uv.height * border.bottom / sh, uv.yMin() + uv.height * border.top / sh,
                       uv.yMin()};
        for (int yi = 0; yi < 3; ++yi)
            for (int xi = 0; xi < 3; ++xi) {
                if (xi == 1 && yi == 1 && !fillCenter) continue;
                Rect local = Rect::MinMaxRect(xs[xi], ys[yi], xs[xi + 1], ys[yi + 1]);
                // vs falls as yi grows, so the higher index supplies the minimum.
                Rect part = Rect::MinMaxRect(us[xi], vs[yi + 1], us[xi + 1], vs[yi]);
                painter.Quad(*rt, local, tex, part, c);
            }
        return;
    }

    if (type == Type::Filled) {
        float f = fillAmount_;
        if (f <= 0.f) return;
        if (fillMethod == FillMethod::Horizontal) {
            Rect local = r, part = uv;
            // Rectangle and texture are cut by the same fraction, so the picture is uncovered, not
            // squeezed. At 0.25 from the right, a 200-wide element shows its last 50 pixels with
            // the last quarter of the texture.
            local.width *= f;
            part.width *= f;
            if (fillOrigin == 1) {
                local.x = r.xMax() - local.width;
                part.x = uv.xMax() - part.width;
            }
            painter.Quad(*rt, local, tex, part, c);
            return;
        }
        if (fillMethod == FillMethod::Vertical) {
            Rect local = r, part = uv;
            local.height *= f;
            part.height *= f;
            if (fillOrigin == 1)
                local.y = r.yMax() - local.height;  // from the top: the texture's top rows
            else
                part.y = uv.yMax() - part.height;  // from the bottom: its bottom rows
            painter.Quad(*rt, local, tex, part, c);
            return;
        }
        std::vector<UIPainter::Vertex> verts;
        for (Vector2 p : RadialFill(fillMethod, fillOrigin, fillClockwise, f)) {
            Vector2 local(r.x + p.x * r.width, r.y + p.y * r.height);
            // One unit-square point serves both spaces; only v is flipped, so the top-left point
            // (0, 1) reads the texture at uv.y.
            Vector2 t(uv.x + p.x * uv.width, uv.y + (1.f - p.y) * uv.height);
            verts.push_back(UIPainter::Map(*rt, local, t));
        }
        painter.Triangles(tex, verts, c);
        return;
    }
    painter.Quad(*rt, r, tex, uv, c);
}

void Image::ReadFields(const FieldReader& f) {
    Graphic::ReadFields(f);
    std::string path;
    f.Read("sprite", path);
    if (!path.empty()) {
        // 100 matches the canvas's own density, giving one canvas pixel per sprite pixel.
        float ppu = 100.f;
        f.Read("pixelsPerUnit", ppu);
        sprite = Sprite::Load(path, ppu);
    }
    // "type" names the component in scene files, so the image type goes by another name.
    f.ReadEnum<Type>("imageType", type, [](std::string_view s, Type& t) {
        // A name not listed here leaves the target alone and reports false to the reader.
        if (s == "Simple")
            t = Type::Simple;
        else if (s == "Sliced")
            t = Type::Sliced;
        else if (s == "Filled")
            t = Type::Filled;
        else
            return false;
        return true;
    });
    f.ReadEnum<FillMethod>("fillMethod", fillMethod, [](std::string_view s, FillMethod& m) {
        if (s == "Horizontal")
            m = FillMethod::Horizontal;
        else if (s == "Vertical")
            m = FillMethod::Vertical;
        else if (s == "Radial90")
            m = FillMethod::Radial90;
        else if (s == "Radial180")
            m = FillMethod::Radial180;
        else if (s == "Radial360")
            m = FillMethod::Radial360;
        else
            return false;
        return true;
    });
    float amount = fillAmount_;
    f.Read("fillAmount", amount);
    // Goes through the setter so scene data is clamped too: 1.5 becomes 1.
    setFillAmount(amount);
    f.Read("fillOrigin", fillOrigin);
    f.Read("fillClockwise", fillClockwise);
    f.Read("fillCenter", fillCenter);
    f.Read("preserveAspect", preserveAspect);
    std::vector<float> b;
    f.Read("border", b);
    if (!b.empty()) {
        if (b.size() != 4) f.Fail("border", "expected four numbers: left, bottom, right, top");
        // The braces fill Border by position, so the list order must stay the same as the member
        // order.
        border = {b[0], b[1], b[2], b[3]};
    }
}

}  // namespace engine
