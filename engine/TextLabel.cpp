/*
 * Keeps a string, the runs parsed from it and two measured layouts, building each only when it is
 * asked for. Drawing and the height take the layout at the current width, the preferred width
 * takes the unwrapped one, and both layouts are built from the same runs. Font size, bold, italic
 * and line spacing are plain fields that announce no change, so each layout stores the values it
 * was built with and is compared against them.
 */
#include "engine/TextLabel.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/Font.h"
#include "engine/IconSheet.h"
#include "engine/RectTransform.h"
#include "engine/UIPainter.h"

namespace engine {

VEXMOOR_REGISTER_COMPONENT(TextLabel, "TextLabel");

// Copies the text and style but leaves out the runs and layouts, so the copy starts unparsed and
// builds its own on first use.
TextLabel::TextLabel(const TextLabel& o)
    : Graphic(o),
      LocalizedText(o),
      fontSize(o.fontSize),
      bold(o.bold),
      italic(o.italic),
      alignment(o.alignment),
      wordWrap(o.wordWrap),
      richText(o.richText),
      lineSpacing(o.lineSpacing),
      iconSheet(o.iconSheet),
      text_(o.text_) {}

void TextLabel::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    parsed_ = false;
    cache_[0].valid = cache_[1].valid = false;
}

const std::vector<TextRun>& TextLabel::runs() {
    if (!parsed_ || parsedRich_ != richText) {
        runs_ = RichText::Parse(text_, richText);
        parsed_ = true;
        parsedRich_ = richText;
        cache_[0].valid = cache_[1].valid = false;
    }
    return runs_;
}

float TextLabel::PixelScale() const {
    // Glyphs are made at about the size they reach the screen, so they stay sharp on a scaled
    // canvas. The scale is rounded to eighths: an animated scale would otherwise open a font for
    // every size it passes through.
    float s = std::fabs(transform().lossyScale().x);
    // A scale of 1.3 becomes 10.4 eighths, rounds to 10 and gives 1.25. Below 0.0625 it rounds to
    // zero, and the last line then falls back to 1.
    s = std::round(s * 8.f) / 8.f;
    return s >= 0.125f ? s : 1.f;
}

const TextRenderer::Layout& TextLabel::LayoutFor(float wrapWidth, float pixelScale, int slot) {
    Cached& c = cache_[slot];
    // Whether fonts may be loaded is part of the key, so a layout built in one state is not reused
    // in the other.
    bool open = Font::loadingAllowed();
    if (!c.valid || c.wrapWidth != wrapWidth || c.pixelScale != pixelScale || c.fontSize != fontSize ||
        c.bold != bold || c.italic != italic || c.lineSpacing != lineSpacing || c.fontsOpen != open) {
        TextRenderer::Settings st;
        st.fontSize = fontSize;
        st.bold = bold;
        st.italic = italic;
        st.lineSpacing = lineSpacing;
        st.wrapWidth = wrapWidth;
        st.pixelScale = pixelScale;
        c.layout = TextRenderer::Build(runs(), st);
        // Must follow Build: its runs() argument may parse the text and clear both valid flags,
        // this one included.
        c.valid = true;
        c.wrapWidth = wrapWidth;
        c.pixelScale = pixelScale;
        c.fontSize = fontSize;
        c.bold = bold;
        c.italic = italic;
        c.lineSpacing = lineSpacing;
        c.fontsOpen = open;
    }
    return c.layout;
}

const TextRenderer::Layout& TextLabel::layout() {
    RectTransform* rt = rectTransform();
    float width = rt ? rt->rect().width : 0.f;
    // A width of 0 means no wrapping, so a wrapping label in an empty rectangle asks for at least
    // 1.
    return LayoutFor(wordWrap ? std::max(width, 1.f) : 0.f, PixelScale(), 1);
}

float TextLabel::preferredWidth() { return LayoutFor(0.f, PixelScale(), 0).width; }

float TextLabel::preferredHeight() { return layout().height; }

void TextLabel::Draw(UIPainter& painter) {
    RectTransform* rt = rectTransform();
    if (!rt || text_.empty()) return;
    Color c = DrawColor();
    if (c.a <= 0.f) return;
    TextRenderer::Draw(painter, *rt, rt->rect(), layout(), alignment, c, iconSheet ? *iconSheet : IconSheet::Default());
}

void TextLabel::ReadFields(const FieldReader& f) {
    Graphic::ReadFields(f);
    std::string t = text_;
    f.Read("text", t);
    f.Read("fontSize", fontSize);
    f.Read("bold", bold);
    f.Read("italic", italic);
    f.Read("wordWrap", wordWrap);
    f.Read("richText", richText);
    f.Read("lineSpacing", lineSpacing);
    f.ReadEnum<TextAnchor>("alignment", alignment, ParseTextAnchor);
    parsed_ = false;
    setText(t);
}

}  // namespace engine
