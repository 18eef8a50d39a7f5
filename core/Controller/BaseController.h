#pragma once
#include "engine/Component.h"

namespace Controller {

// Base of the game's controllers: every handler joins its events when the component is enabled
// and leaves them when it is disabled, through the one overridable UpdateListeners.
class BaseController : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void UpdateListeners(bool toAdd);
};

}  // namespace Controller
