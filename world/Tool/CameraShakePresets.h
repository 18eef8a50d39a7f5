#pragma once
#include "engine/CameraShakeInstance.h"

namespace Tool {

// The game's six camera shakes. Every read builds a new instance and takes one draw from the
// global generator for its noise start, so a shake during a seeded map build shifts that map.
class CameraShakePresets {
public:
    static engine::CameraShakeInstance Bump();
    static engine::CameraShakeInstance Vibration();
    static engine::CameraShakeInstance Vibration2();
    static engine::CameraShakeInstance Explosion();
    static engine::CameraShakeInstance Explosion2();
    static engine::CameraShakeInstance Explosion3();
};

}  // namespace Tool
