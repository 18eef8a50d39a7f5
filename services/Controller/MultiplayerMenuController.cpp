/*
 * Finds the multiplayer screen and its three buttons, hides it, and holds the handlers that would
 * show or hide it on menu events. The buttons raise events instead of calling the handlers, which
 * react only once UpdateListeners(true) has run. From there a mission or skirmish choice passes
 * through a second event into OnEnterGame, and SetVisibility does the switching together with the
 * matching popup event.
 */
#include "services/Controller/MultiplayerMenuController.h"

#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Event/MenuEvent.h"
#include "core/Model/Event/MissionEvent.h"
#include "core/Model/Event/PopupEvent.h"
#include "core/Model/Event/SkirmishEvent.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "ui/Extension/MenuExtension.h"
#include "ui/View/BaseButton.h"

namespace Controller {

VEXMOOR_REGISTER_COMPONENT(MultiplayerMenuController, "MultiplayerMenuController");

using Extension::MenuExtension;
using Extension::VexmoorExtension;
using Model::Enum::MenuType;
using Model::Strings::SceneTransforms;
using namespace Model::Event;

namespace {
constexpr const char* kOwner = "MultiplayerMenuController";
}

void MultiplayerMenuController::Awake() {
    // The screen has to be found first, since the button lookups below search from it.
    multiplayerMenu = MenuExtension::Screen(SceneTransforms::MULTIPLAYERMENU(), kOwner, "Play_Menu_Multiplayer");
    startNextMissionButton = MenuExtension::FindButton(multiplayerMenu, "Button_Campaign", kOwner);
    skirmishButton = MenuExtension::FindButton(multiplayerMenu, "Button_Skirmish", kOwner);
    returnButton = MenuExtension::FindButton(multiplayerMenu, "Button_Return_To_Game", kOwner);
    MenuExtension::MakeOpaque(multiplayerMenu);
    MenuExtension::SetActive(multiplayerMenu, false);
    // Going through an event lets other listeners react to the button even while this controller
    // is not subscribed itself.
    MenuExtension::Wire(startNextMissionButton, *this, [] { MenuEvent::MENU_MISSION_MULTIPLAYER.Raise(); });
    MenuExtension::Wire(skirmishButton, *this, [] { MenuEvent::MENU_SKIRMISH_MULTIPLAYER.Raise(); });
    MenuExtension::Wire(returnButton, *this, [] { MenuEvent::MENU_MAIN.Raise(); });
}

// Kept ready for a multiplayer mode; the base never calls it.
void MultiplayerMenuController::UpdateListeners(bool toAdd) {
    VexmoorExtension::UpdateListener(MenuEvent::MENU_MISSION_MULTIPLAYER, toAdd, this, &MultiplayerMenuController::OnMenuMission);
    VexmoorExtension::UpdateListener(MenuEvent::MENU_SKIRMISH_MULTIPLAYER, toAdd, this, &MultiplayerMenuController::OnMenuSkirmish);
    VexmoorExtension::UpdateListener(MenuEvent::MENU_MAIN, toAdd, this, &MultiplayerMenuController::OnReturnToMain);
    VexmoorExtension::UpdateListener(MenuEvent::MENU_MULTIPLAYER, toAdd, this, &MultiplayerMenuController::OnMenuMultiplayer);
    // Both selections share one handler, because entering either mode means the same for this
    // screen: it hides.
    VexmoorExtension::UpdateListener(MissionEvent::MISSION_MULTIPLAYER_SELECTED, toAdd, this,
                                     &MultiplayerMenuController::OnEnterGame);
    VexmoorExtension::UpdateListener(SkirmishEvent::SKIRMISH_MULTIPLAYER_SELECTED, toAdd, this,
                                     &MultiplayerMenuController::OnEnterGame);
}

// Only writes a log line, so OnMenuMultiplayer goes on to show the screen without waiting for
// anything.
void MultiplayerMenuController::Connect() { engine::Debug::Log("MultiplayerMenuController::Connect "); }

// While subscribed, this class receives its own event again in OnEnterGame, which is how the menu
// closes after a choice.
void MultiplayerMenuController::OnMenuMission() { MissionEvent::MISSION_MULTIPLAYER_SELECTED.Raise(); }
void MultiplayerMenuController::OnMenuSkirmish() { SkirmishEvent::SKIRMISH_MULTIPLAYER_SELECTED.Raise(); }
void MultiplayerMenuController::OnReturnToMain() { SetVisibility(MenuType::MENU_MAIN); }
void MultiplayerMenuController::OnMenuMultiplayer() {
    Connect();
    SetVisibility(MenuType::MENU_MULTIPLAYER);
}
void MultiplayerMenuController::OnEnterGame() { SetVisibility(MenuType::UI_MAIN); }

// Leaving for the main menu and entering the game both hide the screen; a type not listed leaves
// it as it is.
void MultiplayerMenuController::SetVisibility(MenuType type) {
    switch (type) {
        case MenuType::MENU_MAIN:
        case MenuType::UI_MAIN:
            // Hiding raises its event before deactivating, and showing raises after activating, so
            // the screen is active at both raises.
            PopupEvent::POPUP_INVISIBLE.Raise();
            MenuExtension::SetActive(multiplayerMenu, false);
            break;
        case MenuType::MENU_MULTIPLAYER:
            MenuExtension::SetActive(multiplayerMenu, true);
            PopupEvent::POPUP_VISIBLE.Raise(true);
            break;
        default:
            break;
    }
}

}  // namespace Controller
