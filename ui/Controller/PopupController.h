#pragma once
#include "core/Controller/BaseController.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace Controller {

// Keeps the popup stack in order. The popups are the children of the popup container after its
// first child, the input blocker, the newest last: a newly shown popup hides the oldest one
// when two or more are open, and when one closes the newest left is shown again.
class PopupController : public BaseController {
public:
    PopupController() = default;
    PopupController(const PopupController& other) : BaseController(other) {}

    static constexpr const char* kBlockerName = "Blocker";

    void Awake() override;

    void OnPopupVisible(bool hasBlocker);
    void OnPopupInvisible();
    // Turns the blocker on or off; for controls and animations of the scene.
    void SetBlocker(bool active);

    engine::Image* blocker() const { return blocker_.get(); }

protected:
    void UpdateListeners(bool toAdd) override;

private:
    engine::Routine SetLastPopupActive();

    engine::Ref<engine::Image> blocker_;
};

}  // namespace Controller
