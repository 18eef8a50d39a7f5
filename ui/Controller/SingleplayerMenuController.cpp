/*
 * Runs the single-player choice screen entirely through events. Awake finds the screen and its
 * buttons, hides the screen and makes the buttons raise menu events; the same class listens to
 * those events, so a click and any other sender of the event take the same path. The mission and
 * skirmish handlers raise a second event, which comes back to OnEnterGame and closes the screen.
 * After Awake the screen is shown and hidden in SetVisibility, which also tells the popup stack.
 */
#include "ui/Controller/SingleplayerMenuController.h"

#include "core/Extension/GameExtensionHooks.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Event/MenuEvent.h"
#include "core/Model/Event/MissionEvent.h"
#include "core/Model/Event/PopupEvent.h"
#include "core/Model/Event/SkirmishEvent.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "ui/Extension/MenuExtension.h"
#include "ui/View/BaseButton.h"

namespace Controller {

VEXMOOR_REGISTER_COMPONENT(SingleplayerMenuController, "SingleplayerMenuController");

using Extension::MenuExtension;
using Extension::VexmoorExtension;
using Model::Enum::MenuType;
using Model::Strings::SceneTransforms;
using namespace Model::Event;

namespace {
constexpr const char* kOwner = "SingleplayerMenuController";
}

// The lookups come first because hiding, wiring and the back-key hook all use the references they
// fill. The click handlers capture nothing and only raise an event, so what a click does is
// decided by whoever listens.
void SingleplayerMenuController::Awake() {
    singleplayerMenu = MenuExtension::Screen(SceneTransforms::SINGLEPLAYERMENU(), kOwner, "Play_Menu_Singleplayer");
    startNextMissionButton = MenuExtension::FindButton(singleplayerMenu, "Button_Campaign", kOwner);
    skirmishButton = MenuExtension::FindButton(singleplayerMenu, "Button_Skirmish", kOwner);
    returnButton = MenuExtension::FindButton(singleplayerMenu, "Button_Return_To_Game", kOwner);
    MenuExtension::MakeOpaque(singleplayerMenu);
    MenuExtension::SetActive(singleplayerMenu, false);
    MenuExtension::Wire(startNextMissionButton, *this, [] { MenuEvent::MENU_MISSION.Raise(); });
    MenuExtension::Wire(skirmishButton, *this, [] { MenuEvent::MENU_SKIRMISH.Raise(); });
    MenuExtension::Wire(returnButton, *this, [] { MenuEvent::MENU_MAIN.Raise(); });
    // The back key asks whether this screen is open.
    Extension::GameExtensionHooks::singleplayerMenu = [menu = singleplayerMenu] { return menu.get(); };
}

void SingleplayerMenuController::UpdateListeners(bool toAdd) {
    VexmoorExtension::UpdateListener(MenuEvent::MENU_MISSION, toAdd, this, &SingleplayerMenuController::OnMenuMission);
    VexmoorExtension::UpdateListener(MenuEvent::MENU_SKIRMISH, toAdd, this, &SingleplayerMenuController::OnMenuSkirmish);
    VexmoorExtension::UpdateListener(MenuEvent::MENU_MAIN, toAdd, this, &SingleplayerMenuController::OnReturnToMain);
    VexmoorExtension::UpdateListener(MenuEvent::MENU_SINGLEPLAYER, toAdd, this,
                                     &SingleplayerMenuController::OnMenuSingleplayer);
    // Mission and skirmish selection share one handler: for this screen both mean that a game is
    // being entered and it has to close.
    VexmoorExtension::UpdateListener(MissionEvent::MISSION_SELECTED, toAdd, this, &SingleplayerMenuController::OnEnterGame);
    VexmoorExtension::UpdateListener(SkirmishEvent::SKIRMISH_SELECTED, toAdd, this, &SingleplayerMenuController::OnEnterGame);
}

// The mission controller starts the campaign's current mission.
void SingleplayerMenuController::OnMenuMission() { MissionEvent::MISSION_SELECTED.Raise(); }
void SingleplayerMenuController::OnMenuSkirmish() { SkirmishEvent::SKIRMISH_SELECTED.Raise(); }
void SingleplayerMenuController::OnReturnToMain() { SetVisibility(MenuType::MENU_MAIN); }
void SingleplayerMenuController::OnMenuSingleplayer() { SetVisibility(MenuType::MENU_SINGLEPLAYER); }
void SingleplayerMenuController::OnEnterGame() { SetVisibility(MenuType::UI_MAIN); }

// Showing activates the screen before POPUP_VISIBLE is raised with true, which turns the input
// blocker on. Hiding raises POPUP_INVISIBLE, which turns the blocker off and lets the newest
// remaining popup show again at the end of the frame.
void SingleplayerMenuController::SetVisibility(MenuType type) {
    switch (type) {
        case MenuType::MENU_MAIN:
        case MenuType::UI_MAIN:
            PopupEvent::POPUP_INVISIBLE.Raise();
            MenuExtension::SetActive(singleplayerMenu, false);
            break;
        case MenuType::MENU_SINGLEPLAYER:
            MenuExtension::SetActive(singleplayerMenu, true);
            PopupEvent::POPUP_VISIBLE.Raise(true);
            break;
        // Other menu types leave the screen and the blocker as they are.
        default:
            break;
    }
}

}  // namespace Controller
