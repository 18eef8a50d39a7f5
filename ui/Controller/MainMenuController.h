#pragma once
#include <memory>

#include "core/Controller/BaseController.h"
#include "core/Model/Enum/MenuType.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}
namespace Model::Data {
class NewGameData;
}
namespace View::UI {
class BaseButton;
}

namespace Controller {

// The main menu over the cruising backdrop. It hides itself whenever another screen opens and
// trades places with the HUD root when a game begins; the multiplayer entry is never offered.
class MainMenuController : public BaseController {
public:
    MainMenuController() = default;
    MainMenuController(const MainMenuController& other) : BaseController(other) {}

    void Awake() override;

    void OnMenuMain();
    void OnMenuSettings();
    void OnMenuQuit();
    void OnMenuCredits();
    void OnNewGame(std::shared_ptr<Model::Data::NewGameData> data);
    void OnMenuSingleplayer();
    void OnMenuMultiplayer();

    engine::Ref<engine::GameObject> mainMenu;
    engine::Ref<engine::GameObject> mainUI;
    engine::Ref<View::UI::BaseButton> multiplayerButton;
    engine::Ref<View::UI::BaseButton> singleplayerButton;
    engine::Ref<View::UI::BaseButton> settingsButton;
    engine::Ref<View::UI::BaseButton> creditsButton;
    engine::Ref<View::UI::BaseButton> quitButton;

protected:
    void UpdateListeners(bool toAdd) override;

private:
    void SetVisibility(Model::Enum::MenuType type);
    void Hide();
};

}  // namespace Controller
