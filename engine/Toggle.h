#pragma once
#include "engine/CallbackList.h"
#include "engine/IPointerClickHandler.h"
#include "engine/Ref.h"
#include "engine/Selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

// An on/off control. Listeners hear only real changes of the value.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Toggle() = default;
    Toggle(const Toggle& other);

    CallbackList<bool> onValueChanged;
    // Shown while on (faded out while off).
    Ref<Graphic> graphic;

    bool isOn() const { return isOn_; }
    // Sets the value; listeners run when it changed.
    void setIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    ToggleGroup* group() const { return group_.get(); }
    void setGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& data) override;
    void Awake() override;
    void OnDestroy() override;
    void ReadFields(const FieldReader& fields) override;
    void RemapReferences(const CloneMap& map) override;

private:
    void Set(bool on, bool notify);
    void ShowGraphic();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

}  // namespace engine
