#pragma once
#include "engine/Ref.h"
#include "engine/Vector2.h"

namespace engine {

class GameObject;

// One pointer (mouse or first touch) as the event system sees it this frame.
struct PointerEventData {
    Vector2 position;              // screen pixels, origin bottom-left
    Vector2 pressPosition;         // where the current press began
    int button = 0;                // 0 primary
    Ref<GameObject> pointerEnter;  // the topmost target under the pointer
    Ref<GameObject> pointerPress;  // the object that took the press
    Ref<GameObject> rawPointerPress;
    bool eligibleForClick = false;
    bool used = false;
};

}  // namespace engine
