#pragma once
#include "engine/CallbackList.h"
#include "engine/IPointerClickHandler.h"
#include "engine/Selectable.h"

namespace engine {

// A control that runs its click listeners when clicked while it can be used.
class Button : public Selectable, public IPointerClickHandler {
public:
    Button() = default;
    Button(const Button&) = default;

    CallbackList<> onClick;

    // Runs the listeners as a click would (only when active and interactable).
    void Press();
    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace engine
