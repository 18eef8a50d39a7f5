/*
 * Merges any number of running shakes into one position and one rotation offset. The ShakeOnce and
 * StartShake variants build an instance, set its influences and hand it to Shake, which appends it
 * to the list. LateUpdate advances the list, adds up the offsets and drops what has ended. The
 * sums stay in the members until the next LateUpdate, so a new shake has no effect before then.
 */
#include "engine/CameraShake.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {

VEXMOOR_REGISTER_COMPONENT(CameraShake, "CameraShake");

// The list holds its own copy, so later changes to the argument do nothing; change the shake
// through the returned handle. The handle stays valid after the shake has left the list.
std::shared_ptr<CameraShakeInstance> CameraShake::Shake(const CameraShakeInstance& shake) {
    shakes_.push_back(std::make_shared<CameraShakeInstance>(shake));
    return shakes_.back();
}

std::shared_ptr<CameraShakeInstance> CameraShake::ShakeOnce(float magnitude, float roughness, float fadeInTime,
                                                            float fadeOutTime) {
    return ShakeOnce(magnitude, roughness, fadeInTime, fadeOutTime, defaultPositionInfluence, defaultRotationInfluence);
}

std::shared_ptr<CameraShakeInstance> CameraShake::ShakeOnce(float magnitude, float roughness, float fadeInTime,
                                                            float fadeOutTime, const Vector3& positionInfluence,
                                                            const Vector3& rotationInfluence) {
    CameraShakeInstance s(magnitude, roughness, fadeInTime, fadeOutTime);
    s.positionInfluence = positionInfluence;
    s.rotationInfluence = rotationInfluence;
    return Shake(s);
}

std::shared_ptr<CameraShakeInstance> CameraShake::StartShake(float magnitude, float roughness, float fadeInTime) {
    return StartShake(magnitude, roughness, fadeInTime, defaultPositionInfluence, defaultRotationInfluence);
}

std::shared_ptr<CameraShakeInstance> CameraShake::StartShake(float magnitude, float roughness, float fadeInTime,
                                                             const Vector3& positionInfluence,
                                                             const Vector3& rotationInfluence) {
    CameraShakeInstance s = CameraShakeInstance::Sustained(magnitude, roughness, fadeInTime);
    s.positionInfluence = positionInfluence;
    s.rotationInfluence = rotationInfluence;
    return Shake(s);
}

// Shakes stay listed until LateUpdate finds them inactive, so handles and offsets keep working
// during the fade.
void CameraShake::FadeOutAll(float fadeOutTime) {
    for (auto& s : shakes_) s->StartFadeOut(fadeOutTime);
}

// The offsets are cleared here as well, otherwise the last sum would remain in use until the next
// LateUpdate.
void CameraShake::StopAll() {
    shakes_.clear();
    positionOffset_ = Vector3::zero();
    rotationOffset_ = Vector3::zero();
}

// A main camera without a shake on its own object falls through to the world search, so the result
// may sit on another object.
CameraShake* CameraShake::Instance() {
    if (Camera* cam = Camera::main())
        if (CameraShake* s = cam->GetComponent<CameraShake>()) return s;
    World* w = World::CurrentOrNull();
    return w ? w->FindObjectOfType<CameraShake>() : nullptr;
}

void CameraShake::LateUpdate() {
    float dt = useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime;
    Vector3 pos, rot;
    for (auto& s : shakes_) {
        s->Update(dt);
        pos += s->positionOffset();
        rot += s->rotationOffset();
    }
    // Dropped only after the sums are made; a shake that ended in this step has added zero. One
    // with deleteOnInactive off stays listed and can be revived with StartFadeIn.
    shakes_.erase(std::remove_if(shakes_.begin(), shakes_.end(),
                                 [](const std::shared_ptr<CameraShakeInstance>& s) {
                                     return s->deleteOnInactive && s->state() == CameraShakeInstance::State::Inactive;
                                 }),
                  shakes_.end());
    if (shakes_.empty()) pos = rot = Vector3::zero();
    positionOffset_ = pos;
    rotationOffset_ = rot;
}

// The list is kept, so unfinished shakes go on from their current fade level when LateUpdate runs
// again.
void CameraShake::OnDisable() {
    // A disabled shake must not leave the camera off its rest pose.
    positionOffset_ = Vector3::zero();
    rotationOffset_ = Vector3::zero();
}

void CameraShake::ReadFields(const FieldReader& f) {
    f.Read("defaultPositionInfluence", defaultPositionInfluence);
    f.Read("defaultRotationInfluence", defaultRotationInfluence);
    f.Read("useUnscaledTime", useUnscaledTime);
}

}  // namespace engine
