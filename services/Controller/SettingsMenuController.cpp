/*
 * Drives the settings panel through events. Awake finds the elements by name, hides the panel and
 * wires its controls; OnEnable then asks for the stored settings, and OnLoadedSettings brings the
 * music and sound switches in line with them. A switch handler writes GameConfigModel, redraws its
 * switch and raises SAVE_SETTINGS. The menu events end in SetVisibility, which shows or hides the
 * panel and tells the popup listeners. A global slot lets other code reach the panel, and
 * hookOwner_ records which controller filled it.
 */
#include "services/Controller/SettingsMenuController.h"

#include "core/Extension/GameExtension.h"
#include "core/Extension/GameExtensionHooks.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/GameConfigModel.h"
#include "core/Model/Basic/GraphicsConfigModel.h"
#include "core/Model/Event/GameEvent.h"
#include "core/Model/Event/MenuEvent.h"
#include "core/Model/Event/MissionEvent.h"
#include "core/Model/Event/PopupEvent.h"
#include "core/Model/Event/SavegameEvent.h"
#include "core/Model/Event/SettingsEvent.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/Graphic.h"
#include "engine/Localize.h"
#include "engine/Toggle.h"
#include "engine/Transform.h"

namespace Controller {

VEXMOOR_REGISTER_COMPONENT(SettingsMenuController, "SettingsMenuController");

using Extension::GameExtension;
using Extension::GameExtensionHooks;
using Extension::VexmoorExtension;
using Model::Basic::GameConfigModel;
using Model::Basic::GraphicsConfigModel;
using Model::Enum::MenuType;
using namespace Model::Event;

namespace {
// A missing element is logged and gives an empty Ref instead of stopping the setup, so each use of
// a button or toggle has to test it first.
template <class T>
engine::Ref<T> Element(engine::Transform* root, const char* name) {
    engine::Transform* t = root ? VexmoorExtension::FindDeepChild(root, name) : nullptr;
    if (!t) {
        engine::Debug::LogError(std::string("SettingsMenuController: no element \"") + name + "\" in the settings menu");
        return {};
    }
    return engine::Ref<T>(t->gameObject().GetComponent<T>());
}
}  // namespace

// Used for comparison only and never dereferenced.
const SettingsMenuController* SettingsMenuController::hookOwner_ = nullptr;

SettingsMenuController::~SettingsMenuController() {
    // The back key and the rule library ask through this slot whether the menu is visible.
    // Only while the slot is still this menu's own: a later menu may have taken it over.
    if (hookOwner_ == this) {
        GameExtensionHooks::settingsMenu = {};
        hookOwner_ = nullptr;
    }
}

// Without a settings menu this returns before any control is wired and before the global slot is
// taken. The menu handlers can still run then: SetVisibility returns early on the empty panel
// reference.
void SettingsMenuController::Awake() {
    BaseController::Awake();
    engine::Transform* root = Model::Strings::SceneTransforms::SETTINGSMENU();
    if (!root) {
        engine::Debug::LogError("SettingsMenuController: no settings menu in the scene");
        return;
    }
    settingsMenu_ = engine::Ref<engine::GameObject>(&root->gameObject());
    returnMainMenuButton_ = Element<engine::Button>(root, "Button_Main_Menu");
    returnToGameButton_ = Element<engine::Button>(root, "Button_Return_To_Game");
    helpButton_ = Element<engine::Button>(root, "Button_Help");
    restartMissionButton_ = Element<engine::Button>(root, "Button_Restart_Mission");
    tutorialButton_ = Element<engine::Button>(root, "Button_Tutorial");
    musicOnOff_ = Element<engine::Toggle>(root, "Toggle_Music");
    soundOnOff_ = Element<engine::Toggle>(root, "Toggle_Sound");
    confirmationPopupsOnOff_ = Element<engine::Toggle>(root, "Toggle_Confirmation_Popups");

    // The panel is shown and hidden through its active state alone, so its group has to be opaque
    // or an activated panel would stay unseen.
    if (auto* group = root->gameObject().GetComponent<engine::CanvasGroup>()) group->alpha = 1.f;
    root->gameObject().SetActive(false);
    Show(returnMainMenuButton_.get(), true);

    // These buttons raise the global event instead of calling a handler. This controller listens
    // to the same events, so a press and a raise from elsewhere take the same path.
    if (returnMainMenuButton_) returnMainMenuButton_->onClick.AddListener([] { MenuEvent::MENU_MAIN.Raise(); });
    if (returnToGameButton_) returnToGameButton_->onClick.AddListener([] { GameEvent::RETURN_TO_GAME.Raise(); });
    if (helpButton_) helpButton_->onClick.AddListener([] { MenuEvent::MENU_HELP.Raise(); });
    if (restartMissionButton_) restartMissionButton_->onClick.AddListener([this] { OnRestartMission(); });
    if (tutorialButton_) tutorialButton_->onClick.AddListener([this] { OnTutorial(); });
    if (musicOnOff_) musicOnOff_->onValueChanged.AddListener([this](bool on) { OnMusicChanged(on); });
    if (soundOnOff_) soundOnOff_->onValueChanged.AddListener([this](bool on) { OnSoundChanged(on); });
    if (confirmationPopupsOnOff_) confirmationPopupsOnOff_->onValueChanged.AddListener([this](bool on) { OnConfPopsChanged(on); });

    // The switch shows the setting it stands for from the start; the scene's own state may differ.
    if (engine::Toggle* toggle = confirmationPopupsOnOff_.get()) {
        // A stored 1 gives on and 0 gives off. The state is set without notifying, since
        // OnConfPopsChanged would raise SAVE_SETTINGS during setup; the colour and label therefore
        // have to be drawn here.
        const bool on = GameConfigModel::CONFIRMATIONPOPUPS > 0;
        toggle->SetIsOnWithoutNotify(on);
        ShowSwitch(toggle, on, "menu_settings/popups_on", "menu_settings/popups_off");
    }

    // The slot captures a copy of the panel reference and not this controller, so answering it
    // never reads a member. The owner is set along with it, which lets the destructor tell whether
    // the slot is still its own.
    engine::Ref<engine::GameObject> menu = settingsMenu_;
    GameExtensionHooks::settingsMenu = [menu] { return menu.get(); };
    hookOwner_ = this;
}

// Subscribed first, then the stored switches are asked for.
void SettingsMenuController::OnEnable() {
    BaseController::OnEnable();
    SavegameEvent::LOAD_SETTINGS.Raise();
}

void SettingsMenuController::UpdateListeners(bool toAdd) {
    VexmoorExtension::UpdateListener(MenuEvent::MENU_SETTINGS, toAdd, this, &SettingsMenuController::OnMenuSettings);
    VexmoorExtension::UpdateListener(MenuEvent::MENU_HELP, toAdd, this, &SettingsMenuController::OnMenuHelp);
    VexmoorExtension::UpdateListener(MenuEvent::MENU_MAIN, toAdd, this, &SettingsMenuController::OnMenuMain);
    VexmoorExtension::UpdateListener(GameEvent::RETURN_TO_GAME, toAdd, this, &SettingsMenuController::OnReturnToGame);
    VexmoorExtension::UpdateListener(SavegameEvent::LOADED_SETTINGS, toAdd, this, &SettingsMenuController::OnLoadedSettings);
}

// The pause raised here is lifted by OnMenuMain, OnReturnToGame or OnRestartMission.
void SettingsMenuController::OnMenuSettings() {
    GameEvent::PAUSE.Raise();
    SetVisibility(MenuType::MENU_SETTINGS);
}
// No UNPAUSE is raised, so a game paused by the settings menu stays paused while help is open.
void SettingsMenuController::OnMenuHelp() { SetVisibility(MenuType::MENU_HELP); }
void SettingsMenuController::OnMenuMain() {
    GameEvent::UNPAUSE.Raise();
    SetVisibility(MenuType::MENU_MAIN);
}
void SettingsMenuController::OnReturnToGame() {
    GameEvent::UNPAUSE.Raise();
    SetVisibility(MenuType::UI_MAIN);
}

// Both switch handlers run exactly once per load: through the toggle when its state changes,
// directly when it does not.
void SettingsMenuController::OnLoadedSettings() {
    // The stored and shown states are all read before the first handler runs, because
    // OnMusicChanged raises events of its own before the sound switch gets its turn.
    const bool music = GameConfigModel::MUSICON > 0;
    const bool sound = GameConfigModel::SOUNDON > 0;
    const bool musicWas = musicOnOff_ && musicOnOff_->isOn();
    const bool soundWas = soundOnOff_ && soundOnOff_->isOn();
    // With music stored as 1 and the toggle off, setIsOn changes it and the listener from Awake
    // calls OnMusicChanged(true). With the toggle already on nothing would be notified, so the
    // handler is called directly, as it is when the toggle is missing.
    if (musicOnOff_ && musicWas != music) musicOnOff_->setIsOn(music);
    else OnMusicChanged(music);
    if (soundOnOff_ && soundWas != sound) soundOnOff_->setIsOn(sound);
    else OnSoundChanged(sound);
}

void SettingsMenuController::ShowSwitch(engine::Toggle* toggle, bool on, const char* onTerm, const char* offTerm) {
    if (!toggle) return;
    if (auto* image = toggle->GetComponent<engine::Graphic>())
        image->color = on ? GraphicsConfigModel::POSITIVE_PASSIVE_COLOR : GraphicsConfigModel::NEGATIVE_PASSIVE_COLOR;
    engine::Transform& t = toggle->transform();
    // The label is expected on the first child, so the order of the toggle's children in the scene
    // matters. A missing graphic or label is skipped.
    if (t.childCount() > 0)
        if (auto* label = t.GetChild(0)->gameObject().GetComponent<engine::Localize>()) label->SetTerm(on ? onTerm : offTerm);
}

// The model is written before SAVE_SETTINGS is raised, so a listener that stores the settings
// finds the new value. Loading runs this handler too and so raises SAVE_SETTINGS as well.
void SettingsMenuController::OnMusicChanged(bool on) {
    GameConfigModel::MUSICON = on ? 1 : 0;
    ShowSwitch(musicOnOff_.get(), on, "menu_settings/music_on", "menu_settings/music_off");
    SavegameEvent::SAVE_SETTINGS.Raise();
    SettingsEvent::MUSIC_CHANGED.Raise(on);
}

// Unlike music, no separate change event follows; the new state is found in SOUNDON.
void SettingsMenuController::OnSoundChanged(bool on) {
    GameConfigModel::SOUNDON = on ? 1 : 0;
    ShowSwitch(soundOnOff_.get(), on, "menu_settings/sfx_on", "menu_settings/sfx_off");
    SavegameEvent::SAVE_SETTINGS.Raise();
}

void SettingsMenuController::OnConfPopsChanged(bool on) {
    GameConfigModel::CONFIRMATIONPOPUPS = on ? 1 : 0;
    ShowSwitch(confirmationPopupsOnOff_.get(), on, "menu_settings/popups_on", "menu_settings/popups_off");
    SavegameEvent::SAVE_SETTINGS.Raise();
}

void SettingsMenuController::Show(engine::Button* button, bool show) {
    if (button) button->gameObject().SetActive(show);
}

// The type names the screen that takes over: MENU_SETTINGS shows the panel, the other handled
// types hide it, and the rest leave it alone. MENU_HELP raises no popup event, so the last
// announced popup state stands.
void SettingsMenuController::SetVisibility(MenuType type) {
    engine::GameObject* panel = settingsMenu_.get();
    if (!panel) return;
    switch (type) {
        case MenuType::MENU_SETTINGS: {
            panel->SetActive(true);
            PopupEvent::POPUP_VISIBLE.Raise(true);
            // Neither is offered over the main menu or after a mission has ended.
            const bool inMission = GameExtension::HasActiveMission();
            Show(returnToGameButton_.get(), inMission);
            Show(restartMissionButton_.get(), inMission);
            break;
        }
        case MenuType::MENU_MAIN:
            PopupEvent::POPUP_INVISIBLE.Raise();
            panel->SetActive(false);
            break;
        // The panel is hidden before the event here but after it for MENU_MAIN, so a listener that
        // checks the panel finds it already inactive in this case only.
        case MenuType::UI_MAIN:
            panel->SetActive(false);
            PopupEvent::POPUP_INVISIBLE.Raise();
            break;
        case MenuType::MENU_HELP: panel->SetActive(false); break;
        default: break;
    }
}

// The same campaign mission again with a new model; the levels stay.
void SettingsMenuController::OnRestartMission() {
    // Opening the menu paused the game, so the pause is lifted before the mission events go out.
    // RETURN_TO_GAME is not raised, which is why the panel is hidden directly at the end.
    GameEvent::UNPAUSE.Raise();
    MissionEvent::MISSION_RESTARTED.Raise();
    MissionEvent::MISSION_SELECTED.Raise();
    SetVisibility(MenuType::UI_MAIN);
}

// The tour is offered when the current mission is the first of the first campaign.
void SettingsMenuController::OnTutorial() {
    // Set before the event, so that listeners of MISSION_SELECTED already find the flag.
    GameConfigModel::FIRSTSTART = true;
    MissionEvent::MISSION_SELECTED.Raise();
}

}  // namespace Controller
