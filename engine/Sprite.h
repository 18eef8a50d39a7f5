#pragma once
#include <memory>
#include <string>

#include "engine/Rect.h"
#include "engine/Vector2.h"

struct SDL_Texture;

namespace engine {

class Texture;

// A picture cut from a texture, with its pivot and the pixels that make one world unit.
//
// Sizes: an SVG file is authored at 100 of its pixels per world unit, so an SVG of width W
// becomes W / 100 world units wide whatever the pixels-per-unit setting; that setting only says
// how finely it is rasterised (W / 100 * ppu texture pixels). A bitmap (PNG) of width W becomes
// W / ppu world units wide, as its pixels are fixed.
//
// Pixels are made only when a renderer exists (the current world's display has one). Headless
// runs read the sizes from the SVG header or the bitmap and keep texture null; such a sprite gets
// its pixels when it is loaded again once a renderer exists.
// A file that fails to load gives a visible magenta placeholder one world unit square (logged
// once per file).
class Sprite {
public:
    std::string name;
    std::string path;                  // asset path it was loaded from
    std::shared_ptr<Texture> texture;  // null in headless runs and for solid sprites (sizes still known)
    Rect rect;                         // rectangle inside the texture, in its logical pixels
    Vector2 pivot = Vector2(0.5f, 0.5f);
    float pixelsPerUnit = 100.f;
    bool placeholder = false;

    // Size in world units.
    Vector2 size() const { return Vector2(rect.width / pixelsPerUnit, rect.height / pixelsPerUnit); }

    // Loads (and caches by path and pixels-per-unit) a sprite from an asset path.
    static std::shared_ptr<Sprite> Load(const std::string& assetPath, float pixelsPerUnit = 100.f);
    // A solid-colour sprite of the given pixel size, for tests and simple shapes. It has no
    // texture: it draws as a quad in the renderer's colour.
    static std::shared_ptr<Sprite> Solid(const std::string& name, int width, int height, float pixelsPerUnit = 100.f);
    // Forgets every cached sprite and which failures were logged.
    static void ClearCache();

    // Authored SVG pixels per world unit.
    static constexpr float kSvgUnitsPerWorldUnit = 100.f;
};

}  // namespace engine
