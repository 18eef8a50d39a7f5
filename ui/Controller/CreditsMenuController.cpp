/*
 * Runs the credits screen: finds its buttons, wires them to web links or the way back, and shows
 * or hides the screen on menu events. Awake does the lookup and wiring once and leaves the screen
 * hidden. After that MENU_CREDITS opens it and MENU_MAIN closes it, and the return button raises
 * MENU_MAIN itself, so the button and any other source of that event take the same path.
 */
#include "ui/Controller/CreditsMenuController.h"

#include "core/Extension/GameExtensionHooks.h"
#include "core/Extension/PlatformExtension.h"
#include "core/Extension/StoreExtension.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Event/MenuEvent.h"
#include "core/Model/Event/PopupEvent.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "ui/Extension/MenuExtension.h"
#include "ui/View/BaseButton.h"

namespace Controller {

VEXMOOR_REGISTER_COMPONENT(CreditsMenuController, "CreditsMenuController");

using Extension::MenuExtension;
using Extension::StoreExtension;
using Extension::VexmoorExtension;
using Model::Enum::MenuType;
using Model::Strings::SceneTransforms;
using namespace Model::Event;

namespace {
constexpr const char* kOwner = "CreditsMenuController";
}

void CreditsMenuController::Awake() {
    // The screen has to be found first, because the button lookups below search in it.
    creditsMenu = MenuExtension::Screen(SceneTransforms::CREDITSMENU(), kOwner, "Credits_Menu");
    homepageButton = MenuExtension::FindButton(creditsMenu, "Button_Homepage", kOwner);
    rateButton = MenuExtension::FindButton(creditsMenu, "Button_Rate", kOwner);
    moreGamesButton = MenuExtension::FindButton(creditsMenu, "Button_More_Games", kOwner);
    returnMainMenuButton = MenuExtension::FindButton(creditsMenu, "Button_Main_Menu", kOwner);
    steamButton = MenuExtension::FindButton(creditsMenu, "Button_Steam", kOwner);
    MenuExtension::MakeOpaque(creditsMenu);
    MenuExtension::SetActive(creditsMenu, false);
    // The platform layer opens web addresses only, and never from a headless run.
    MenuExtension::Wire(rateButton, *this, [] { engine::Platform::OpenURL(StoreExtension::GetRateLink()); });
    // Each link is fetched inside the handler, so it is read at the click and not when the screen
    // is set up.
    MenuExtension::Wire(steamButton, *this, [] { engine::Platform::OpenURL(StoreExtension::GetSteamLink()); });
    MenuExtension::Wire(moreGamesButton, *this, [] { engine::Platform::OpenURL(StoreExtension::GetPublisherLink()); });
    MenuExtension::Wire(homepageButton, *this, [] { engine::Platform::OpenURL(StoreExtension::GetHomepageLink()); });
    MenuExtension::Wire(returnMainMenuButton, *this, [] { MenuEvent::MENU_MAIN.Raise(); });
    // A desktop player is already in the desktop store's game.
    if (steamButton && !Extension::PlatformExtension::MobileMode()) steamButton->gameObject().SetActive(false);
    // The back key asks whether this screen is open.
    Extension::GameExtensionHooks::creditsMenu = [menu = creditsMenu] { return menu.get(); };
}

// The same list serves adding and removing, so a listener entered here is also taken off again
// when `toAdd` is false.
void CreditsMenuController::UpdateListeners(bool toAdd) {
    VexmoorExtension::UpdateListener(MenuEvent::MENU_MAIN, toAdd, this, &CreditsMenuController::OnMenuMain);
    VexmoorExtension::UpdateListener(MenuEvent::MENU_CREDITS, toAdd, this, &CreditsMenuController::OnMenuCredits);
}

// Leaving for the main menu needs no popup event: the main menu raises its own.
void CreditsMenuController::OnMenuMain() { MenuExtension::SetActive(creditsMenu, false); }
void CreditsMenuController::OnMenuCredits() { SetVisibility(MenuType::MENU_CREDITS); }

// Only the credits type passes; for another type the call does nothing and raises no popup event.
// The screen is activated before POPUP_VISIBLE goes out, so its listeners already find it open.
void CreditsMenuController::SetVisibility(MenuType type) {
    if (type != MenuType::MENU_CREDITS) return;
    MenuExtension::SetActive(creditsMenu, true);
    PopupEvent::POPUP_VISIBLE.Raise(true);
}

}  // namespace Controller
