/*
 * Moves and zooms the main camera, shakes it, and turns clicks on the map into object selections.
 * Dragging, focus events and cruising share one field, targetPosition: they set where the camera
 * should go, and Update moves it there a little each frame, at a fixed step while cruising and by
 * easing otherwise. Pinching is the exception, as it places the camera directly after the easing.
 * The main menu event starts cruising and the game start event hands control to mouse or touch.
 * The camera is looked up in Awake and again in later frames while there is none.
 */
#include "world/Controller/CameraController.h"

#include <string>

#include "core/Extension/GameExtension.h"
#include "core/Extension/PlatformExtension.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/GraphicsConfigModel.h"
#include "core/Model/Basic/ObjectModel.h"
#include "core/Model/Basic/ProjectileModel.h"
#include "core/Model/Data/TutorialData.h"
#include "core/Model/Event/BattleEvents.h"
#include "core/Model/Event/CameraEvent.h"
#include "core/Model/Event/GameEvent.h"
#include "core/Model/Event/InputEvent.h"
#include "core/Model/Event/MenuEvent.h"
#include "core/Model/Event/TutorialEvent.h"
#include "core/Model/Event/UIEvent.h"
#include "core/View/Generic/ObjectView.h"
#include "engine/CameraShake.h"
#include "engine/Collider.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/EventSystem.h"
#include "engine/FieldReader.h"
#include "engine/Input.h"
#include "engine/Mathf.h"
#include "engine/Physics.h"
#include "engine/Platform.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "world/Tool/CameraShakePresets.h"
#include "world/View/Terrain/TerrainWallView.h"

VEXMOOR_REGISTER_COMPONENT(Controller::CameraController, "CameraController");

