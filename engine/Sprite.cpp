/*
 * Loads sprites from SVG or bitmap files and shares them through a cache keyed by path and pixels
 * per unit. Load looks in the cache, and on a miss Fill reads the file, picks a loader by
 * extension and falls back to a placeholder on failure. Sizes are worked out even without a
 * renderer; textures are made only with one, so a sprite loaded early gets its pixels on a later
 * Load. ClearCache drops the shared state.
 */
#include "engine/Sprite.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "engine/Assets.h"
#include "engine/Debug.h"
#include "engine/Display.h"
#include "engine/Texture.h"
#include "engine/World.h"

namespace engine {
namespace {

// Pixels per unit is part of the key because it changes the size of SVG sprites and placeholders.
// The failure set is keyed by path alone, so a broken file is logged once however many scales ask
// for it.
struct Cache {
    std::map<std::pair<std::string, float>, std::shared_ptr<Sprite>> sprites;
    std::set<std::string> loggedFailures;
};

// Never freed: sprites may be held by other statics until the very end of the program.
Cache& TheCache() {
    static auto* cache = new Cache();
    return *cache;
}

// Textures need a renderer, so a missing world, display or renderer means that sprites get their
// size but no pixels.
bool CanMakePixels() {
    World* w = World::CurrentOrNull();
    Display* d = w ? w->FindService<Display>() : nullptr;
    return d && d->renderer();
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The extension in lower case with its dot. A dot before the last slash belongs to a folder, so
// "art.v2/icon" has none.
std::string Extension(const std::string& path) {
    auto slash = path.find_last_of("/\\");
    auto dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    return Lower(path.substr(dot));
}

// Cuts at the last dot only: "ui/icon.big.png" gives "icon.big".
std::string Stem(const std::string& path) {
    auto slash = path.find_last_of("/\\");
    std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    auto dot = file.find_last_of('.');
    return dot == std::string::npos ? file : file.substr(0, dot);
}

// A length attribute of the svg element in pixels (96 per inch); nothing for percentages or
// lengths that cannot be read.
std::optional<float> ParseLength(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    float v = std::strtof(begin, &end);
    // Written as a negated comparison so that NaN is refused too; strtof also accepts "inf", which
    // the last test catches.
    if (end == begin || !(v > 0.f) || !std::isfinite(v)) return std::nullopt;
    std::string unit = Lower(std::string(end));
    unit.erase(std::remove_if(unit.begin(), unit.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); }),
               unit.end());
    if (unit.empty() || unit == "px") return v;
    // A point is 1/72 inch, so 36pt gives 48 pixels.
    if (unit == "pt") return v * 96.f / 72.f;
    if (unit == "pc") return v * 16.f;
    if (unit == "mm") return v * 96.f / 25.4f;
    if (unit == "cm") return v * 96.f / 2.54f;
    if (unit == "in") return v * 96.f;
    // No font is known here, so an em counts as 16 pixels.
    if (unit == "em") return v * 16.f;
    return std::nullopt;
}

// The authored size of an SVG document from the width and height of its svg element, or from
// its view box. Nothing when there is no svg element or no usable size.
struct SvgHeader {
    bool hasSvgElement = false;
    std::optional<float> width, height;
};

// A small scan of the first svg tag rather than an XML parse. It gathers the quoted attributes,
// then works out the size from width, height and viewBox. Sizes that cannot be determined stay
// empty, and LoadSvg then measures the drawing instead.
SvgHeader ReadSvgHeader(const std::string& text) {
    SvgHeader h;
    std::size_t at = 0;
    while ((at = text.find("<svg", at)) != std::string::npos) {
        char next = at + 4 < text.size() ? text[at + 4] : '\0';
        // The name must end here, so that a longer one such as "<svgfoo" is passed over and the
        // search goes on.
        if (std::isspace(static_cast<unsigned char>(next)) || next == '>' || next == '/') break;
        at += 4;
    }
    if (at == std::string::npos) return h;
    h.hasSvgElement = true;
    std::size_t i = at + 4;
    std::map<std::string, std::string> attrs;
    while (i < text.size() && text[i] != '>') {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        std::size_t nameStart = i;
        while (i < text.size() && text[i] != '=' && text[i] != '>' && !std::isspace(static_cast<unsigned char>(text[i])))
            ++i;
        std::string name = text.substr(nameStart, i - nameStart);
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        if (i >= text.size() || text[i] != '=') {
            if (i < text.size() && text[i] != '>') ++i;
            continue;
        }
        ++i;
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        if (i >= text.size()) break;
        char quote = text[i];
        if (quote != '"' && quote != '\'') continue;
        std::size_t close = text.find(quote, i + 1);
        if (close == std::string::npos) break;
        // The value is taken up to the matching quote, so a '>' inside it does not end the tag. A
        // repeated attribute replaces the earlier one.
        attrs[name] = text.substr(i + 1, close - i - 1);
        i = close + 1;
    }
    if (auto it = attrs.find("width"); it != attrs.end()) h.width = ParseLength(it->second);
    if (auto it = attrs.find("height"); it != attrs.end()) h.height = ParseLength(it->second);
    // A percentage width counts as missing, so width="100%" also leads to the view box.
    if (!h.width || !h.height) {
        if (auto it = attrs.find("viewBox"); it != attrs.end()) {
            std::string vb = it->second;
            // The view box may separate its numbers with commas or spaces; the stream reads only
            // spaces.
            std::replace(vb.begin(), vb.end(), ',', ' ');
            std::istringstream in(vb);
            float x = 0, y = 0, w = 0, hh = 0;
            // With width 200 and a view box of 0 0 100 50, the height becomes 200 * 50 / 100 =
            // 100. With neither length given, the view box size is used as it is.
            if (in >> x >> y >> w >> hh && w > 0.f && hh > 0.f) {
                // Only one given: the other follows the view box's aspect.
                if (h.width && !h.height) h.height = *h.width * hh / w;
                else if (h.height && !h.width) h.width = *h.height * w / hh;
                else {
                    h.width = w;
                    h.height = hh;
                }
            }
        }
    }
    return h;
}

// Leaves a valid rect of one world unit and no texture, so layout works without a renderer. Fill
// adds the pixels separately when it can.
void MakePlaceholder(Sprite& s, const std::string& reason) {
    s.placeholder = true;
    s.texture.reset();
    s.rect = Rect(0.f, 0.f, s.pixelsPerUnit, s.pixelsPerUnit);
    if (TheCache().loggedFailures.insert(s.path).second)
        Debug::LogError("Sprite:Load cannot load " + s.path + " (" + reason + "); a magenta placeholder stands in");
}

// Pixels of a placeholder: a small magenta square stretched over one world unit.
void MakePlaceholderPixels(Sprite& s) {
    s.texture = Texture::Filled(8, 8, Color32(255, 0, 255, 255), s.rect.width, s.rect.height);
}

// Sets the rect from the authored size and, when pixels are wanted, rasterises at that scaled
// size. On failure it returns false with a reason in error, which Fill passes to the placeholder.
bool LoadSvg(Sprite& s, const std::string& text, bool pixels, std::string& error) {
    SvgHeader header = ReadSvgHeader(text);
    if (!header.hasSvgElement) {
        error = "no svg element";
        return false;
    }
    float w = header.width.value_or(0.f), h = header.height.value_or(0.f);
    SDL_Surface* surface = nullptr;
    if (w <= 0.f || h <= 0.f) {
        // No size in the header: let the rasteriser measure the drawing.
        SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
        SDL_Surface* native = rw ? IMG_LoadSVG_RW(rw) : nullptr;
        // The SVG loaders leave the stream open, so it is closed here whether or not the load
        // worked.
        if (rw) SDL_RWclose(rw);
        if (!native) {
            error = std::string("cannot read the svg: ") + IMG_GetError();
            return false;
        }
        // The measured size replaces both lengths, even when the header gave one of them.
        w = static_cast<float>(native->w);
        h = static_cast<float>(native->h);
        SDL_FreeSurface(native);
    }
    if (w <= 0.f || h <= 0.f) {
        error = "the svg has no size";
        return false;
    }
    // Scales the drawing so that kSvgUnitsPerWorldUnit of its units cover one world unit. Doubling
    // pixelsPerUnit doubles the rect and the raster width, not the size in the world.
    const float scale = s.pixelsPerUnit / Sprite::kSvgUnitsPerWorldUnit;
    s.rect = Rect(0.f, 0.f, w * scale, h * scale);
    if (!pixels) return true;
    // At least one pixel, since a width of 0 together with the height of 0 below would ask for the
    // native size. A height of 0 alone follows from the aspect ratio.
    int targetWidth = std::max(1, static_cast<int>(std::lround(w * scale)));
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    surface = rw ? IMG_LoadSizedSVG_RW(rw, targetWidth, 0) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!surface) {
        error = std::string("cannot rasterise the svg: ") + IMG_GetError();
        return false;
    }
    // The texture is given the exact rect size, because the surface was rounded to whole pixels.
    s.texture = std::make_shared<Texture>(surface, s.rect.width, s.rect.height);
    return true;
}

