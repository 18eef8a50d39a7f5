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

// The choice between the current campaign mission and a skirmish. Starts hidden; it opens on
// the main menu's single-player entry and closes when a game is entered or the main menu returns.
class SingleplayerMenuController : public BaseController {
public:
    SingleplayerMenuController() = default;
    SingleplayerMenuController(const SingleplayerMenuController& other) : BaseController(other) {}

    void Awake() override;

    void OnMenuMission();
    void OnMenuSkirmish();
    void OnReturnToMain();
    void OnMenuSingleplayer();
    void OnEnterGame();

    engine::Ref<engine::GameObject> singleplayerMenu;
    engine::Ref<View::UI::BaseButton> startNextMissionButton;
    engine::Ref<View::UI::BaseButton> skirmishButton;
    engine::Ref<View::UI::BaseButton> returnButton;

protected:
    void UpdateListeners(bool toAdd) override;

private:
    void SetVisibility(Model::Enum::MenuType type);
};

}  // namespace Controller
