#pragma once
#include "core/Controller/BaseController.h"
#include "engine/Camera.h"
#include "engine/Ref.h"
#include "engine/RectTransform.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace Controller {

// Applies the phone or desktop layout once: the sizes of the main camera and its two child
// cameras, and the place and scale of the two HUD rectangles. The phone layout follows the
// mobile mode (a phone, or the phone-layout switch on a desktop).
class PlatformSpecificController : public BaseController {
public:
    struct UiRectSettings {
        engine::Vector2 position;
        engine::Vector3 scale = engine::Vector3::one();
    };

    PlatformSpecificController() = default;
    // A copy takes the four layouts, not the found objects nor the applied flag.
    PlatformSpecificController(const PlatformSpecificController& other)
        : BaseController(other),
          mobileHUD(other.mobileHUD),
          desktopHUD(other.desktopHUD),
          mobileResources(other.mobileResources),
          desktopResources(other.desktopResources) {}

    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::Camera> objCam;
    engine::Ref<engine::Camera> fxCam;
    engine::Ref<engine::RectTransform> mainHud;
    engine::Ref<engine::RectTransform> headerHud;
    UiRectSettings mobileHUD;
    UiRectSettings desktopHUD;
    UiRectSettings mobileResources;
    UiRectSettings desktopResources;

    // The scene's objects may come after this one, so the layout waits until all are created.
    void Start() override;
    // "mobileHUDPosition"/"mobileHUDScale", and the same for desktopHUD, mobileResources and
    // desktopResources.
    void ReadFields(const engine::FieldReader& fields) override;

    bool applied() const { return applied_; }

private:
    void GetElements();
    void InitMobile();
    void InitDesktop();
    void Apply(float size, float fxSize, const UiRectSettings& hud, const UiRectSettings& resources);

    bool applied_ = false;
};

}  // namespace Controller