namespace Controller {

using namespace Model::Event;
using Extension::VexmoorExtension;
using Model::Basic::GraphicsConfigModel;
using Model::Enum::CameraModeType;
using Model::Enum::ShakeType;

namespace {
constexpr float kCruiseStep = 0.01f;  // world units per frame, whatever the time scale
// Measured in world units against the unscaled drag, before the overload factor is applied.
constexpr float kTutorialDragDistance = 5.f;

// A mine's view answers clicks for its own trigger, never with a selection.
bool IsMine(const View::Generic::ObjectView& view) {
    // The cast gives null for anything but a projectile, so other objects are never taken for
    // mines.
    auto projectile = std::dynamic_pointer_cast<Model::Basic::ProjectileModel>(view.model);
    return projectile && projectile->isMine;
}

bool OverUI(engine::World& world, engine::Vector2 point) {
    // Without an event system no point counts as being over the interface.
    auto* events = world.FindService<engine::EventSystem>();
    return events && events->RaycastTop(world, point) != nullptr;
}
}  // namespace

// Only the settings are copied. Camera references, mode and gesture state stay behind, so a copy
// has to find its own cameras.
CameraController::CameraController(const CameraController& other)
    : BaseController(other),
      smoothSpeed(other.smoothSpeed),
      overload(other.overload),
      mobileOverload(other.mobileOverload),
      orthoZoomSpeed(other.orthoZoomSpeed),
      zPos(other.zPos),
      clampZoom(other.clampZoom),
      tutDistance(other.tutDistance) {}

void CameraController::ReadFields(const engine::FieldReader& fields) {
    fields.Read("smoothSpeed", smoothSpeed);
    fields.Read("overload", overload);
    fields.Read("mobileOverload", mobileOverload);
    fields.Read("orthoZoomSpeed", orthoZoomSpeed);
    // Must be read before Awake, which copies these limits into the minimum and maximum that Pinch
    // checks.
    fields.Read("clampZoom", clampZoom);
}

void CameraController::UpdateListeners(bool toAdd) {
    VexmoorExtension::UpdateListener(CameraEvent::CAMERA_FOCUS_OBJ, toAdd, this, &CameraController::FocusObjectSelected);
    VexmoorExtension::UpdateListener(CameraEvent::CAMERA_FOCUS, toAdd, this, &CameraController::FocusObject);
    VexmoorExtension::UpdateListener(InputEvent::CLICK_NO_UI_NO_HOLD, toAdd, this, &CameraController::OnClickField);
    VexmoorExtension::UpdateListener(BattleEvents::EXPLO_SHAKE, toAdd, this, &CameraController::OnShake);
    VexmoorExtension::UpdateListener(MenuEvent::MENU_MAIN, toAdd, this, &CameraController::OnModeIdle);
    VexmoorExtension::UpdateListener(GameEvent::GAME_STARTED, toAdd, this, &CameraController::OnModePlaying);
    VexmoorExtension::UpdateListener(TutorialEvent::TUT_BASICS02A, toAdd, this, &CameraController::OnTutorialMoveCam);
}

void CameraController::Awake() {
    FindCameras();
    // Starting the target at the camera's own position keeps the first eased frames from pulling
    // the view elsewhere.
    if (mainCam) targetPosition = mainCam->transform().position();
    minimumOrthoSize = clampZoom.x;
    maximumOrthoSize = clampZoom.y;
}

void CameraController::FindCameras() {
    // The controller sits on the main camera's object; a camera elsewhere is the fallback.
    engine::Camera* cam = GetComponent<engine::Camera>();
    if (!cam) cam = engine::Camera::main();
    mainCam = cam;
    mainCamObj = cam ? &cam->gameObject() : nullptr;
    // Cleared before the search so that no model camera from an earlier lookup survives when the
    // main camera or its child isn't found.
    modelCamObj = nullptr;
    modelCam = nullptr;
    if (!cam) return;
    if (engine::Transform* model = VexmoorExtension::FindDeepChild(&cam->transform(), "3DObjectsCamera")) {
        modelCamObj = &model->gameObject();
        modelCam = model->gameObject().GetComponent<engine::Camera>();
    }
}

void CameraController::Update() {
    if (!mainCam) {
        FindCameras();
        if (!mainCam) return;
    }
    engine::Transform& cam = mainCam->transform();
    // Cruising ignores pointer input; every other mode takes it.
    if (currentMode == CameraModeType::CRUISING) {
        Cruise(cam);
    } else if (Extension::PlatformExtension::MobileMode()) {
        TouchControl(cam);
    } else {
        MouseControl(cam);
    }
}

engine::Vector3 CameraController::RandomCruiseTarget() const {
    const float x = engine::Random::Range(-6.25f, 47.f);
    const float y = engine::Random::Range(-4.5f, 36.f);
    return {x, y, GraphicsConfigModel::Z_CAMERA};
}

void CameraController::Cruise(engine::Transform& cam) {
    engine::Vector3 position = cam.position();
    // A new target is drawn once the camera is near enough in x and y; depth plays no part.
    if (VexmoorExtension::VectorEqualsXYOnly(position, targetPosition, 5)) targetPosition = RandomCruiseTarget();
    const engine::Vector3 goal(targetPosition.x, targetPosition.y, position.z);
    // MoveTowards never overshoots the goal. At 60 frames a second the step of 0.01 makes 0.6
    // world units a second.
    cam.setPosition(engine::Vector3::MoveTowards(position, goal, kCruiseStep));
}

void CameraController::MouseControl(engine::Transform& cam) {
    if (engine::Input::GetMouseButtonDown(0)) {
        // The press fixes both anchors, pointer and camera. Each later drag frame is computed from
        // them, so rounding doesn't add up and holding still keeps the target still.
        hitPosition = engine::Input::mousePosition();
        cameraPosition = cam.position();
    }
    if (engine::Input::GetMouseButton(0)) {
        currentPosition = engine::Input::mousePosition();
        if (Extension::GameExtension::CanClickNonUI()) LeftMouseDrag();
    }
    // Runs with no button held too, since a focus event or a finished drag may have left a target
    // still to be reached.
    Ease(cam);
}

void CameraController::TouchControl(engine::Transform& cam) {
    // A drag needs exactly one finger, so the pan target stays untouched during a pinch.
    if (engine::Input::touchCount() == 1) {
        const engine::Touch touch = engine::Input::GetTouch(0);
        if (touch.phase == engine::TouchPhase::Began) {
            hitPosition = engine::Vector3(touch.position.x, touch.position.y, 0.f);
            cameraPosition = cam.position();
        }
        if (touch.phase == engine::TouchPhase::Moved) {
            currentPosition = engine::Vector3(touch.position.x, touch.position.y, 0.f);
            if (Extension::GameExtension::CanClickNonUI()) LeftMouseDrag();
        }
    }
    Ease(cam);
    // Pinch has to follow Ease: both set the camera position, and the later one decides where the
    // view ends the frame.
    if (engine::Input::touchCount() == 2 && !OverUI(world(), engine::Input::GetTouch(0).position)) Pinch(cam);
}

void CameraController::Ease(engine::Transform& cam) {
    const engine::Vector3 position = cam.position();
    // The share of the gap closed this frame: 0.02 seconds at a speed of 5 closes a tenth. The
    // clamp stops a long frame from overshooting the target.
    const float t = engine::Mathf::Clamp01(engine::Time::deltaTime * smoothSpeed);
    cam.setPosition(position + (targetPosition - position) * t);
}

void CameraController::LeftMouseDrag() {
    if (!mainCam) return;
    // Both screen points get the same depth, so their world difference reflects the pointer's
    // movement alone.
    currentPosition.z = GraphicsConfigModel::Z_CAMERA;
    hitPosition.z = GraphicsConfigModel::Z_CAMERA;
    const engine::Vector3 a = mainCam->ScreenToWorldPoint(currentPosition);
    const engine::Vector3 d = mainCam->ScreenToWorldPoint(hitPosition);
    // Start minus current: dragging right gives a negative x and moves the camera left, so the map
    // follows the pointer.
    direction = d - a;
    // The device decides the factor, not the phone-layout switch.
    const float g = engine::Platform::isMobilePlatform() ? mobileOverload : overload;
    // A larger overload brings the factor closer to 1, and it must not be zero. With 4 the factor
    // is 1.25, so a drag of 2 world units shifts the target by 2.5.
    const float factor = 1.f + 1.f / g;
    targetPosition = engine::Vector3(cameraPosition.x + (d.x - a.x) * factor, cameraPosition.y + (d.y - a.y) * factor,
                                     GraphicsConfigModel::Z_CAMERA);
    if (direction.magnitude() > kTutorialDragDistance && tutMode) {
        // Cleared at once, so one tutorial step gives one reaction however long the drag goes on.
        tutMode = false;
        StartCoroutine(DelayedTutFeedback(), "DelayedTutFeedback");
    }
}

void CameraController::Pinch(engine::Transform& cam) {
    const engine::Touch t0 = engine::Input::GetTouch(0);
    const engine::Touch t1 = engine::Input::GetTouch(1);
    const engine::Vector2 p0 = t0.position;
    const engine::Vector2 p1 = t1.position;
    // Subtracting each finger's last movement gives the previous finger distance. Fingers 200
    // pixels apart before and 180 now give a difference of 20; positive means closing, which
    // enlarges the view and zooms out.
    const float before = ((p0 - t0.deltaPosition) - (p1 - t1.deltaPosition)).magnitude();
    const float deltaMagnitudeDiff = before - (p0 - p1).magnitude();
    engine::Debug::Log("CameraController: deltaMagnitudeDiff " + std::to_string(deltaMagnitudeDiff));

    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    if (height <= 0.f) return;  // no screen to measure the gesture on
    // World units per pixel, as the orthographic size is half the view's height: size 10 on a 1000
    // pixel screen gives 0.02.
    const float pixel = mainCam->orthographicSize / (height * 0.5f);
    const engine::Vector2 midpoint((p1.x + p0.x) * 0.5f - width * 0.5f, (p1.y + p0.y) * 0.5f - height * 0.5f);
    const engine::Vector3 position = cam.position();
    // A finger landing anchors the world point under the midpoint. With the camera at x 5, 0.02
    // units per pixel and a midpoint 100 pixels right of centre, that is x 7; moving the midpoint
    // to 150 puts the camera at x 4.
    if (t0.phase == engine::TouchPhase::Began || t1.phase == engine::TouchPhase::Began) {
        initialMidpoint = midpoint;
        initialSceenMidPoint = engine::Vector2(position.x + pixel * initialMidpoint.x, position.y + pixel * initialMidpoint.y);
    }
    // Keep the world point that was under the fingers when the gesture began under them; the
    // pan target stays, so the view eases back once the fingers lift.
    cam.setPosition(engine::Vector3(initialSceenMidPoint.x - pixel * midpoint.x, initialSceenMidPoint.y - pixel * midpoint.y,
                                    position.z));

    const float step = deltaMagnitudeDiff * orthoZoomSpeed;
    const float size = mainCam->orthographicSize;
    // A step that would leave the range is dropped whole, not shortened: with a maximum of 15,
    // size 14.9 and step 0.2 nothing changes.
    if (minimumOrthoSize <= size + step && size + step <= maximumOrthoSize) {
        // Smooths the zoom by moving a tenth of the way to the new step: from 0 towards 0.2 it
        // applies 0.02. The value carries over between frames and gestures.
        lerpValue = engine::Mathf::Lerp(lerpValue, step, 0.1f);
        mainCam->orthographicSize += lerpValue;
    }
    // Keeps the size above zero, which an orthographic projection needs.
    mainCam->orthographicSize = engine::Mathf::Max(mainCam->orthographicSize, 0.1f);
    // The child camera takes the same size so that its picture zooms together with the map.
    if (modelCam) modelCam->orthographicSize = mainCam->orthographicSize;
}

engine::Routine CameraController::DelayedTutFeedback() {
    co_await engine::WaitForSeconds{2.f};
    TutorialEvent::TUT_REACTION.Raise(std::make_shared<Model::Data::TutorialData>(true, 0.f, 0.f));
}

void CameraController::FocusObjectSelected(std::shared_ptr<Model::Basic::ObjectModel> model) {
    if (!model) return;
    // Only the target changes here; Update brings the camera there over the next frames, at the
    // cruising step if that mode is on.
    targetPosition = engine::Vector3(model->position.x, model->position.y, GraphicsConfigModel::Z_CAMERA);
}

void CameraController::FocusObject(engine::Vector3 position) {
    targetPosition = engine::Vector3(position.x, position.y, GraphicsConfigModel::Z_CAMERA);
}

void CameraController::OnClickField() {
    if (!mainCam) FindCameras();
    if (!mainCam) return;
    engine::Vector3 screen;
    if (engine::Platform::isMobilePlatform()) {
        const engine::Vector2 touch = engine::Input::GetTouch(0).position;
        screen = engine::Vector3(touch.x, touch.y, 0.f);
    } else {
        screen = engine::Input::mousePosition();
    }
    const engine::Vector3 origin = mainCam->ScreenToWorldPoint(screen);
    // A terrain wall blocks its whole cell, far more than its strip of picture, and stands in
    // front of the deposits and rifts beside it: the first map object behind it on the ray is
    // what the player clicked. A wall alone on the ray is still the nearest hit.
    const std::vector<engine::RaycastHit> hits = engine::Physics::RaycastAll(origin, engine::Vector3(0.f, 0.f, 1.f));
    // Reads the collider unchecked, so the loop must skip hits without one before calling it.
    const auto isWall = [](const engine::RaycastHit& h) { return h.collider->gameObject().GetComponent<View::Terrain::TerrainWallView>() != nullptr; };
    const engine::RaycastHit* chosen = nullptr;
    // Relies on the hits being ordered nearest first. For a wall, then something without an object
    // view, then a deposit, the wall is kept at first and the deposit replaces it; if the first
    // hit is no wall, the search ends there.
    for (const engine::RaycastHit& hit : hits) {
        if (!hit.collider) continue;
        if (!chosen) {
            chosen = &hit;
            if (!isWall(hit)) break;
        } else if (!isWall(hit) && hit.collider->gameObject().GetComponent<View::Generic::ObjectView>()) {
            chosen = &hit;
            break;
        }
    }
    if (!chosen) return;
    engine::GameObject& object = chosen->collider->gameObject();
    auto* view = object.GetComponent<View::Generic::ObjectView>();
    // A hit without an object view selects nothing, and it isn't passed over for something further
    // along the ray.
    if (!view || IsMine(*view)) return;
    UIEvent::OBJECT_SELECTED.Raise(&object);
}

void CameraController::OnShake(ShakeType shakeType) {
    // This preset remains in force for a shake type the switch doesn't list.
    engine::CameraShakeInstance shake = Tool::CameraShakePresets::Vibration();
    switch (shakeType) {
        case ShakeType::S: shake = Tool::CameraShakePresets::Bump(); break;
        case ShakeType::M: shake = Tool::CameraShakePresets::Vibration(); break;
        case ShakeType::L: shake = Tool::CameraShakePresets::Vibration2(); break;
        case ShakeType::XL: shake = Tool::CameraShakePresets::Explosion(); break;
        case ShakeType::XXL: shake = Tool::CameraShakePresets::Explosion2(); break;
        case ShakeType::XXXL: shake = Tool::CameraShakePresets::Explosion3(); break;
        default: break;
    }
    // The shaker on the main camera's own object takes precedence over the shared instance.
    engine::CameraShake* shaker = mainCamObj ? mainCamObj->GetComponent<engine::CameraShake>() : nullptr;
    if (!shaker) shaker = engine::CameraShake::Instance();
    if (!shaker) {
        engine::Debug::LogWarning("CameraController:OnShake no camera shake in the scene");
        return;
    }
    shaker->Shake(shake);
}

void CameraController::OnModeIdle() {
    // Two targets are drawn: the camera jumps to the first, so the menu opens on a random spot,
    // then cruises towards the second.
    targetPosition = RandomCruiseTarget();
    if (mainCam) mainCam->transform().setPosition(targetPosition);
    targetPosition = RandomCruiseTarget();
    currentMode = CameraModeType::CRUISING;
}

// The target is left as it was, so the camera eases towards the last cruise goal until a drag or
// focus event replaces it.
void CameraController::OnModePlaying() { currentMode = CameraModeType::PLAYING; }

void CameraController::OnTutorialMoveCam() { tutMode = true; }

engine::Routine CameraController::Shaketest() {
    co_await engine::WaitForSeconds{5.f};
    for (ShakeType type : {ShakeType::S, ShakeType::M, ShakeType::L, ShakeType::XL, ShakeType::XXL, ShakeType::XXXL}) {
        engine::Debug::Log("Shaketest " + Model::Enum::ToName(type));
        OnShake(type);
        co_await engine::WaitForSeconds{5.f};
    }
}

}  // namespace Controller
