/*
 * Turns rich-text runs into placed glyphs and icons, and paints them as quads. Build measures
 * every character in screen pixels, cuts the sequence into lines, stacks them and divides by the
 * pixel scale to store canvas pixels. Draw then adds what the layout leaves open: alignment in the
 * rectangle, the base colour and the icon sheet. Placed glyphs hold plain pointers to their fonts,
 * so a layout must not be drawn after its fonts are gone.
 */
#include "engine/TextRenderer.h"

#include <algorithm>
#include <string>

#include "engine/Font.h"
#include "engine/IconSheet.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/UIPainter.h"

namespace engine {

// Needs i below the string's size. Each call moves i on by at least one byte, even on bad input,
// so decoding loops end.
char32_t DecodeUtf8(const std::string& s, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    // Counts the continuation bytes from the lead byte's high bits: 0xC3 >> 5 is 6, so one
    // follows. A stray continuation byte such as 0x80 matches no case and gives -1.
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
        ++i;
        return extra == 0 ? c : 0xFFFD;
    }
    char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes (3 << 6) | 0x29 = 0xE9.
    for (int k = 1; k <= extra; ++k) {
        unsigned char n = byte(i + static_cast<std::size_t>(k));
        // Stops on the offending byte without consuming it, so a good character after a broken
        // sequence is still read.
        if ((n >> 6) != 0x2) {
            i += static_cast<std::size_t>(k);
            return 0xFFFD;
        }
        cp = (cp << 6) | (n & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

namespace {
// One character or icon measured before its line is known; the ascent and line height are kept to
// align it later with its neighbours.
struct Item {
    TextRenderer::Placed p;
    float advance = 0.f;  // screen pixels
    float ascent = 0.f;
    float lineHeight = 0.f;
    bool space = false;
    bool newline = false;
};
}  // namespace

TextRenderer::Layout TextRenderer::Build(const std::vector<TextRun>& runs, const Settings& st) {
    const float k = st.pixelScale > 0.f ? st.pixelScale : 1.f;
    Layout out;
    // Items in screen pixels first; converted to canvas pixels at the end.
    std::vector<Item> items;
    for (const TextRun& run : runs) {
        float size = run.ResolveSize(st.fontSize) * k;
        Font& font = Font::Get(st.bold || run.bold, st.italic || run.italic, size);
        if (run.sprite >= 0) {
            Item it;
            it.lineHeight = font.lineHeight();
            it.ascent = font.ascent();
            // An icon takes a square as wide as the font's line is high.
            it.advance = it.lineHeight;
            it.p.sprite = run.sprite;
            it.p.width = it.lineHeight;
            it.p.height = it.lineHeight;
            it.p.hasColor = run.hasColor;
            it.p.color = run.color;
            items.push_back(it);
            continue;
        }
        // Starts afresh for each run, so no kerning is applied across a run boundary, where the
        // font may change.
        char32_t prev = 0;
        for (std::size_t i = 0; i < run.text.size();) {
            char32_t cp = DecodeUtf8(run.text, i);
            Item it;
            it.lineHeight = font.lineHeight();
            it.ascent = font.ascent();
            it.p.codepoint = cp;
            it.p.font = &font;
            it.p.hasColor = run.hasColor;
            it.p.color = run.color;
            if (cp == U'\n') {
                it.newline = true;
            } else if (cp == U'\r') {
                // Skipped before prev is updated, so the characters on either side count as
                // neighbours for kerning.
                continue;
            } else {
                it.advance = font.Advance(cp) + font.Kerning(prev, cp);
                it.space = cp == U' ' || cp == U'\t';
                it.p.width = font.Advance(cp);
                it.p.height = font.lineHeight();
            }
            prev = cp;
            items.push_back(it);
        }
    }

    const float wrap = st.wrapWidth > 0.f ? st.wrapWidth * k : 0.f;
    Font& baseFont = Font::Get(st.bold, st.italic, st.fontSize * k);
    // Break into lines: [begin, end) ranges of items.
    std::vector<std::pair<std::size_t, std::size_t>> lines;
    std::size_t lineStart = 0;
    float pen = 0.f;
    std::size_t lastBreak = SIZE_MAX;  // index after the last space on the line
    for (std::size_t i = 0; i < items.size(); ++i) {
        Item& it = items[i];
        if (it.newline) {
            lines.emplace_back(lineStart, i);
            lineStart = i + 1;
            pen = 0.f;
            lastBreak = SIZE_MAX;
            continue;
        }
        // Spaces may hang past the edge and never force a break. The i > lineStart test keeps at
        // least one item on a line, so a glyph wider than the wrap width does not produce empty
        // lines.
        if (wrap > 0.f && !it.space && pen + it.advance > wrap + 0.01f && i > lineStart) {
            // With a wrap of 50 and advances of 10, "abc defg" overflows at e; the cut goes after
            // the space, and d moves down with its advance re-added to the pen. Without a space on
            // the line, the word itself is cut at i.
            std::size_t cut = lastBreak != SIZE_MAX && lastBreak > lineStart ? lastBreak : i;
            lines.emplace_back(lineStart, cut);
            lineStart = cut;
            pen = 0.f;
            for (std::size_t j = cut; j < i; ++j) pen += items[j].advance;
            lastBreak = SIZE_MAX;
        }
        pen += it.advance;
        if (it.space) lastBreak = i + 1;
    }
    // Added even when empty, so empty text or a final newline still yields a line.
    lines.emplace_back(lineStart, items.size());

    float top = 0.f;
    for (std::size_t li = 0; li < lines.size(); ++li) {
        auto [b, e] = lines[li];
        float ascent = 0.f, height = 0.f;
        for (std::size_t i = b; i < e; ++i) {
            ascent = std::max(ascent, items[i].ascent);
            height = std::max(height, items[i].lineHeight);
        }
        // An empty line has no items to measure, so it takes its height from the label's base
        // font.
        if (b == e || height <= 0.f) {
            ascent = baseFont.ascent();
            height = baseFont.lineHeight();
        }
        float x = 0.f, visible = 0.f;
        for (std::size_t i = b; i < e; ++i) {
            Item& it = items[i];
            if (it.newline) continue;
            Placed p = it.p;
            p.x = x / k;
            // Lines up baselines: an item with ascent 20 on a line with ascent 40 starts 20 lower.
            p.y = (top + ascent - it.ascent) / k;
            p.width /= k;
            p.height /= k;
            p.line = static_cast<int>(li);
            x += it.advance;
            // Spaces move x but are not stored; the width grows only at the next visible item, so
            // inner spaces count and trailing ones do not.
            if (!it.space) {
                visible = x;
                out.items.push_back(p);
            }
        }
        out.lineWidths.push_back(visible / k);
        out.width = std::max(out.width, visible / k);
        // Spacing applies between lines, not after the last: three lines of 40 at 1.5 make 60 + 60
        // + 40 = 160.
        top += height * (li + 1 < lines.size() ? st.lineSpacing : 1.f);
    }
    out.height = top / k;
    return out;
}

void TextRenderer::Draw(UIPainter& painter, RectTransform& rt, const Rect& area, const Layout& layout,
                        TextAnchor alignment, Color baseColor, IconSheet& icons) {
    // Reads the enum as a row-by-row 3 by 3 grid, so its order matters: value 5 is column 2, row
    // 1, giving right-aligned and vertically centred.
    int a = static_cast<int>(alignment);
    float ax = static_cast<float>(a % 3) * 0.5f;
    float ay = static_cast<float>(a / 3) * 0.5f;
    float offsetY = (area.height - layout.height) * ay;
    for (const Placed& p : layout.items) {
        float lineWidth = layout.lineWidths[static_cast<std::size_t>(p.line)];
        float x = area.xMin() + (area.width - lineWidth) * ax + p.x;
        // Layout y grows downwards while the rectangle's y grows upwards, hence the subtraction
        // from the top edge.
        float yTop = area.yMax() - offsetY - p.y;
        Color c = baseColor;
        // The tag's alpha is multiplied by the label's, so fading the label fades coloured runs
        // too.
        if (p.hasColor) c = Color(p.color.r, p.color.g, p.color.b, p.color.a * baseColor.a);
        if (p.sprite >= 0) {
            auto icon = icons.Icon(p.sprite);
            if (!icon) continue;
            // Icons keep their own colours unless a colour tag asks otherwise.
            Color ic = p.hasColor ? c : Color(1.f, 1.f, 1.f, baseColor.a);
            painter.Quad(rt, Rect(x, yTop - p.height, p.width, p.height), painter.TextureOf(*icon),
                         UIPainter::UVOf(*icon), ic);
            continue;
        }
        const Font::Glyph* g = p.font ? p.font->GetGlyph(painter.renderer(), p.codepoint) : nullptr;
        if (!g) continue;
        // Brings glyph bitmaps from screen to canvas pixels: the placed height is the line height
        // divided by the pixel scale, so a scale of 2 gives 0.5.
        float scale = p.font->pixelSize() > 0 && p.height > 0.f ? p.height / p.font->lineHeight() : 1.f;
        float w = static_cast<float>(g->width) * scale;
        float h = static_cast<float>(g->height) * scale;
        painter.Quad(rt, Rect(x, yTop - h, w, h), g->texture, Rect(0.f, 0.f, 1.f, 1.f), c);
    }
}

}  // namespace engine
