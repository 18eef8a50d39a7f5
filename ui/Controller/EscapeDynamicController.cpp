#include "ui/Controller/EscapeDynamicController.h"

#include "building/Controller/SuperWeaponController.h"
#include "core/Controller/LoadingScreenController.h"
#include "core/Extension/GameExtension.h"
#include "core/Model/Event/ConstructionEvent.h"
#include "core/Model/Event/GameEvent.h"
#include "core/Model/Event/MenuEvent.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/CanvasGroup.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "ui/Extension/UIExtension.h"
#include "ui/Localization/TermTable.h"
#include "ui/View/MessagePopupView.h"

namespace Controller {

VEXMOOR_REGISTER_COMPONENT(EscapeDynamicController, "EscapeDynamicController");

using Extension::GameExtension;
using Model::Strings::SceneTransforms;
using namespace Model::Event;

void EscapeDynamicController::Update() {
    if (!engine::Input::GetKeyUp(engine::KeyCode::Escape)) return;
    if (IsLoading()) return;
    OnBack();
}

// The loading screen may come later in the scene, so it is looked up when first needed.
bool EscapeDynamicController::IsLoading() {
    if (!loadingScreen_) loadingScreen_ = engine::Ref<LoadingScreenController>(world().FindObjectOfType<LoadingScreenController>(true));
    return loadingScreen_ && loadingScreen_->isLoading();
}

void EscapeDynamicController::OnBack() {
    // This game runs in no web browser, so leaving a browser's full screen never falls to the key.
    if (auto* superweapons = Controller::SuperWeaponController::Find(); superweapons && superweapons->inTargetMode) {
        superweapons->OnDisableTargetMode(nullptr);
        return;
    }
    if (GameExtension::IsInPlacementMode()) {
        ConstructionEvent::PLACEMENT_ABORTED.Raise();
        return;
    }

    // A popup closed here is still a child of the container until the end of the frame, so the
    // steps below see it and leave the quit questions alone.
    engine::Transform* container = SceneTransforms::POPUPCONTAINER();
    const auto popups = [container] { return container ? container->childCount() : 0; };
    if (popups() >= 2)
        if (auto* newest = container->GetChild(popups() - 1)->gameObject().GetComponent<View::UI::MessagePopupView>())
            newest->NegAction();

    if (GameExtension::HasActiveMission() && popups() <= 1) OnIngameMenuQuit();

    if (GameExtension::IsSettingsMenuVisible()) {
        if (GameExtension::HasActiveMission())
            GameEvent::RETURN_TO_GAME.Raise();
        else
            MenuEvent::MENU_MAIN.Raise();
        return;
    }
    if (GameExtension::IsCreditsMenuVisible() || GameExtension::IsGameMenuVisible()) {
        MenuEvent::MENU_MAIN.Raise();
        return;
    }
    if (GameExtension::HasMainMenuMission() && popups() <= 1) MenuEvent::MENU_QUIT.Raise();
}

void EscapeDynamicController::OnIngameMenuQuit() {
    // The settings menu goes without its menu events: the question takes its place.
    if (engine::Transform* settings = SceneTransforms::SETTINGSMENU()) {
        if (auto* group = settings->gameObject().GetComponent<engine::CanvasGroup>()) group->alpha = 1.f;
        settings->gameObject().SetActive(false);
    }
    engine::Debug::Log("EscapeDynamicController::OnIngameMenuQuit ");
    GameEvent::PAUSE.Raise();
    Extension::UIExtension::MessagePopup(
        TermTable::MAIN_MENU::QUIT_TERM, TermTable::MAIN_MENU::QUIT_INGAME_TERM, {}, {},
        [] { MenuEvent::MENU_MAIN.Raise(); }, [] { GameEvent::UNPAUSE.Raise(); }, TermTable::GENERIC::YES_TERM,
        TermTable::GENERIC::NO_TERM, false);
}

}  // namespace Controller
