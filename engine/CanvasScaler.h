#pragma once
#include "engine/Component.h"
#include "engine/Vector2.h"

namespace engine {

// Sets the scale factor of the canvas on the same object from the screen size.
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    CanvasScaler() = default;
    CanvasScaler(const CanvasScaler&) = default;

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    // Constant pixel size.
    float scaleFactor = 1.f;
    // Scale with screen size.
    Vector2 referenceResolution = Vector2(800.f, 600.f);
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 follows the width, 1 the height, in between a blend on a logarithmic scale.
    float matchWidthOrHeight = 0.f;
    float referencePixelsPerUnit = 100.f;

    float ComputeScale(Vector2 screenSize) const;

    void ReadFields(const FieldReader& fields) override;
};

}  // namespace engine
