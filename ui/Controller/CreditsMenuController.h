#pragma once
#include "core/Controller/BaseController.h"
#include "core/Model/Enum/MenuType.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}
namespace View::UI {
class BaseButton;
}

namespace Controller {

// The credits screen, opened from the main menu and left with its main-menu button. Starts hidden.
class CreditsMenuController : public BaseController {
public:
    CreditsMenuController() = default;
    CreditsMenuController(const CreditsMenuController& other) : BaseController(other) {}

    void Awake() override;

    void OnMenuMain();
    void OnMenuCredits();

    engine::Ref<engine::GameObject> creditsMenu;
    engine::Ref<View::UI::BaseButton> returnMainMenuButton;

protected:
    void UpdateListeners(bool toAdd) override;

private:
    void SetVisibility(Model::Enum::MenuType type);
};

}  // namespace Controller
