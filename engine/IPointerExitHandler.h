#pragma once
#include "engine/PointerEventData.h"

namespace engine {

// A component told when the pointer leaves it and its children.
// The event system calls every component of the chosen object that implements it.
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};

}  // namespace engine
