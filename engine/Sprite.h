#pragma once
#include <memory>
#include <string>

#include "engine/Rect.h"
#include "engine/Vector2.h"

struct SDL_Texture;

namespace engine {

class Texture;

// A picture cut from a texture, with its pivot and the pixels that make one world unit.
// SVG files are rasterised once at the pixels-per-unit setting; PNG files load as they are.
// A file that fails to load gives a visible magenta placeholder (logged once per file).
class Sprite {
public:
    std::string name;
    std::string path;                  // asset path it was loaded from
    std::shared_ptr<Texture> texture;  // null in headless runs (sizes still known)
    Rect rect;                         // pixel rectangle inside the texture
    Vector2 pivot = Vector2(0.5f, 0.5f);
    float pixelsPerUnit = 100.f;
    bool placeholder = false;

    // Size in world units.
    Vector2 size() const { return Vector2(rect.width / pixelsPerUnit, rect.height / pixelsPerUnit); }

    // Loads (and caches by path and pixels-per-unit) a sprite from an asset path.
    static std::shared_ptr<Sprite> Load(const std::string& assetPath, float pixelsPerUnit = 100.f);
    // A solid-colour sprite of the given pixel size, for tests and simple shapes.
    static std::shared_ptr<Sprite> Solid(const std::string& name, int width, int height, float pixelsPerUnit = 100.f);
    static void ClearCache();
};

}  // namespace engine
