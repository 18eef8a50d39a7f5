/*
 * Produces the motion of a single shake from smooth noise. The flag sustain_ decides whether fade_
 * rises or falls, and state() is derived from those two alone. Update moves the fade first, then
 * the noise, and leaves the result in last_, which the offset getters scale.
 */
#include "engine/CameraShakeInstance.h"

#include "engine/LocalRandom.h"
#include "engine/Mathf.h"

namespace engine {
namespace {
// One generator with a fixed seed serves all instances, so shakes running together start at
// different places in the noise.
float NoiseStart() {
    static LocalRandom random(0x5eed5u);
    return random.Range(-100.f, 100.f);
}
}  // namespace

CameraShakeInstance::CameraShakeInstance(float magnitude_, float roughness_, float fadeInTime, float fadeOutTime)
    : magnitude(magnitude_), roughness(roughness_), randomStart(NoiseStart()), fadeIn_(fadeInTime),
      fadeOut_(fadeOutTime), oneShot_(true) {
    if (fadeInTime > 0.f) {
        sustain_ = true;
        fade_ = 0.f;
    } else {
        sustain_ = false;
        fade_ = 1.f;
    }
}

CameraShakeInstance::CameraShakeInstance(float magnitude_, float roughness_)
    : magnitude(magnitude_), roughness(roughness_), randomStart(NoiseStart()) {}

CameraShakeInstance CameraShakeInstance::Sustained(float magnitude, float roughness, float fadeInTime) {
    CameraShakeInstance s(magnitude, roughness);
    s.fadeIn_ = fadeInTime;
    s.fade_ = fadeInTime > 0.f ? 0.f : 1.f;
    return s;
}

Vector3 CameraShakeInstance::Update(float dt) {
    if (dt < 0.f) dt = 0.f;
    if (sustain_ && fade_ < 1.f) {
        fade_ = fadeIn_ > 0.f ? Mathf::Min(1.f, fade_ + dt / fadeIn_) : 1.f;
    } else if (sustain_ && oneShot_) {
        // A one-shot holds full strength for a single step, then fades out.
        sustain_ = false;
    }
    // Not an else branch: the step that clears sustain_ already fades. With a fade-in of 0.5 and
    // steps of 0.25, fade_ goes 0.5, 1, and the third step starts the fade-out.
    if (!sustain_) fade_ = fadeOut_ > 0.f ? Mathf::Max(0.f, fade_ - dt / fadeOut_) : 0.f;
    if (fade_ <= 0.f) {
        last_ = Vector3::zero();
        return last_;
    }
    // While fading out, the noise slows down along with its strength.
    tick_ += dt * roughness * roughnessModifier * (sustain_ ? 1.f : fade_);
    // Keep the noise coordinate small: it repeats every 256 units anyway.
    if (tick_ > 256.f) tick_ -= 256.f;
    float t = tick_ + randomStart;
    // Three unrelated lines through the noise; subtracting 0.5 centres them on zero.
    Vector3 noise(Mathf::PerlinNoise(t, 0.37f) - 0.5f, Mathf::PerlinNoise(0.71f, t) - 0.5f,
                  Mathf::PerlinNoise(t + 13.7f, t + 5.3f) - 0.5f);
    float strength = magnitude * magnitudeModifier * fade_;
    last_ = noise * strength;
    return last_;
}

// The fade goes on from the current level: from 0.5 with a time of 2 it takes 1 second.
void CameraShakeInstance::StartFadeOut(float fadeOutTime) {
    sustain_ = false;
    fadeOut_ = fadeOutTime;
}

void CameraShakeInstance::StartFadeIn(float fadeInTime) {
    sustain_ = true;
    fadeIn_ = fadeInTime;
    if (fadeInTime <= 0.f) fade_ = 1.f;
}

CameraShakeInstance::State CameraShakeInstance::state() const {
    if (sustain_) return fade_ < 1.f ? State::FadingIn : State::Sustained;
    return fade_ > 0.f ? State::FadingOut : State::Inactive;
}

}  // namespace engine
