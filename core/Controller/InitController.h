#pragma once
#include <functional>

#include "core/Controller/BaseController.h"

namespace Controller {

// Start-up: has the first-start flag and the progress loaded, then opens the first mission or
// the main menu; has the progress saved when the application quits.
class InitController : public BaseController {
public:
    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;
    void AddSceneCorners();

    // A start chosen on the command line (a given mission, a skirmish) in place of the first
    // mission or the main menu; it runs once the progress is loaded.
    static inline std::function<void()> startInstead;
};

}  // namespace Controller
