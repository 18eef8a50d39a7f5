#pragma once
#include "engine/Vector3.h"

namespace engine {

// One running shake: a noise signal scaled by its magnitude and by a fade level from 0 to 1.
//
// A one-shot shake fades in over its fade-in time (or starts at full strength when that is 0),
// then fades out over its fade-out time and ends. A sustained shake fades in and holds until
// StartFadeOut. Roughness is how fast the noise runs; the influences scale the offsets per axis
// (position in world units, rotation in degrees). A shake that has ended gives exactly zero.
class CameraShakeInstance {
public:
    enum class State { FadingIn, Sustained, FadingOut, Inactive };

    // A one-shot shake.
    CameraShakeInstance(float magnitude, float roughness, float fadeInTime, float fadeOutTime);
    // A sustained shake at full strength; StartFadeIn / StartFadeOut shape it.
    CameraShakeInstance(float magnitude, float roughness);
    // A sustained shake that grows from nothing over the fade-in time.
    static CameraShakeInstance Sustained(float magnitude, float roughness, float fadeInTime);

    float magnitude = 1.f;
    float roughness = 1.f;
    float magnitudeModifier = 1.f;
    float roughnessModifier = 1.f;
    Vector3 positionInfluence = Vector3(0.15f, 0.15f, 0.15f);
    Vector3 rotationInfluence = Vector3(1.f, 1.f, 1.f);
    // Where the noise starts; set from the effects generator, game code may set its own.
    float randomStart = 0.f;
    // Dropped from the shake component's list once inactive.
    bool deleteOnInactive = true;

    // Advances by dt seconds and returns this step's shake (noise times magnitude and fade level),
    // before the influences.
    Vector3 Update(float dt);
    // The offsets of the last update.
    Vector3 positionOffset() const { return Vector3::Scale(last_, positionInfluence); }
    Vector3 rotationOffset() const { return Vector3::Scale(last_, rotationInfluence); }

    void StartFadeOut(float fadeOutTime);
    void StartFadeIn(float fadeInTime);

    State state() const;
    float fadeLevel() const { return fade_; }
    bool sustained() const { return sustain_; }
    float fadeInTime() const { return fadeIn_; }
    float fadeOutTime() const { return fadeOut_; }

private:
    float fadeIn_ = 0.f;
    float fadeOut_ = 0.f;
    float fade_ = 1.f;
    float tick_ = 0.f;
    bool sustain_ = true;
    bool oneShot_ = false;
    Vector3 last_;
};

}  // namespace engine
