#pragma once
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// One face at one pixel size, with a cache of glyph textures. The font file is looked for at run
// time (the system's DejaVu fonts, then the game's Fonts folder). Fonts are opened only once
// drawing is allowed (a renderer exists): headless runs measure with estimated advances, so their
// layout does not depend on the fonts installed. Without a font file one error is logged and text
// is not drawn; layout goes on with the estimates.
class Font {
public:
    struct Glyph {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    // The shared font of a style and size (sizes are whole pixels, at least 1).
    static Font& Get(bool bold, bool italic, float pixelSize);
    // The render service allows opening fonts once it has a renderer.
    static void SetLoadingAllowed(bool allowed);
    static bool loadingAllowed();
    // The font file for a style; empty when none is found.
    static std::string FindFile(bool bold, bool italic);
    // Closes every font and drops its glyph textures. Without destroyTextures they are only
    // forgotten, for when their renderer is gone already (it freed them).
    static void ReleaseAll(bool destroyTextures = true);

    int pixelSize() const { return size_; }
    // True when the face is open (it is opened on first use when loading is allowed).
    bool isOpen();

    float Advance(char32_t codepoint);
    float Kerning(char32_t previous, char32_t codepoint);
    float lineHeight();
    float ascent();
    // White glyph for this renderer, tinted when drawn; null when it cannot be made.
    const Glyph* GetGlyph(SDL_Renderer* renderer, char32_t codepoint);

    ~Font();

private:
    Font(bool bold, bool italic, int size) : bold_(bold), italic_(italic), size_(size) {}
    float EstimateAdvance(char32_t codepoint) const;

    bool bold_;
    bool italic_;
    int size_;
    TTF_Font* ttf_ = nullptr;
    bool triedOpen_ = false;
    SDL_Renderer* glyphRenderer_ = nullptr;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<char32_t, float> advances_;
};

}  // namespace engine
