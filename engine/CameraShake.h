#pragma once
#include <memory>
#include <vector>

#include "engine/CameraShakeInstance.h"
#include "engine/Component.h"
#include "engine/Vector3.h"

namespace engine {

// Shakes the camera on its object: one component holding the list of running shakes. Late in
// every frame it advances them and sums their offsets, which the camera adds to its pose when it
// draws (the transform itself keeps its rest pose). Finished shakes are dropped; with none left
// the offset is exactly zero.
class CameraShake : public Component {
public:
    CameraShake() = default;
    // A copy takes the settings, not the running shakes.
    CameraShake(const CameraShake& other)
        : Component(other),
          defaultPositionInfluence(other.defaultPositionInfluence),
          defaultRotationInfluence(other.defaultRotationInfluence),
          useUnscaledTime(other.useUnscaledTime) {}

    Vector3 defaultPositionInfluence = Vector3(0.15f, 0.15f, 0.15f);
    Vector3 defaultRotationInfluence = Vector3(1.f, 1.f, 1.f);
    bool useUnscaledTime = false;  // by default a paused game freezes the shake

    // Appends a shake as it is (its influences included); the handle lets the caller fade it.
    std::shared_ptr<CameraShakeInstance> Shake(const CameraShakeInstance& shake);
    // A one-shot shake with the default influences, or the given ones.
    std::shared_ptr<CameraShakeInstance> ShakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime);
    std::shared_ptr<CameraShakeInstance> ShakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime,
                                                   const Vector3& positionInfluence, const Vector3& rotationInfluence);
    // A sustained shake that fades in and lasts until its StartFadeOut.
    std::shared_ptr<CameraShakeInstance> StartShake(float magnitude, float roughness, float fadeInTime);
    std::shared_ptr<CameraShakeInstance> StartShake(float magnitude, float roughness, float fadeInTime,
                                                    const Vector3& positionInfluence, const Vector3& rotationInfluence);
    // Lets every running shake fade out over the given time (0 ends them at the next update).
    void FadeOutAll(float fadeOutTime);
    // Ends every shake at once.
    void StopAll();

    const std::vector<std::shared_ptr<CameraShakeInstance>>& shakeInstances() const { return shakes_; }
    Vector3 positionOffset() const { return positionOffset_; }
    Vector3 rotationOffset() const { return rotationOffset_; }  // Euler degrees
    bool hasOffset() const { return !(positionOffset_ == Vector3::zero()) || !(rotationOffset_ == Vector3::zero()); }

    // The shake of the main camera, else the first one in the current world; null without one.
    static CameraShake* Instance();

    void LateUpdate() override;
    void OnDisable() override;
    void ReadFields(const FieldReader& fields) override;

private:
    std::vector<std::shared_ptr<CameraShakeInstance>> shakes_;
    Vector3 positionOffset_;
    Vector3 rotationOffset_;
};

}  // namespace engine
