#include "ui/Controller/CreditsMenuController.h"

#include "core/Extension/GameExtensionHooks.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Event/MenuEvent.h"
#include "core/Model/Event/PopupEvent.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "ui/Extension/MenuExtension.h"
#include "ui/View/BaseButton.h"

namespace Controller {

VEXMOOR_REGISTER_COMPONENT(CreditsMenuController, "CreditsMenuController");

using Extension::MenuExtension;
using Extension::VexmoorExtension;
using Model::Enum::MenuType;
using Model::Strings::SceneTransforms;
using namespace Model::Event;

namespace {
constexpr const char* kOwner = "CreditsMenuController";
}

void CreditsMenuController::Awake() {
    creditsMenu = MenuExtension::Screen(SceneTransforms::CREDITSMENU(), kOwner, "Credits_Menu");
    returnMainMenuButton = MenuExtension::FindButton(creditsMenu, "Button_Main_Menu", kOwner);
    MenuExtension::MakeOpaque(creditsMenu);
    MenuExtension::SetActive(creditsMenu, false);
    MenuExtension::Wire(returnMainMenuButton, *this, [] { MenuEvent::MENU_MAIN.Raise(); });
    // The back key asks whether this screen is open.
    Extension::GameExtensionHooks::creditsMenu = [menu = creditsMenu] { return menu.get(); };
}

void CreditsMenuController::UpdateListeners(bool toAdd) {
    VexmoorExtension::UpdateListener(MenuEvent::MENU_MAIN, toAdd, this, &CreditsMenuController::OnMenuMain);
    VexmoorExtension::UpdateListener(MenuEvent::MENU_CREDITS, toAdd, this, &CreditsMenuController::OnMenuCredits);
}

// Leaving for the main menu needs no popup event: the main menu raises its own.
void CreditsMenuController::OnMenuMain() { MenuExtension::SetActive(creditsMenu, false); }
void CreditsMenuController::OnMenuCredits() { SetVisibility(MenuType::MENU_CREDITS); }

void CreditsMenuController::SetVisibility(MenuType type) {
    if (type != MenuType::MENU_CREDITS) return;
    MenuExtension::SetActive(creditsMenu, true);
    PopupEvent::POPUP_VISIBLE.Raise(true);
}

}  // namespace Controller
