#pragma once
#include "engine/Component.h"

namespace Controller {

// Base of the multiplayer screens. Unlike the other controllers it has no enable or disable
// hook, so its handlers stay unsubscribed until a multiplayer mode exists to answer them.
class MultiplayerBaseController : public engine::Component {
protected:
    virtual void UpdateListeners(bool toAdd);
};

}  // namespace Controller
