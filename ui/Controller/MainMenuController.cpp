/*
 * Turns button clicks into menu events and answers such events by switching two roots, the main
 * menu and the main UI. A click does not call its handler directly: the settings button raises
 * MENU_SETTINGS, and OnMenuSettings then hides the menu, so the same event raised elsewhere has
 * the same effect. MENU_MAIN and GAME_NEW swap the two roots through SetVisibility, while the
 * other events only hide the menu.
 */
#include "ui/Controller/MainMenuController.h"

#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Data/NewGameData.h"
#include "core/Model/Event/GameEvent.h"
#include "core/Model/Event/MenuEvent.h"
#include "core/Model/Event/PopupEvent.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "ui/Extension/MenuExtension.h"
#include "ui/Extension/UIExtension.h"
#include "ui/Localization/TermTable.h"
#include "ui/View/BaseButton.h"

namespace Controller {

VEXMOOR_REGISTER_COMPONENT(MainMenuController, "MainMenuController");

using Extension::MenuExtension;
using Extension::VexmoorExtension;
using Model::Enum::MenuType;
using Model::Strings::SceneTransforms;
using namespace Model::Event;

namespace {
constexpr const char* kOwner = "MainMenuController";
}

void MainMenuController::Awake() {
    mainMenu = MenuExtension::Screen(SceneTransforms::MAINMENU(), kOwner, "Main_Menu");
    mainUI = MenuExtension::Screen(SceneTransforms::MAINUI(), kOwner, "MainUI");
    // The buttons are searched for under mainMenu, so the screen lookup has to come before them.
    multiplayerButton = MenuExtension::FindButton(mainMenu, "Button_Multiplayer", kOwner);
    singleplayerButton = MenuExtension::FindButton(mainMenu, "Button_Singleplayer", kOwner);
    settingsButton = MenuExtension::FindButton(mainMenu, "Button_Settings", kOwner);
    creditsButton = MenuExtension::FindButton(mainMenu, "Button_Credits", kOwner);
    quitButton = MenuExtension::FindButton(mainMenu, "Button_Quit", kOwner);

    // The main menu stays active: the start-up decides whether it or the game comes first.
    MenuExtension::MakeOpaque(mainMenu);
    // These handlers capture nothing, as they touch no member; the controller reacts only once the
    // event comes back through its listeners.
    MenuExtension::Wire(singleplayerButton, *this, [] { MenuEvent::MENU_SINGLEPLAYER.Raise(); });
    MenuExtension::Wire(multiplayerButton, *this, [] { MenuEvent::MENU_MULTIPLAYER.Raise(); });
    MenuExtension::Wire(settingsButton, *this, [] { MenuEvent::MENU_SETTINGS.Raise(); });
    MenuExtension::Wire(quitButton, *this, [] { MenuEvent::MENU_QUIT.Raise(); });
    MenuExtension::Wire(creditsButton, *this, [] { MenuEvent::MENU_CREDITS.Raise(); });
    // This build has no transport for multiplayer, so its menu is not offered.
    if (View::UI::BaseButton* button = multiplayerButton.get()) button->gameObject().SetActive(false);
}

void MainMenuController::UpdateListeners(bool toAdd) {
    VexmoorExtension::UpdateListener(MenuEvent::MENU_MAIN, toAdd, this, &MainMenuController::OnMenuMain);
    VexmoorExtension::UpdateListener(MenuEvent::MENU_SETTINGS, toAdd, this, &MainMenuController::OnMenuSettings);
    VexmoorExtension::UpdateListener(MenuEvent::MENU_QUIT, toAdd, this, &MainMenuController::OnMenuQuit);
    VexmoorExtension::UpdateListener(MenuEvent::MENU_CREDITS, toAdd, this, &MainMenuController::OnMenuCredits);
    // This covers a new game from any source, including the world change on the debug panel.
    VexmoorExtension::UpdateListener(GameEvent::GAME_NEW, toAdd, this, &MainMenuController::OnNewGame);
    VexmoorExtension::UpdateListener(MenuEvent::MENU_SINGLEPLAYER, toAdd, this, &MainMenuController::OnMenuSingleplayer);
    VexmoorExtension::UpdateListener(MenuEvent::MENU_MULTIPLAYER, toAdd, this, &MainMenuController::OnMenuMultiplayer);
}

// The resume is raised whether or not something was paused. It is needed after the quit question,
// which pauses the game and comes back here on "No".
void MainMenuController::OnMenuMain() {
    GameEvent::UNPAUSE.Raise();
    SetVisibility(MenuType::MENU_MAIN);
}

// This handler and the next three leave mainUI as it is and raise no popup events, unlike the full
// swap in SetVisibility.
void MainMenuController::OnMenuSettings() { Hide(); }
void MainMenuController::OnMenuCredits() { Hide(); }
void MainMenuController::OnMenuSingleplayer() { Hide(); }
void MainMenuController::OnMenuMultiplayer() { Hide(); }
// The data is ignored: that a game starts is enough to swap the menu for the main UI.
void MainMenuController::OnNewGame(std::shared_ptr<Model::Data::NewGameData>) { SetVisibility(MenuType::UI_MAIN); }

// OnMenuMain undoes both steps taken before the question: its UNPAUSE answers the PAUSE, and
// SetVisibility brings back the menu that Hide switched off.
void MainMenuController::OnMenuQuit() {
    Hide();
    GameEvent::PAUSE.Raise();
    engine::Debug::Log("MainMenuController:OnMenuQuit ");
    // "No" is the whole return to the main menu as it stands now: every handler of that
    // moment, which also resumes the game.
    Extension::UIExtension::MessagePopup(TermTable::MAIN_MENU::QUIT_TERM, TermTable::MAIN_MENU::QUIT_MESSAGE_TERM, {},
                                         {}, [] { engine::Platform::Quit(); }, MenuEvent::MENU_MAIN.AsAction(),
                                         TermTable::GENERIC::YES_TERM, TermTable::GENERIC::NO_TERM, false);
}

// The two handled cases mirror each other, each leaving one root on and the other off. Each also
// raises its popup event before its own root is switched on, so listeners run ahead of that
// change.
void MainMenuController::SetVisibility(MenuType type) {
    switch (type) {
        case MenuType::MENU_MAIN:
            PopupEvent::POPUP_VISIBLE.Raise(true);
            MenuExtension::SetActive(mainMenu, true);
            MenuExtension::SetActive(mainUI, false);
            break;
        case MenuType::UI_MAIN:
            // The menu goes off before the main UI comes on, so this branch does not have both
            // active at once.
            Hide();
            PopupEvent::POPUP_INVISIBLE.Raise();
            MenuExtension::SetActive(mainUI, true);
            break;
        // Other menu types change nothing here.
        default:
            break;
    }
}

// The single place where the main menu is switched off, shared by the event handlers and the
// UI_MAIN case.
void MainMenuController::Hide() { MenuExtension::SetActive(mainMenu, false); }

}  // namespace Controller
