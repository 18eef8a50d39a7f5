#pragma once
#include "engine/PointerEventData.h"

namespace engine {

// A component told when the pointer comes over it or one of its children.
// The event system calls every component of the chosen object that implements it.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};

}  // namespace engine
