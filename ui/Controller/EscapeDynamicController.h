#pragma once
#include "core/Controller/BaseController.h"
#include "engine/Ref.h"

namespace Controller {

class LoadingScreenController;

// The back key (Escape on desktop computers): each release does the most specific thing that
// applies, from cancelling a placement to closing the newest question, asking whether to leave
// the running mission, leaving a menu or asking whether to quit from the main menu. It does
// nothing while the loading screen is up.
class EscapeDynamicController : public BaseController {
public:
    EscapeDynamicController() = default;
    EscapeDynamicController(const EscapeDynamicController& other) : BaseController(other) {}

    void Update() override;

    // The in-game quit question: pauses, and answers by going to the main menu or resuming.
    void OnIngameMenuQuit();

private:
    void OnBack();
    bool IsLoading();

    engine::Ref<LoadingScreenController> loadingScreen_;
};

}  // namespace Controller
