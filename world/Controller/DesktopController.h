#pragma once
#include <array>

#include "core/Controller/BaseController.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Controller {

class CameraController;

// Pans the world camera's target with WASD or the arrow keys, and off phones while the pointer
// hovers one of the four screen-edge zones of the HUD. The steps are per frame, so the pan also
// works while the game is paused.
class DesktopController : public BaseController {
public:
    DesktopController() = default;
    // A copy takes the speed; it finds its own camera controller and zones.
    DesktopController(const DesktopController& other) : BaseController(other), speed(other.speed) {}

    engine::Ref<CameraController> cam;
    float speed = 0.4f;
    // The zones "Border_Left", "Border_Right", "Border_Up" and "Border_Down"; null when the HUD
    // has none.
    engine::Ref<engine::GameObject> left;
    engine::Ref<engine::GameObject> right;
    engine::Ref<engine::GameObject> up;
    engine::Ref<engine::GameObject> down;

    void Awake() override;
    void Start() override;
    void Update() override;
    // "speed".
    void ReadFields(const engine::FieldReader& fields) override;

    // Whether the pointer is over the zone: the topmost UI element under it is the zone or
    // lies inside it.
    bool IsHover(const engine::GameObject* zone) const;

private:
    void FindZones(bool report);
};

}  // namespace Controller
