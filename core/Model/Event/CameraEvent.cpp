/*
 * Defines the two camera events and registers them on the bus during static initialization.
 */
#include "core/Model/Event/CameraEvent.h"

namespace Model::Event {

Event<engine::Vector3> CameraEvent::CAMERA_FOCUS{"CameraEvent", "CAMERA_FOCUS"};
Event<std::shared_ptr<Model::Basic::ObjectModel>> CameraEvent::CAMERA_FOCUS_OBJ{"CameraEvent", "CAMERA_FOCUS_OBJ"};

}  // namespace Model::Event
