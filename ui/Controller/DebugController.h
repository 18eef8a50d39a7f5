#pragma once
#include "core/Controller/BaseController.h"
#include "engine/Platform.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}
namespace View::UI {
class BaseButton;
}

namespace Controller {

// The developer panel on the HUD: five buttons for trying the game out, and the editor switches
// that publish the mobile mode and the ordinary blast radius as static flags. The panel only
// ever opens on a phone; with `show` off it is removed at creation.
class DebugController : public BaseController {
public:
    DebugController() = default;
    // A copy takes the editor switches; it finds and wires its own panel.
    DebugController(const DebugController& other)
        : BaseController(other),
          show(other.show),
          testMobileControl(other.testMobileControl),
          noPerfBlastRadius(other.noPerfBlastRadius) {}

    bool show = false;
    engine::Ref<engine::GameObject> popup;
    engine::Ref<View::UI::BaseButton> closeButton;
    engine::Ref<View::UI::BaseButton> fullResourcesButton;
    engine::Ref<View::UI::BaseButton> setMissionButton;
    engine::Ref<View::UI::BaseButton> changeWorldButton;
    engine::Ref<View::UI::BaseButton> increaseConUpLevelButton;
    // Read-out for the developer only.
    int maxMines = 0;
    bool testMobileControl = false;
    bool noPerfBlastRadius = false;

    // The shared switches (see PlatformExtension): set from the editor switches at creation
    // and never cleared by the game.
    static bool& testMobile;
    static bool& noPerformanceBlastRadius;

    void Awake() override;
    void Update() override;
    // "show", "testMobileControl", "noPerfBlastRadius".
    void ReadFields(const engine::FieldReader& fields) override;

    void OnShow();
    void OnClose();
    void OnFullResources();
    void OnSetMission();
    void OnChangeWorld();
    void OnIncreaseLevels();

    // Whether the panel may open on this platform: phones only, the mobile mode does not count.
    static bool OpensOn(engine::RuntimePlatform platform);
    bool IsShown() const;

protected:
    void UpdateListeners(bool toAdd) override;

private:
    void SetShown(bool shown);
};

}  // namespace Controller
