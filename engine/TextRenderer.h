#pragma once
#include <vector>

#include "engine/Color.h"
#include "engine/LayoutGroup.h"
#include "engine/Rect.h"
#include "engine/RichText.h"

namespace engine {

class Font;
class IconSheet;
class RectTransform;
class UIPainter;

// Lays out rich-text runs in lines and draws them glyph by glyph.
class TextRenderer {
public:
    struct Settings {
        float fontSize = 36.f;
        bool bold = false;
        bool italic = false;
        float lineSpacing = 1.f;  // multiple of the line height
        // Line width for wrapping at spaces; 0 or less: no wrapping.
        float wrapWidth = 0.f;
        // Canvas pixels to screen pixels: glyphs are made at screen resolution.
        float pixelScale = 1.f;
    };
    // A glyph or icon placed relative to the top-left corner of the text, y down, in canvas pixels.
    struct Placed {
        float x = 0.f;
        float y = 0.f;
        float width = 0.f;
        float height = 0.f;
        int line = 0;
        char32_t codepoint = 0;
        int sprite = -1;
        bool hasColor = false;
        Color color;
        Font* font = nullptr;  // at screen resolution
    };
    struct Layout {
        std::vector<Placed> items;
        std::vector<float> lineWidths;  // without trailing spaces
        float width = 0.f;
        float height = 0.f;
    };

    static Layout Build(const std::vector<TextRun>& runs, const Settings& settings);
    // Draws a layout into a rectangle of the element's local space.
    static void Draw(UIPainter& painter, RectTransform& rt, const Rect& area, const Layout& layout,
                     TextAnchor alignment, Color baseColor, IconSheet& icons);
};

// Decodes one UTF-8 code point at i and advances i (bad bytes read as U+FFFD).
char32_t DecodeUtf8(const std::string& text, std::size_t& i);

}  // namespace engine
