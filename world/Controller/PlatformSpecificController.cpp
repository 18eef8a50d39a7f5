/*
 * Sets camera sizes and the position and scale of two HUD blocks once, from either the mobile or
 * the desktop values. Start collects the targets with GetElements, chooses by MobileMode, and both
 * choices end in Apply, which does all the writing. ReadFields has to run before Start, because
 * values read later are not applied.
 */
#include "world/Controller/PlatformSpecificController.h"

#include <string>

#include "core/Extension/PlatformExtension.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/GraphicsConfigModel.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "engine/Transform.h"

VEXMOOR_REGISTER_COMPONENT(Controller::PlatformSpecificController, "PlatformSpecificController");

namespace Controller {

using Extension::VexmoorExtension;
using Model::Basic::GraphicsConfigModel;

namespace {
// The field names are put together from the prefix: "mobileHUD" reads "mobileHUDPosition" and
// "mobileHUDScale".
void ReadRect(const engine::FieldReader& fields, const std::string& name, PlatformSpecificController::UiRectSettings& out) {
    fields.Read(name + "Position", out.position);
    fields.Read(name + "Scale", out.scale);
}

// A null root, a missing child and a child without the component all give null, so one check is
// enough for the caller.
template <class T>
T* FindIn(engine::Transform* root, const char* name) {
    engine::Transform* t = root ? VexmoorExtension::FindDeepChild(root, name) : nullptr;
    return t ? t->gameObject().GetComponent<T>() : nullptr;
}
}  // namespace

void PlatformSpecificController::ReadFields(const engine::FieldReader& fields) {
    ReadRect(fields, "mobileHUD", mobileHUD);
    ReadRect(fields, "desktopHUD", desktopHUD);
    ReadRect(fields, "mobileResources", mobileResources);
    ReadRect(fields, "desktopResources", desktopResources);
}

void PlatformSpecificController::Start() {
    // A repeated Start leaves the cameras and HUD as they are, including changes made since the
    // first.
    if (applied_) return;
    GetElements();
    if (Extension::PlatformExtension::MobileMode())
        InitMobile();
    else
        InitDesktop();
    applied_ = true;
}

void PlatformSpecificController::GetElements() {
    cam = engine::Camera::main();
    // The other two cameras are looked up below the main camera, so without it they are null as
    // well.
    engine::Transform* camRoot = cam ? &cam->transform() : nullptr;
    objCam = FindIn<engine::Camera>(camRoot, "3DObjectsCamera");
    fxCam = FindIn<engine::Camera>(camRoot, "ExploCamera");
    engine::Transform* ui = Model::Strings::SceneTransforms::MAINUI();
    mainHud = FindIn<engine::RectTransform>(ui, "Main_HUD");
    headerHud = FindIn<engine::RectTransform>(ui, "Header_HUD");
    if (!cam) engine::Debug::LogWarning("PlatformSpecificController: no main camera");
}

void PlatformSpecificController::InitMobile() {
    // The effects camera gets a slightly smaller size and so shows a little less of the world: a
    // mobile size of 5 would give it 4.8, while on desktop the difference is 0.3.
    Apply(GraphicsConfigModel::ORTHO_CAM_MOBILE, GraphicsConfigModel::ORTHO_CAM_MOBILE - 0.2f, mobileHUD, mobileResources);
}

void PlatformSpecificController::InitDesktop() {
    Apply(GraphicsConfigModel::ORTHO_CAM_DESKTOP, GraphicsConfigModel::ORTHO_CAM_DESKTOP - 0.3f, desktopHUD, desktopResources);
}

// Whatever the scene lacks is skipped: the game still runs with the parts that are there.
void PlatformSpecificController::Apply(float size, float fxSize, const UiRectSettings& hud, const UiRectSettings& resources) {
    if (cam) cam->orthographicSize = size;
    if (objCam) objCam->orthographicSize = size;
    if (fxCam) fxCam->orthographicSize = fxSize;
    if (mainHud) {
        mainHud->setAnchoredPosition(hud.position);
        mainHud->setLocalScale(hud.scale);
    }
    // The resources settings belong to the header block and the hud settings to the main one. Both
    // have the same type, so only the argument order in the two Init methods keeps them apart.
    if (headerHud) {
        headerHud->setAnchoredPosition(resources.position);
        headerHud->setLocalScale(resources.scale);
    }
}

}  // namespace Controller
