#pragma once
#include "engine/AnimatedColor.h"
#include "engine/AnimatedProperty.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Vector2.h"

namespace engine {

class Canvas;
class RectTransform;
class UIPainter;

// Base of everything a canvas draws: a colour and whether it catches the pointer. Animators
// drive its colour and alpha (on an object that also has a canvas group, the component listed
// first takes the alpha track).
class Graphic : public Component, public AnimatedAlpha, public AnimatedColor {
public:
    Graphic() = default;
    Graphic(const Graphic& other)
        : Component(other),
          AnimatedAlpha(other),
          AnimatedColor(other),
          color(other.color),
          raycastTarget(other.raycastTarget) {}

    Color color = Color::white();
    bool raycastTarget = true;
    // Set by the button or toggle that drives this graphic; multiplies the colour when drawn.
    Color tint = Color::white();
    // Faded by a toggle for its check mark; still catches the pointer when 0.
    float fadeAlpha = 1.f;

    float GetAnimatedAlpha() const override { return color.a; }
    void SetAnimatedAlpha(float alpha) override { color.a = alpha; }
    Color GetAnimatedColor() const override { return color; }
    void SetAnimatedColor(const Color& c) override { color = c; }

    RectTransform* rectTransform() const;
    // The root canvas the graphic is drawn on (null outside a canvas).
    Canvas* canvas() const;
    // The colour it is drawn with: own colour, tint, fade and the canvas groups above it.
    Color DrawColor() const;

    // Whether the point (screen pixels) falls on the graphic's rectangle. Not virtual: the
    // canvas's hit walk tests the same rectangle without calling it.
    bool Raycast(Vector2 screenPoint);
    virtual void Draw(UIPainter& painter) {}
    // Sizes for layout groups (negative: no opinion). Axis 0 is the width.
    virtual float MinSize(int axis) { return -1.f; }
    virtual float PreferredSize(int axis) { return -1.f; }

    // Subclasses that override these call them: the canvas finds graphics through them.
    void OnEnable() override;
    void OnDisable() override;
    void ReadFields(const FieldReader& fields) override;
};

}  // namespace engine
