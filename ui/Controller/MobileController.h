#pragma once
#include "core/Controller/BaseController.h"
#include "engine/Button.h"
#include "engine/Ref.h"

namespace Controller {

// Wires the HUD's mobile button: on phones, in mobile mode, or when forced, each click
// opens another popup copy of the selection panel. On a plain desktop the click does nothing.
class MobileController : public BaseController {
public:
    MobileController() = default;
    // A copy takes the switch; it finds and wires its own button.
    MobileController(const MobileController& other)
        : BaseController(other), showMainDisplayPopupAlways(other.showMainDisplayPopupAlways) {}

    bool showMainDisplayPopupAlways = false;
    engine::Ref<engine::Button> mobileButton;

    void Awake() override;
    void OnDestroy() override;
    // "showMainDisplayPopupAlways".
    void ReadFields(const engine::FieldReader& fields) override;

    void OnMobileClicked();

private:
    int listener_ = -1;
};

}  // namespace Controller
