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

// The credits screen, opened from the main menu and left with its main-menu button, with the
// links to the store pages and the homepage. Starts hidden.
class CreditsMenuController : public BaseController {
public:
    CreditsMenuController() = default;
    CreditsMenuController(const CreditsMenuController& other) : BaseController(other) {}

    void Awake() override;

    void OnMenuMain();
    void OnMenuCredits();

    engine::Ref<engine::GameObject> creditsMenu;
    engine::Ref<View::UI::BaseButton> homepageButton;
    engine::Ref<View::UI::BaseButton> rateButton;
    engine::Ref<View::UI::BaseButton> moreGamesButton;
    engine::Ref<View::UI::BaseButton> returnMainMenuButton;
    // The desktop store's page: offered on phones only.
    engine::Ref<View::UI::BaseButton> steamButton;

protected:
    void UpdateListeners(bool toAdd) override;

private:
    void SetVisibility(Model::Enum::MenuType type);
};

}  // namespace Controller
