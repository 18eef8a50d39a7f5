#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on; with allowSwitchOff false the one that is on cannot be
// switched off by a click.
class ToggleGroup : public Component {
public:
    ToggleGroup() = default;
    ToggleGroup(const ToggleGroup& other) : Component(other), allowSwitchOff(other.allowSwitchOff) {}

    bool allowSwitchOff = false;

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Switches the others off (with notification) after one went on.
    void NotifyToggleOn(Toggle* toggle);
    bool AnyTogglesOn() const;
    void SetAllTogglesOff();
    std::vector<Toggle*> toggles() const;

    void ReadFields(const FieldReader& fields) override;

private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
