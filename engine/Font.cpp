/*
 * Fonts are shared through one process-wide map keyed by bold, italic and whole-pixel size, and
 * each opens its face lazily. Measuring and glyph calls go through isOpen(), which tries to open
 * the face once and then remembers a failure until ReleaseAll resets it. While it returns false,
 * widths and heights are estimated, kerning is 0 and no glyph is given. Once it is open, advances
 * and glyph textures are cached per code point, the textures for one renderer at a time.
 * ReleaseAll closes the faces but keeps the Font objects, so references from Get stay valid and
 * can open again later.
 */
#include "engine/Font.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <tuple>

#include "engine/Assets.h"
#include "engine/Debug.h"

namespace engine {

namespace {
struct FontCache {
    std::map<std::tuple<bool, bool, int>, std::unique_ptr<Font>> fonts;
    bool loadingAllowed = false;
    // Shared by all fonts and never reset, so a missing or unopenable file is logged once per run,
    // not once per style and size.
    bool reportedMissing = false;
    bool ttfReady = false;
};

// Never freed: fonts must not be closed after SDL shuts down at exit.
FontCache& Cache() {
    static auto* cache = new FontCache();
    return *cache;
}

const char* FileName(bool bold, bool italic) {
    if (bold && italic) return "DejaVuSans-BoldOblique.ttf";
    if (bold) return "DejaVuSans-Bold.ttf";
    if (italic) return "DejaVuSans-Oblique.ttf";
    return "DejaVuSans.ttf";
}

// The error_code overload makes a path that is missing or cannot be examined count as false
// instead of throwing.
bool IsFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// DejaVu Sans: 2384 units of line height and 1901 of ascent per 2048 of em.
constexpr float kLineHeight = 2384.f / 2048.f;
constexpr float kAscent = 1901.f / 2048.f;
}  // namespace

Font& Font::Get(bool bold, bool italic, float pixelSize) {
    // Rounding before the lookup lets close sizes share a font: 15.6 and 16.2 both become 16,
    // while 0.2 rounds to 0 and is raised to 1.
    int size = std::max(1, static_cast<int>(std::lround(pixelSize)));
    auto key = std::make_tuple(bold, italic, size);
    auto& fonts = Cache().fonts;
    auto it = fonts.find(key);
    // The constructor is private, so make_unique cannot reach it. The map owns the font through a
    // pointer, so the returned reference stays good as more fonts are added.
    if (it == fonts.end()) it = fonts.emplace(key, std::unique_ptr<Font>(new Font(bold, italic, size))).first;
    return *it->second;
}

void Font::SetLoadingAllowed(bool allowed) { Cache().loadingAllowed = allowed; }
bool Font::loadingAllowed() { return Cache().loadingAllowed; }

std::string Font::FindFile(bool bold, bool italic) {
    const std::string name = FileName(bold, italic);
    const std::string candidates[] = {
        "/usr/share/fonts/truetype/dejavu/" + name,
        Assets::Resolve("Fonts/" + name),
    };
    for (const auto& c : candidates)
        if (IsFile(c)) return c;
    // A missing style falls back to the plain face.
    if (bold || italic) return FindFile(false, false);
    // Reached only for the plain face, so the recursion above goes at most one level deep.
    return "";
}

void Font::ReleaseAll(bool destroyTextures) {
    for (auto& [key, font] : Cache().fonts) {
        // The textures have to be destroyed before the map is cleared, because their pointers are
        // kept there. Glyph pointers handed out by GetGlyph dangle after this call.
        if (destroyTextures)
            for (auto& [cp, g] : font->glyphs_)
                if (g.texture) SDL_DestroyTexture(g.texture);
        font->glyphs_.clear();
        font->glyphRenderer_ = nullptr;
        if (font->ttf_) TTF_CloseFont(font->ttf_);
        font->ttf_ = nullptr;
        // Gives every font a fresh attempt, including one whose earlier open failed.
        font->triedOpen_ = false;
        font->advances_.clear();
    }
}

Font::~Font() = default;

bool Font::isOpen() {
    if (ttf_) return true;
    // A refusal because loading is not yet allowed leaves triedOpen_ unset, so a font that was
    // measured early can still open later.
    if (triedOpen_ || !Cache().loadingAllowed) return false;
    // Set before the attempt, so that a failure at any step below is not repeated on each
    // measuring call.
    triedOpen_ = true;
    FontCache& cache = Cache();
    if (!cache.ttfReady) {
        if (TTF_WasInit() == 0 && TTF_Init() != 0) {
            Debug::LogError(std::string("Font: cannot start the font library: ") + TTF_GetError());
            return false;
        }
        cache.ttfReady = true;
    }
    std::string file = FindFile(bold_, italic_);
    if (file.empty()) {
        if (!cache.reportedMissing)
            Debug::LogError(
                std::string("Font: no font file found (looked for ") + FileName(false, false) +
                " in /usr/share/fonts/truetype/dejavu and in the Fonts folder of the assets); text is not drawn");
        cache.reportedMissing = true;
        return false;
    }
    ttf_ = TTF_OpenFont(file.c_str(), size_);
    if (!ttf_) {
        if (!cache.reportedMissing)
            Debug::LogError("Font: cannot open " + file + ": " + TTF_GetError() + "; text is not drawn");
        cache.reportedMissing = true;
        return false;
    }
    advances_.clear();
    return true;
}

// Takes a fraction of the pixel size by kind of character, with a tenth more for bold: a bold 'A'
// at 20 pixels gives 0.70 * 20 * 1.1 = 15.4.
float Font::EstimateAdvance(char32_t cp) const {
    float k;
    if (cp == U' ')
        k = 0.32f;
    else if (cp >= U'0' && cp <= U'9')
        k = 0.64f;
    else if (cp >= U'A' && cp <= U'Z')
        k = 0.70f;
    else if (cp == U'i' || cp == U'l' || cp == U'.' || cp == U',' || cp == U':' || cp == U';' || cp == U'!' ||
             cp == U'|' || cp == U'\'')
        k = 0.32f;
    else
        k = 0.60f;
    return k * static_cast<float>(size_) * (bold_ ? 1.1f : 1.f);
}

float Font::Advance(char32_t cp) {
    // The estimate is not stored, so the cache holds no widths from before the face was opened.
    if (!isOpen()) return EstimateAdvance(cp);
    auto it = advances_.find(cp);
    if (it != advances_.end()) return it->second;
    int minx, maxx, miny, maxy, advance;
    // A nonzero result means the face gave no metrics; the estimate is then cached in their place,
    // so the lookup is not tried again.
    float a = TTF_GlyphMetrics32(ttf_, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &advance) == 0
                  ? static_cast<float>(advance)
                  : EstimateAdvance(cp);
    advances_[cp] = a;
    return a;
}

// A previous of 0 stands for no left neighbour and gives no kerning.
float Font::Kerning(char32_t previous, char32_t cp) {
    if (!previous || !isOpen()) return 0.f;
    return static_cast<float>(
        TTF_GetFontKerningSizeGlyphs32(ttf_, static_cast<Uint32>(previous), static_cast<Uint32>(cp)));
}

float Font::lineHeight() {
    if (isOpen()) return static_cast<float>(TTF_FontLineSkip(ttf_));
    // At 16 pixels this gives 18.625, rounded to 19; the ascent below gives about 14.85, rounded
    // to 15.
    return std::round(static_cast<float>(size_) * kLineHeight);
}

float Font::ascent() {
    if (isOpen()) return static_cast<float>(TTF_FontAscent(ttf_));
    return std::round(static_cast<float>(size_) * kAscent);
}

// The pointer refers to the cache entry. It survives later insertions, but not a change of
// renderer or ReleaseAll.
const Font::Glyph* Font::GetGlyph(SDL_Renderer* renderer, char32_t cp) {
    if (!renderer || !isOpen()) return nullptr;
    if (glyphRenderer_ != renderer) {
        // Textures of another renderer are gone with it.
        glyphs_.clear();
        glyphRenderer_ = renderer;
    }
    auto it = glyphs_.find(cp);
    // An entry without a texture records a failed attempt, so null comes back without rendering
    // the glyph again.
    if (it != glyphs_.end()) return it->second.texture ? &it->second : nullptr;
    Glyph g;
    SDL_Surface* s = TTF_RenderGlyph32_Blended(ttf_, static_cast<Uint32>(cp), SDL_Color{255, 255, 255, 255});
    if (s) {
        g.texture = SDL_CreateTextureFromSurface(renderer, s);
        g.width = s->w;
        g.height = s->h;
        // The texture has its own copy of the pixels, so the surface can go once its size has been
        // read.
        SDL_FreeSurface(s);
        if (g.texture) SDL_SetTextureBlendMode(g.texture, SDL_BLENDMODE_BLEND);
    }
    auto& stored = glyphs_[cp] = g;
    return stored.texture ? &stored : nullptr;
}

}  // namespace engine
