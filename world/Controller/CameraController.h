#pragma once
#include <memory>

#include "core/Controller/BaseController.h"
#include "core/Model/Enum/CameraModeType.h"
#include "core/Model/Enum/ShakeType.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace Model::Basic {
class ObjectModel;
}

namespace Controller {

// Moves the world camera: a slow cruise over the main-menu backdrop, and in play mouse or
// one-finger drags, two-finger pan and pinch zoom, and focus requests. The camera eases toward
// targetPosition, the one pan target everyone writes. Short clicks on the world select objects,
// and shake requests become the shake presets.
class CameraController : public BaseController {
public:
    CameraController() = default;
    // A copy takes the settings; it finds its own cameras.
    CameraController(const CameraController& other);

    engine::Vector3 targetPosition;
    float smoothSpeed = 2.f;
    float overload = 3.f;
    float mobileOverload = 6.f;
    float lerpValue = 0.f;
    float orthoZoomSpeed = 0.003f;
    float zPos = -20.f;
    engine::Vector3 hitPosition;
    engine::Vector3 currentPosition;
    engine::Vector3 cameraPosition;
    engine::Vector3 direction;
    engine::Ref<engine::GameObject> mainCamObj;
    engine::Ref<engine::GameObject> modelCamObj;
    engine::Ref<engine::Camera> mainCam;
    engine::Ref<engine::Camera> modelCam;
    engine::Vector2 clampZoom = engine::Vector2(3.f, 6.f);
    engine::Vector2 initialMidpoint;
    engine::Vector2 initialSceenMidPoint;
    float minimumOrthoSize = 3.f;
    float maximumOrthoSize = 6.f;
    float tutDistance = 5.f;
    Model::Enum::CameraModeType currentMode = Model::Enum::CameraModeType::PLAYING;
    bool tutMode = false;

    void Awake() override;
    void Update() override;
    // "smoothSpeed", "overload", "mobileOverload", "orthoZoomSpeed", "clampZoom".
    void ReadFields(const engine::FieldReader& fields) override;

    // Handlers, public so that tests and tools can drive them directly.
    void FocusObjectSelected(std::shared_ptr<Model::Basic::ObjectModel> model);
    void FocusObject(engine::Vector3 position);
    void OnClickField();
    void OnShake(Model::Enum::ShakeType shakeType);
    void OnModeIdle();
    void OnModePlaying();
    void OnTutorialMoveCam();

    // Developer routine: every preset in turn, 5 s apart. Nothing starts it.
    engine::Routine Shaketest();

protected:
    void UpdateListeners(bool toAdd) override;

private:
    void FindCameras();
    void Cruise(engine::Transform& cam);
    void TouchControl(engine::Transform& cam);
    void MouseControl(engine::Transform& cam);
    void Ease(engine::Transform& cam);
    void LeftMouseDrag();
    void Pinch(engine::Transform& cam);
    engine::Vector3 RandomCruiseTarget() const;
    engine::Routine DelayedTutFeedback();
};

}  // namespace Controller
