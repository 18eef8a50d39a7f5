#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"

namespace engine {

// A stretch of text with one style, or one inline icon.
struct TextRun {
    std::string text;       // UTF-8; empty for an icon
    int sprite = -1;        // icon index in the icon sheet, or -1 for text
    float size = -1.f;      // absolute size in pixels, or -1 for the label's size
    float sizeScale = 1.f;  // with size -1: the label's size times this, plus the offset
    float sizeOffset = 0.f;
    bool hasColor = false;  // false: the label's colour
    Color color = Color::white();
    bool bold = false;
    bool italic = false;

    float ResolveSize(float baseSize) const {
        float s = size >= 0.f ? size : baseSize * sizeScale + sizeOffset;
        return s > 0.f ? s : 0.f;
    }
};

// Parses the markup of rich-text labels into runs:
//   <sprite=N> (also <sprite index=N>)   an icon from the icon sheet
//   <size=N> <size=N%> <size=+N> </size>  font size in pixels, relative or offset
//   <color=#rrggbb> <color=#rrggbbaa> <color=#rgb> <color=red> </color>
//   <b> </b> <i> </i> <br>
// A tag that is not one of these is kept as text. Nested tags restore the outer style when closed.
class RichText {
public:
    static std::vector<TextRun> Parse(std::string_view text, bool richText = true);
    // "#rrggbb", "#rrggbbaa", "#rgb", "#rgba" or a colour name; false when it is neither.
    static bool ParseColor(std::string_view value, Color& out);
    // The text without markup (icons dropped).
    static std::string StripTags(std::string_view text);
};

}  // namespace engine
