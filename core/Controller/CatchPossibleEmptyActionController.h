#pragma once
#include "core/Controller/BaseController.h"

namespace Controller {

// Keeps one handler on two events whose raisers expect someone to listen.
class CatchPossibleEmptyActionController : public BaseController {
public:
    void OnTurretSelected(bool selected);
    void AdRejected();

protected:
    void UpdateListeners(bool toAdd) override;
};

}  // namespace Controller
