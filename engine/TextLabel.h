#pragma once
#include <string>
#include <vector>

#include "engine/Graphic.h"
#include "engine/LayoutGroup.h"
#include "engine/LocalizedText.h"
#include "engine/RichText.h"
#include "engine/TextRenderer.h"

namespace engine {

class IconSheet;

// A text label: font size, colour, alignment in its rectangle, wrapping at spaces, and rich-text
// markup (inline icons, size and colour tags).
// Scene fields: "text", "fontSize", "color", "bold", "italic", "alignment" (UpperLeft ...
// LowerRight, or TopLeft, Center ...), "wordWrap", "richText", "lineSpacing", "raycastTarget".
class TextLabel : public Graphic, public LocalizedText {
public:
    TextLabel() = default;
    TextLabel(const TextLabel& other);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    void SetLocalizedText(const std::string& text) override { setText(text); }

    float fontSize = 36.f;
    bool bold = false;
    bool italic = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = true;
    bool richText = true;
    float lineSpacing = 1.f;
    // Icons for <sprite=N>; null uses the default sheet.
    IconSheet* iconSheet = nullptr;

    // The parsed runs of the current text.
    const std::vector<TextRun>& runs();
    // Size of the text without wrapping, and its height when wrapped to the current width.
    float preferredWidth();
    float preferredHeight();
    // The current layout at the element's width (canvas pixels).
    const TextRenderer::Layout& layout();

    float PreferredSize(int axis) override { return axis == 0 ? preferredWidth() : preferredHeight(); }
    float MinSize(int axis) override { return 0.f; }
    void Draw(UIPainter& painter) override;
    void ReadFields(const FieldReader& fields) override;

private:
    const TextRenderer::Layout& LayoutFor(float wrapWidth, float pixelScale, int slot);
    float PixelScale() const;

    std::string text_;
    bool parsed_ = false;
    bool parsedRich_ = true;
    std::vector<TextRun> runs_;
    struct Cached {
        bool valid = false;
        float wrapWidth = 0.f, pixelScale = 0.f, fontSize = 0.f, lineSpacing = 0.f;
        bool bold = false, italic = false, fontsOpen = false;
        TextRenderer::Layout layout;
    };
    // One layout for measuring without wrapping, one at the current width.
    Cached cache_[2];
};

}  // namespace engine
