/*
 * Builds the camera shakes from fixed numbers, with Make setting up a fresh instance for each
 * call. The presets differ in strength, roughness, fade times and how far each axis follows the
 * shake.
 */
#include "world/Tool/CameraShakePresets.h"

#include "engine/Random.h"

namespace Tool {
namespace {
// A fade-in above 0 makes the instance start silent and sustained; the engine's one-shot
// constructor already does that.
engine::CameraShakeInstance Make(float magnitude, float roughness, float fadeIn, float fadeOut,
                                 const engine::Vector3& positionInfluence, const engine::Vector3& rotationInfluence) {
    engine::CameraShakeInstance shake(magnitude, roughness, fadeIn, fadeOut);
    shake.positionInfluence = positionInfluence;
    shake.rotationInfluence = rotationInfluence;
    // A random start keeps two shakes of the same preset from running alike.
    shake.randomStart = static_cast<float>(engine::Random::Range(-100, 100));
    return shake;
}
}  // namespace

engine::CameraShakeInstance CameraShakePresets::Bump() {
    return Make(1.f, 2.f, 0.1f, 0.75f, {0.25f, 0.25f, 0.25f}, {0.f, 0.f, 0.f});
}
engine::CameraShakeInstance CameraShakePresets::Vibration() {
    // Moves mostly along x and z, at 1.5 against 0.15 for y, and rotates about z alone.
    return Make(0.4f, 20.f, 0.f, 0.8f, {1.5f, 0.15f, 1.5f}, {0.f, 0.f, 1.f});
}
engine::CameraShakeInstance CameraShakePresets::Vibration2() {
    return Make(0.6f, 30.f, 0.5f, 1.f, {1.5f, 0.15f, 1.5f}, {0.f, 0.f, 1.f});
}
engine::CameraShakeInstance CameraShakePresets::Explosion() {
    // From here on the explosions grow in step: magnitude 4, 5, 6 and z rotation 2, 3, 4.
    return Make(4.f, 3.f, 0.f, 1.f, {0.25f, 0.25f, 0.25f}, {0.f, 0.f, 2.f});
}
engine::CameraShakeInstance CameraShakePresets::Explosion2() {
    return Make(5.f, 5.f, 0.f, 1.2f, {0.35f, 0.35f, 0.35f}, {0.f, 0.f, 3.f});
}
engine::CameraShakeInstance CameraShakePresets::Explosion3() {
    return Make(6.f, 20.f, 0.f, 1.2f, {0.45f, 0.45f, 0.45f}, {0.f, 0.f, 4.f});
}

}  // namespace Tool
