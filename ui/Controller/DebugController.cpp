/*
 * Finds the debug panel and its buttons, wires each button to a handler, and keeps the panel
 * hidden until MENU_DEBUG asks for it. Most handlers raise events and leave the work to the
 * listeners; the mission handler writes to GamePlayModel directly. The panel is shown and hidden
 * through its CanvasGroup in SetShown, so its object stays active while hidden. Awake acts on the
 * three switches, so they have to be set before it runs. With the panel removed, popup is null and
 * the calls that show or hide it do nothing.
 */
#include "ui/Controller/DebugController.h"

#include <memory>
#include <string>

#include "core/Extension/GameExtension.h"
#include "core/Extension/PlatformExtension.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Data/MiniMessageData.h"
#include "core/Model/Data/NewGameData.h"
#include "core/Model/Enum/WorldType.h"
#include "core/Model/Event/ConstructionEvent.h"
#include "core/Model/Event/GameEvent.h"
#include "core/Model/Event/MenuEvent.h"
#include "core/Model/Event/MiniMessageEvent.h"
#include "core/Model/Event/ResourceEvent.h"
#include "core/Model/Event/UpgradeEvent.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/CanvasGroup.h"
#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "ui/Extension/MenuExtension.h"
#include "ui/View/BaseButton.h"

VEXMOOR_REGISTER_COMPONENT(Controller::DebugController, "DebugController");

