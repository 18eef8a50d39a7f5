#pragma once
#include "engine/PointerEventData.h"

namespace engine {

// A component told when a press begins over it.
// The event system calls every component of the chosen object that implements it.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};

}  // namespace engine
