#pragma once
#include "engine/AnimatedProperty.h"
#include "engine/Component.h"

namespace engine {

// Opacity and input settings for a whole branch of a canvas. Settings are inherited down the
// hierarchy: alphas multiply, and a group that is not interactable or does not block raycasts
// switches that off for everything below it, up to a group that ignores its parents.
class CanvasGroup : public Component, public AnimatedAlpha {
public:
    CanvasGroup() = default;
    CanvasGroup(const CanvasGroup&) = default;

    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    float GetAnimatedAlpha() const override { return alpha; }
    void SetAnimatedAlpha(float a) override { alpha = a; }

    // The combined settings of every enabled group on the object and above it.
    static float EffectiveAlpha(const GameObject& object);
    static bool IsInteractable(const GameObject& object);
    static bool BlocksRaycasts(const GameObject& object);

    void OnEnable() override;
    void OnDisable() override;
    void ReadFields(const FieldReader& fields) override;
};

}  // namespace engine
