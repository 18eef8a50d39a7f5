#pragma once
#include "core/Model/Enum/ObjectType.h"
#include "engine/Component.h"
#include "engine/IPointerClickHandler.h"
#include "engine/IPointerEnterHandler.h"
#include "engine/IPointerExitHandler.h"
#include "engine/Routine.h"

namespace View::UI {

// Base of the game's UI views: turns the canvas's pointer callbacks into clicks, double clicks
// and hover, keeps the view's handlers subscribed while it is enabled, and removes it once.
class UIObjectView : public engine::Component,
                     public engine::IPointerClickHandler,
                     public engine::IPointerEnterHandler,
                     public engine::IPointerExitHandler {
public:
    UIObjectView() = default;
    // A copy takes the settings only: no pending clicks, not flagged.
    UIObjectView(const UIObjectView& other)
        : Component(other), objectType(other.objectType), doubleClickTreshHold(other.doubleClickTreshHold) {}

    Model::Enum::ObjectType objectType = Model::Enum::ObjectType::UI_ITEM;
    bool flaggedDead = false;
    // Game seconds in which a second click makes a double click; frozen while paused.
    float doubleClickTreshHold = 0.5f;
    // Clicks still inside their double-click window.
    int clickCount = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnPointerClick(engine::PointerEventData& data) override;
    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;

    // Closes the view; only the first call counts.
    void Remove();

protected:
    virtual void UpdateListeners(bool toAdd) {}
    virtual void GetElements() {}
    virtual void AddListeners() {}
    virtual void OnClick() {}
    virtual void OnDoubleClick() {}
    virtual void OnHover() {}
    virtual void OnUnhover() {}
    // The closing routine; the base destroys the view's object in its first step.
    virtual engine::Routine Terminate();

private:
    engine::Routine TickDown();
};

}  // namespace View::UI