namespace Controller {

using Extension::MenuExtension;
using Extension::VexmoorExtension;
using Model::Basic::GamePlayModel;
using Model::Strings::SceneTransforms;
using namespace Model::Event;

// These are references, not copies: what Awake sets here is at once what readers of the
// PlatformExtension flags see.
bool& DebugController::testMobile = Extension::PlatformExtension::testMobile;
bool& DebugController::noPerformanceBlastRadius = Extension::PlatformExtension::noPerformanceBlastRadius;

namespace {
constexpr const char* kOwner = "DebugController";
// Raised once for each of the three resources per click, so two clicks ask for 200000 of each.
constexpr int kFullResources = 100000;
// Desert, jungle coast, mountain and volcano; the snow world is left out.
constexpr int kWorldTypes = 4;
}  // namespace

void DebugController::ReadFields(const engine::FieldReader& fields) {
    fields.Read("show", show);
    fields.Read("testMobileControl", testMobileControl);
    fields.Read("noPerfBlastRadius", noPerfBlastRadius);
}

void DebugController::Awake() {
    // The panel has to be found first, since each button is looked up beneath it.
    popup = MenuExtension::Screen(SceneTransforms::DEBUGMENU(), kOwner, "Debug_Menu");
    engine::GameObject* panel = popup.get();
    closeButton = MenuExtension::FindButton(panel, "Button_Close", kOwner);
    fullResourcesButton = MenuExtension::FindButton(panel, "Button_Full_Resources", kOwner);
    setMissionButton = MenuExtension::FindButton(panel, "Button_Missionlevel", kOwner);
    changeWorldButton = MenuExtension::FindButton(panel, "Button_Change_World", kOwner);
    increaseConUpLevelButton = MenuExtension::FindButton(panel, "Button_Add_Constructionlevel", kOwner);
    MenuExtension::Wire(closeButton.get(), *this, [this] { OnClose(); });
    MenuExtension::Wire(fullResourcesButton.get(), *this, [this] { OnFullResources(); });
    MenuExtension::Wire(setMissionButton.get(), *this, [this] { OnSetMission(); });
    MenuExtension::Wire(changeWorldButton.get(), *this, [this] { OnChangeWorld(); });
    MenuExtension::Wire(increaseConUpLevelButton.get(), *this, [this] { OnIncreaseLevels(); });

    // The switches only ever turn the flags on, whatever the panel does afterwards.
    if (testMobileControl) testMobile = true;
    if (noPerfBlastRadius) noPerformanceBlastRadius = true;

    // This comes after the flags, so a disabled panel still publishes its switches. Clearing popup
    // sends later SetShown and IsShown calls down their no-panel path.
    if (!show) {
        if (panel) engine::Destroy(panel);
        popup = nullptr;
        return;
    }
    // An enabled panel starts hidden; this first call also adds the CanvasGroup if the panel came
    // without one.
    SetShown(false);
}

// Copied every frame so that the read-out follows changes made to the model while the game runs.
void DebugController::Update() { maxMines = GamePlayModel::MAXMINES; }

void DebugController::UpdateListeners(bool toAdd) {
    VexmoorExtension::UpdateListener(MenuEvent::MENU_DEBUG, toAdd, this, &DebugController::OnShow);
}

bool DebugController::OpensOn(engine::RuntimePlatform platform) {
    return platform == engine::RuntimePlatform::Android || platform == engine::RuntimePlatform::IPhone;
}

// On a platform where the panel may not open, the request becomes SetShown(false), so it would
// also close a panel that is already up.
void DebugController::OnShow() {
    if (!show) return;
    SetShown(OpensOn(engine::Platform::platform()));
}

void DebugController::OnClose() { SetShown(false); }

void DebugController::OnFullResources() {
    ResourceEvent::CASH_GAINED.Raise(kFullResources);
    ResourceEvent::EXOGAS_GAINED.Raise(kFullResources);
    ResourceEvent::MATERIALS_GAINED.Raise(kFullResources);
}

// Past the campaign's last mission is the mission start's business.
void DebugController::OnSetMission() { GamePlayModel::MISSIONLEVEL += 1; }

// Range leaves out its upper bound, so the world type drawn is 0 to 3 and 4 is never cast to a
// WorldType.
void DebugController::OnChangeWorld() {
    auto data = std::make_shared<Model::Data::NewGameData>();
    // The draw order is part of the behaviour: world type first, then the seed.
    data->worldType = static_cast<Model::Enum::WorldType>(engine::Random::Range(0, kWorldTypes));
    data->seed = Extension::GameExtension::GetRandomWorldSeed();
    // Raised last, once both fields are filled, because the listeners receive this same object.
    GameEvent::GAME_NEW.Raise(data);
}

// The new levels are only requested here; writing them is left to the listeners. At construction
// level 3 the event carries 4, and the message reads the model again, so it would still say 3 if
// no listener took the change.
void DebugController::OnIncreaseLevels() {
    ConstructionEvent::CONST_LVL_UPDATED.Raise(GamePlayModel::CONSTRUCTIONLEVEL() + 1, true);
    UpgradeEvent::UPGRADE_LVL_UPDATED.Raise(GamePlayModel::UPGRADELEVEL + 1, true);
    // The levels as the listeners left them.
    MiniMessageEvent::MINIMESSAGE_CAST.Raise(
        std::make_shared<Model::Data::MiniMessageData>("Constructionlevel: " + std::to_string(GamePlayModel::CONSTRUCTIONLEVEL())));
    MiniMessageEvent::MINIMESSAGE_CAST.Raise(
        std::make_shared<Model::Data::MiniMessageData>("Upgradelevel: " + std::to_string(GamePlayModel::UPGRADELEVEL)));
}

// All three group settings must agree, matching what SetShown writes; a missing panel or group
// counts as hidden.
bool DebugController::IsShown() const {
    engine::GameObject* panel = popup.get();
    const auto* group = panel ? panel->GetComponent<engine::CanvasGroup>() : nullptr;
    return group && group->alpha > 0.f && group->interactable && group->blocksRaycasts;
}

void DebugController::SetShown(bool shown) {
    engine::GameObject* panel = popup.get();
    // There is no panel when it was not found or when Awake removed it.
    if (!panel) return;
    auto* group = panel->GetComponent<engine::CanvasGroup>();
    // The panel is shown and hidden through its group; an authored panel without one gets one.
    if (!group) group = panel->AddComponent<engine::CanvasGroup>();
    // The three values change together because alpha governs only the look: a transparent group
    // could still take clicks or keep them from what lies behind it.
    group->alpha = shown ? 1.f : 0.f;
    group->interactable = shown;
    group->blocksRaycasts = shown;
}

}  // namespace Controller
