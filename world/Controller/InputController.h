#pragma once
#include "core/Controller/BaseController.h"

namespace Controller {

// Turns the primary button and single touches into the three click events. A release off the
// UI after less than threshold seconds of game time is the short click the world acts on.
class InputController : public BaseController {
public:
    InputController() = default;
    InputController(const InputController& other)
        : BaseController(other), threshold(other.threshold) {}

    bool canClick = false;
    bool canClickTimed = false;
    float timer = 0.f;
    float threshold = 0.2f;

    void Update() override;
    // "threshold".
    void ReadFields(const engine::FieldReader& fields) override;

protected:
    void UpdateListeners(bool toAdd) override;

private:
    void OnClick() {}
    void OnClickUI() {}
    void OnClickHold() {}
};

}  // namespace Controller