bool LoadBitmap(Sprite& s, const std::string& text, bool pixels, std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    // The 1 makes SDL_image close the stream, on failure too, so there is no SDL_RWclose here.
    SDL_Surface* surface = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!surface) {
        error = std::string("cannot read the image: ") + IMG_GetError();
        return false;
    }
    // A bitmap's rect is its pixel size, so the image is decoded even when no texture is wanted.
    s.rect = Rect(0.f, 0.f, static_cast<float>(surface->w), static_cast<float>(surface->h));
    if (pixels)
        s.texture = std::make_shared<Texture>(surface);
    else
        SDL_FreeSurface(surface);
    return true;
}

void Fill(Sprite& s, bool pixels) {
    auto text = Assets::ReadText(s.path);
    if (!text) {
        MakePlaceholder(s, "file not found: " + Assets::Resolve(s.path));
    } else {
        std::string error;
        // Extension lowers the case, so "ICON.SVG" is read as SVG too. Everything else is left to
        // SDL_image to recognise.
        bool ok = Extension(s.path) == ".svg" ? LoadSvg(s, *text, pixels, error) : LoadBitmap(s, *text, pixels, error);
        if (!ok) MakePlaceholder(s, error);
    }
    // Covers both a missing file and a failed decode, since each sets the flag through
    // MakePlaceholder.
    if (s.placeholder && pixels) MakePlaceholderPixels(s);
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Load(const std::string& assetPath, float pixelsPerUnit) {
    // Refuses zero, negative, infinite and NaN values before they reach the cache key; NaN would
    // break the map's ordering.
    if (!(pixelsPerUnit > 0.f) || !std::isfinite(pixelsPerUnit)) {
        Debug::LogWarning("Sprite:Load " + assetPath + " pixels per unit must be above 0; using 100");
        pixelsPerUnit = 100.f;
    }
    const bool pixels = CanMakePixels();
    auto key = std::make_pair(assetPath, pixelsPerUnit);
    auto& sprites = TheCache().sprites;
    if (auto it = sprites.find(key); it != sprites.end()) {
        Sprite& s = *it->second;
        // Loaded before a renderer existed: make the pixels now.
        if (pixels && !s.texture) {
            // The sprite is refilled in place, so existing holders of the pointer get the texture
            // as well. Clearing the flag gives a file that failed earlier a new try; Fill sets it
            // again if it still fails.
            s.placeholder = false;
            Fill(s, true);
        }
        return it->second;
    }
    auto s = std::make_shared<Sprite>();
    s->name = Stem(assetPath);
    s->path = assetPath;
    s->pixelsPerUnit = pixelsPerUnit;
    Fill(*s, pixels);
    // Placeholders are cached too, so once one has its texture the file is not read again until
    // ClearCache.
    sprites.emplace(key, s);
    return s;
}

// Makes a sprite with a size but no texture or path, outside the cache, so each call returns a new
// one. Negative sizes become 0, and a pixels-per-unit value that is not above 0 becomes 100.
std::shared_ptr<Sprite> Sprite::Solid(const std::string& name, int width, int height, float pixelsPerUnit) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    s->pixelsPerUnit = pixelsPerUnit > 0.f ? pixelsPerUnit : 100.f;
    s->rect = Rect(0.f, 0.f, static_cast<float>(std::max(0, width)), static_cast<float>(std::max(0, height)));
    return s;
}

// Sprites still held elsewhere stay alive, but the next Load of the same path creates a separate
// object. Failures can be logged again afterwards.
void Sprite::ClearCache() {
    TheCache().sprites.clear();
    TheCache().loggedFailures.clear();
}

}  // namespace engine
