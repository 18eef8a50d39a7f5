#pragma once
#include "core/Model/Enum/MenuType.h"
#include "engine/Ref.h"
#include "services/Controller/MultiplayerBaseController.h"

namespace engine {
class GameObject;
}
namespace View::UI {
class BaseButton;
}

namespace Controller {

// The choice between a two-player campaign and skirmish. The screen is hidden at start and,
// with no transport behind it, nothing opens it; only its buttons are wired.
class MultiplayerMenuController : public MultiplayerBaseController {
public:
    MultiplayerMenuController() = default;
    MultiplayerMenuController(const MultiplayerMenuController& other) : MultiplayerBaseController(other) {}

    void Awake() override;

    void Connect();
    void OnMenuMission();
    void OnMenuSkirmish();
    void OnReturnToMain();
    void OnMenuMultiplayer();
    void OnEnterGame();

    engine::Ref<engine::GameObject> multiplayerMenu;
    engine::Ref<View::UI::BaseButton> startNextMissionButton;
    engine::Ref<View::UI::BaseButton> skirmishButton;
    engine::Ref<View::UI::BaseButton> returnButton;
    bool isConnecting = false;

protected:
    void UpdateListeners(bool toAdd) override;

private:
    void SetVisibility(Model::Enum::MenuType type);
};

}  // namespace Controller
