#pragma once
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/IPointerDownHandler.h"
#include "engine/IPointerEnterHandler.h"
#include "engine/IPointerExitHandler.h"
#include "engine/IPointerUpHandler.h"
#include "engine/Ref.h"

namespace engine {

class Graphic;

// Base of the controls: whether it can be used, and the tint of its target graphic for the
// normal, hovered, pressed and disabled states.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    struct ColorBlock {
        Color normalColor = Color::white();
        Color highlightedColor = Color(0.96f, 0.96f, 0.96f, 1.f);
        Color pressedColor = Color(0.78f, 0.78f, 0.78f, 1.f);
        Color disabledColor = Color(0.78f, 0.78f, 0.78f, 0.5f);
        float colorMultiplier = 1.f;
    };

    Selectable() = default;
    Selectable(const Selectable& other);

    bool interactable = true;
    ColorBlock colors;
    // The graphic tinted by state; the graphic on the same object when not set.
    Ref<Graphic> targetGraphic;

    // Its own flag and every canvas group above it allow use.
    bool IsInteractable() const;
    bool isPointerInside() const { return inside_; }
    bool isPointerDown() const { return down_; }

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void ReadFields(const FieldReader& fields) override;
    void RemapReferences(const CloneMap& map) override;

protected:
    void UpdateTint();

private:
    bool inside_ = false;
    bool down_ = false;
};

}  // namespace engine
