#pragma once
#include "engine/PointerEventData.h"

namespace engine {

// A component told when a press it took ends, wherever the pointer is.
// The event system calls every component of the chosen object that implements it.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};

}  // namespace engine
