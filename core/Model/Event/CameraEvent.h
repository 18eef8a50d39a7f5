/*
 * Declares the camera events, one carrying a vector and one a shared model.
 */
#pragma once
#include <memory>

#include "core/Model/Basic/ObjectModel.h"
#include "engine/Vector3.h"
#include "core/Model/Event/Event.h"

namespace Model::Event {

class CameraEvent {
public:
    static Event<engine::Vector3> CAMERA_FOCUS;
    // May carry null: Raise accepts nullptr here.
    static Event<std::shared_ptr<Model::Basic::ObjectModel>> CAMERA_FOCUS_OBJ;
};

}  // namespace Model::Event
