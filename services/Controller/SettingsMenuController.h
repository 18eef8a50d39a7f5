#pragma once
#include "core/Controller/BaseController.h"
#include "core/Model/Enum/MenuType.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace Controller {

// The settings panel over the main menu or a running game (which it pauses): the music, sound
// and confirmation-popup switches, stored by the save component, and the ways out (main menu,
// back to the game, restart, tutorial, help). It lives outside the panel, so hiding the panel
// never unsubscribes it.
class SettingsMenuController : public BaseController {
public:
    SettingsMenuController() = default;
    SettingsMenuController(const SettingsMenuController& other) : BaseController(other) {}
    ~SettingsMenuController() override;

    void Awake() override;
    void OnEnable() override;

    void OnMenuSettings();
    void OnMenuHelp();
    void OnMenuMain();
    void OnReturnToGame();
    void OnLoadedSettings();
    void OnMusicChanged(bool on);
    void OnSoundChanged(bool on);
    void OnConfPopsChanged(bool on);
    void OnRestartMission();
    void OnTutorial();

    engine::GameObject* settingsMenu() const { return settingsMenu_.get(); }

protected:
    void UpdateListeners(bool toAdd) override;

private:
    void SetVisibility(Model::Enum::MenuType type);
    void Show(engine::Button* button, bool show);
    static void ShowSwitch(engine::Toggle* toggle, bool on, const char* onTerm, const char* offTerm);

    engine::Ref<engine::GameObject> settingsMenu_;
    // The controller whose menu the global slot returns now.
    static const SettingsMenuController* hookOwner_;
    engine::Ref<engine::Button> returnMainMenuButton_, returnToGameButton_, helpButton_, restartMissionButton_, tutorialButton_;
    engine::Ref<engine::Toggle> musicOnOff_, soundOnOff_, confirmationPopupsOnOff_;
};

}  // namespace Controller
