#pragma once
#include "engine/PointerEventData.h"

namespace engine {

// A component that takes a click (press and release on the same object).
// The event system calls every component of the chosen object that implements it.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};

}  // namespace engine
