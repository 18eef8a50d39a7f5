#pragma once
#include "engine/Component.h"
#include "engine/IPointerEnterHandler.h"
#include "engine/IPointerExitHandler.h"

namespace View::UI {

// Whether the pointer is over this UI element (the screen-edge pan zones read it).
class IsOverElement : public engine::Component, public engine::IPointerEnterHandler, public engine::IPointerExitHandler {
public:
    IsOverElement() = default;
    IsOverElement(const IsOverElement& other) : Component(other) {}

    bool isHover = false;

    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
};

}  // namespace View::UI
