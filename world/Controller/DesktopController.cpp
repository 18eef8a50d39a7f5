/*
 * Shifts the pan target of the CameraController on the same object, driven by keys and by hovered
 * HUD border zones. Awake fetches that controller and makes a first, silent search for the zones;
 * Start searches again if one is missing. Update then writes only targetPosition, and bringing the
 * camera there is left to CameraController.
 */
#include "world/Controller/DesktopController.h"

#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/EventSystem.h"
#include "engine/FieldReader.h"
#include "engine/Input.h"
#include "engine/Platform.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"
#include "world/Controller/CameraController.h"

VEXMOOR_REGISTER_COMPONENT(Controller::DesktopController, "DesktopController");

namespace Controller {

using engine::Input;
using engine::KeyCode;

void DesktopController::ReadFields(const engine::FieldReader& fields) { fields.Read("speed", speed); }

void DesktopController::Awake() {
    cam = GetComponent<CameraController>();
    if (!cam) engine::Debug::LogError("DesktopController: no CameraController on " + gameObject().name());
    FindZones(false);
}

// The HUD may come later in the scene than the camera: look again once everything is created.
void DesktopController::Start() {
    if (!left || !right || !up || !down) FindZones(true);
}

void DesktopController::FindZones(bool report) {
    // The search begins at the parent of the main UI, so zones that sit beside it are found too. A
    // UI without a parent is searched itself, and without a UI all four zones become null.
    engine::Transform* ui = Model::Strings::SceneTransforms::MAINUI();
    engine::Transform* root = ui ? ui->parent() : nullptr;
    if (!root) root = ui;
    auto find = [root](const char* zone) -> engine::GameObject* {
        engine::Transform* t = root ? Extension::VexmoorExtension::FindDeepChild(root, zone) : nullptr;
        return t ? &t->gameObject() : nullptr;
    };
    left = find("Border_Left");
    right = find("Border_Right");
    up = find("Border_Up");
    down = find("Border_Down");
    if (report && (!left || !right || !up || !down))
        engine::Debug::Log("DesktopController: screen-edge zones missing, keys only");
}

bool DesktopController::IsHover(const engine::GameObject* zone) const {
    if (!zone) return false;
    auto* events = world().FindService<engine::EventSystem>();
    for (engine::GameObject* o = events ? events->hovered() : nullptr; o; o = o->parentObject())
        if (o == zone) return true;
    return false;
}

void DesktopController::Update() {
    CameraController* controller = cam.get();
    if (!controller) return;
    // Phones have no hovering pointer; the phone-layout switch on a desktop keeps the zones.
    const bool edges = !engine::Platform::isMobilePlatform();
    struct Direction {
        KeyCode key;
        KeyCode arrow;
        const engine::GameObject* zone;
        engine::Vector3 unit;
    };
    const Direction directions[] = {
        {KeyCode::A, KeyCode::LeftArrow, left.get(), {-1.f, 0.f, 0.f}},
        {KeyCode::D, KeyCode::RightArrow, right.get(), {1.f, 0.f, 0.f}},
        {KeyCode::W, KeyCode::UpArrow, up.get(), {0.f, 1.f, 0.f}},
        {KeyCode::S, KeyCode::DownArrow, down.get(), {0.f, -1.f, 0.f}},
    };
    for (const Direction& d : directions) {
        // Key, arrow and zone are alternatives, so holding A and Left together still gives one
        // step. Opposite directions both run and cancel out.
        if (!Input::GetKey(d.key) && !Input::GetKey(d.arrow) && !(edges && IsHover(d.zone))) continue;
        engine::Vector3& target = controller->targetPosition;
        // The goal is one unit away, which caps the step: a speed of 0.4 moves 0.4, a speed of 3
        // moves 1. Two directions at 0.4 add up to a diagonal of about 0.57.
        target = engine::Vector3::MoveTowards(target, target + d.unit, speed);
    }
}

}  // namespace Controller
