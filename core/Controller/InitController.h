#pragma once
#include <functional>

#include "core/Controller/BaseController.h"

namespace Controller {

// Start-up: has the first-start flag and the progress loaded, then opens the first mission or
// the main menu; has the progress saved when the application quits, unless it quits before the
// start-up (then nothing was loaded, and the levels in memory are not the player's).
class InitController : public BaseController {
public:
    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;
    void AddSceneCorners();

    // A start chosen on the command line (a given mission, a skirmish) in place of the first
    // mission or the main menu; it runs once the progress is loaded.
    static inline std::function<void()> startInstead;

private:
    // The progress was loaded (or the first start taken): only then is there anything to save.
    bool started_ = false;
};

}  // namespace Controller
