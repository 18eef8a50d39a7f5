/*
 * Turns the scaler's settings and a screen size into one scale factor. Constant mode returns the
 * configured factor, while the other mode compares the screen with the reference resolution and
 * picks or blends the two ratios.
 */
#include "engine/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"

namespace engine {

VEXMOOR_REGISTER_COMPONENT(CanvasScaler, "CanvasScaler");

float CanvasScaler::ComputeScale(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.f ? scaleFactor : 1.f;
    // Zero or negative sizes would break the divisions and logarithms below, so they give a
    // neutral scale.
    if (referenceResolution.x <= 0.f || referenceResolution.y <= 0.f || screen.x <= 0.f || screen.y <= 0.f) return 1.f;
    float sx = screen.x / referenceResolution.x;
    float sy = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            // A 1600 x 600 screen against 800 x 600 has ratios 2 and 1: Expand takes 1, so the
            // whole reference area fits, and Shrink takes 2.
            return std::min(sx, sy);
        case ScreenMatchMode::Shrink:
            return std::max(sx, sy);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blending the logarithms keeps a half match fair between a wide and a tall screen.
    float t = std::clamp(matchWidthOrHeight, 0.f, 1.f);
    // Ratios 2 and 0.5 have logarithms 1 and -1; a half match gives 0, so scale 1, where a plain
    // average would give 1.25.
    float logScale = std::log2(sx) + (std::log2(sy) - std::log2(sx)) * t;
    return std::pow(2.f, logScale);
}

void CanvasScaler::ReadFields(const FieldReader& f) {
    // An unknown name returns false and leaves the mode argument unassigned.
    f.ReadEnum<ScaleMode>("uiScaleMode", uiScaleMode, [](std::string_view s, ScaleMode& m) {
        if (s == "ConstantPixelSize")
            m = ScaleMode::ConstantPixelSize;
        else if (s == "ScaleWithScreenSize")
            m = ScaleMode::ScaleWithScreenSize;
        else
            return false;
        return true;
    });
    f.ReadEnum<ScreenMatchMode>("screenMatchMode", screenMatchMode, [](std::string_view s, ScreenMatchMode& m) {
        if (s == "MatchWidthOrHeight")
            m = ScreenMatchMode::MatchWidthOrHeight;
        else if (s == "Expand")
            m = ScreenMatchMode::Expand;
        else if (s == "Shrink")
            m = ScreenMatchMode::Shrink;
        else
            return false;
        return true;
    });
    f.Read("scaleFactor", scaleFactor);
    f.Read("referenceResolution", referenceResolution);
    f.Read("matchWidthOrHeight", matchWidthOrHeight);
    f.Read("referencePixelsPerUnit", referencePixelsPerUnit);
}

}  // namespace engine
