/*
 * Finds the HUD's elements, wires its buttons and carries out what the buttons ask for. Awake runs
 * OnCreate, where GetElements fills the references that AddListeners and the later handlers read;
 * an element that was not found stays null. The tab methods meet in OnSwitchInventory, which shows
 * one inventory and records it in GamePlayModel::CURRENTINVENTORY. Tab buttons may also move the
 * camera to a building through InventoryClickedToFocus, and the level-up tab is then filtered for
 * that building or for the current selection.
 */
#include "ui/Controller/UIBaseController.h"

#include "building/Controller/InventoryController.h"
#include "core/Extension/GameExtension.h"
#include "core/Extension/ModelExtension.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/ConstructionModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Event/CameraEvent.h"
#include "core/Model/Event/GameEvent.h"
#include "core/Model/Event/InventoryEvent.h"
#include "core/Model/Event/MenuEvent.h"
#include "core/Model/Event/WaveEvent.h"
#include "core/Model/Strings/AnimNames.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/Animator.h"
#include "engine/CanvasGroup.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/LayoutElement.h"
#include "engine/Localize.h"
#include "engine/RectTransform.h"
#include "engine/TextLabel.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "ui/Extension/InventoryExtension.h"
#include "ui/Extension/LanguageExtension.h"
#include "ui/Extension/MenuExtension.h"
#include "ui/Extension/UIExtension.h"
#include "ui/Localization/TermTable.h"
#include "ui/View/BaseButton.h"
#include "ui/View/MessagePopupView.h"

namespace Controller {

using Extension::VexmoorExtension;
using Model::Basic::GamePlayModel;
using Model::Enum::ObjectType;
using Model::Strings::SceneTransforms;
using namespace Model::Event;

namespace {
constexpr const char* kOwner = "UIBaseController";

// A null root and a missing name end the same way: a warning with the name and a null result, so
// one absent element does not stop the rest of the lookup.
engine::Transform* Find(engine::Transform* root, const char* name) {
    engine::Transform* t = root ? VexmoorExtension::FindDeepChild(root, name) : nullptr;
    if (!t) engine::Debug::LogWarning(std::string("UIBaseController:GetElements NOT FOUND ") + name);
    return t;
}

// Null means either that the object was not found, which Find has logged, or that it lacks the
// component, which is not logged.
template <class T>
T* FindComponent(engine::Transform* root, const char* name) {
    engine::Transform* t = Find(root, name);
    return t ? t->gameObject().GetComponent<T>() : nullptr;
}

// The shadow is found by position, not by name: it has to be the button's first child. A button
// without children simply has none.
engine::GameObject* Shadow(View::UI::BaseButton* button) {
    if (!button || button->transform().childCount() == 0) return nullptr;
    return &button->transform().GetChild(0)->gameObject();
}

engine::CanvasGroup* GroupOf(engine::Transform* t) { return t ? t->gameObject().GetComponent<engine::CanvasGroup>() : nullptr; }
}  // namespace

// OnCreate is virtual, so a derived controller's version runs from here and must call this class's
// version before it uses any element.
void UIBaseController::Awake() { OnCreate(); }

void UIBaseController::OnCreate() {
    GetElements();
    AddListeners();
}

void UIBaseController::GetElements() {
    engine::Transform* root = SceneTransforms::MAINUI();
    // Without the root the references stay empty and no search is tried, which gives one error
    // instead of a warning for every element.
    if (!root) {
        engine::Debug::LogError("UIBaseController:GetElements no HUD root MainUI");
        return;
    }
    hpText = FindComponent<engine::TextLabel>(root, "Text_HP");
    costText = FindComponent<engine::TextLabel>(root, "Text_Cost");
    nameText = FindComponent<engine::TextLabel>(root, "Text_Name");
    sublineText = FindComponent<engine::TextLabel>(root, "Text_Subline");
    gainText = FindComponent<engine::TextLabel>(root, "Text_Gain");
    miscText = FindComponent<engine::TextLabel>(root, "Text_Misc");
    cashText = FindComponent<engine::TextLabel>(root, "Text_Cash_Value");
    exoText = FindComponent<engine::TextLabel>(root, "Text_Exogas_Value");
    materialText = FindComponent<engine::TextLabel>(root, "Text_Materials_Value");
    energyText = FindComponent<engine::TextLabel>(root, "Text_Energy_Value");
    displayImage = FindComponent<engine::Image>(root, "Image_Display");
    bgGainImg = FindComponent<engine::Image>(root, "Image_BG_Gain");
    bgCostImg = FindComponent<engine::Image>(root, "Image_BG_Cost");

    buildingsButton = FindComponent<View::UI::BaseButton>(root, "Button_Buildings");
    backToBaseButton = FindComponent<View::UI::BaseButton>(root, "Button_BackToBase");
    currentMissionButton = FindComponent<View::UI::BaseButton>(root, "Button_MissionInfo");
    enemiesIncomingButton = FindComponent<View::UI::BaseButton>(root, "Button_Enemies");
    researchButton = FindComponent<View::UI::BaseButton>(root, "Button_Research");
    turretsButton = FindComponent<View::UI::BaseButton>(root, "Button_Turrets");
    settingsButton = FindComponent<View::UI::BaseButton>(root, "Button_Settings");
    debugButton = FindComponent<View::UI::BaseButton>(root, "Button_Debug");
    superweaponsButton = FindComponent<View::UI::BaseButton>(root, "Button_Superweapons");
    levelupButton = FindComponent<View::UI::BaseButton>(root, "Button_Levelups");
    readyForWaveButton = FindComponent<View::UI::BaseButton>(root, "Button_Ready");

    turretsContainer = Find(root, "Content_Turrets");
    buildingsContainer = Find(root, "Content_Buildings");
    upgradesContainer = Find(root, "Content_Upgrades");
    superWeaponsContainer = Find(root, "Content_Superweapons");
    lvlupContainer = Find(root, "Content_Levelup");
    // The canvas groups are read from the content containers themselves, so the containers must be
    // looked up first. A container without a group can still receive items, but its tab cannot be
    // shown or hidden.
    turretsCanvas = GroupOf(turretsContainer.get());
    buildingsCanvas = GroupOf(buildingsContainer.get());
    upgradesCanvas = GroupOf(upgradesContainer.get());
    superwpnCanvas = GroupOf(superWeaponsContainer.get());
    lvlupCanvas = GroupOf(lvlupContainer.get());

    buildingsButtonShdw = Shadow(buildingsButton.get());
    researchButtonShdw = Shadow(researchButton.get());
    turretsButtonShdw = Shadow(turretsButton.get());
    settingsButtonShdw = Shadow(settingsButton.get());
    superweaponsButtonShdw = Shadow(superweaponsButton.get());
    levelupButtonShdw = Shadow(levelupButton.get());

    // The HUD shares the inventory controller's model instead of keeping its own. If no controller
    // is found here, inventory stays null and the HUD controller's UpdateInventory returns without
    // doing anything.
    if (InventoryController* controller = InventoryController::Find()) inventory = controller->inventory;
    else engine::Debug::LogWarning("UIBaseController:GetElements no InventoryController on the game object");

    // The picture's place in the scene is read once, before anything is displayed. HandleImage
    // later moves this same rectangle, so reading it after that would take a shifted position as
    // the origin.
    if (engine::Image* image = displayImage.get())
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&image->transform())) originDisplayPos = rect->anchoredPosition3D();
}

void UIBaseController::AddListeners() {
    using Extension::MenuExtension;
    MenuExtension::Wire(backToBaseButton.get(), *this, [this] { OnBackToBase(); });
    MenuExtension::Wire(currentMissionButton.get(), *this, [this] { OnMissionInfo(); });
    MenuExtension::Wire(enemiesIncomingButton.get(), *this, [this] { OnEnemies(); });
    MenuExtension::Wire(readyForWaveButton.get(), *this, [this] { OnReadyForWave(); });
    MenuExtension::Wire(buildingsButton.get(), *this, [this] { OnSwitchInventoryByButton(ObjectType::BUILDING); });
    MenuExtension::Wire(turretsButton.get(), *this, [this] { OnSwitchInventoryByButton(ObjectType::TURRET); });
    MenuExtension::Wire(superweaponsButton.get(), *this, [this] { OnSwitchInventorySuperweaponByButton(); });
    MenuExtension::Wire(researchButton.get(), *this, [this] { OnSwitchInventoryByButton(ObjectType::UPGRADE); });
    MenuExtension::Wire(levelupButton.get(), *this, [this] { OnSwitchInventoryLevelupByButton(); });
    MenuExtension::Wire(settingsButton.get(), *this, [this] { OnSettingsClicked(); });
    MenuExtension::Wire(debugButton.get(), *this, [this] { OnDebugClicked(); });
}

// Hiding works through transparency, input and layout, while the group's own object stays active.
// RefreshInventory depends on this: it skips inactive children, so an item deactivated here would
// not be recognised and would be added a second time. Either argument may be null.
void UIBaseController::SetCanvasGroupOption(engine::CanvasGroup* group, bool visible, engine::GameObject* shadow) {
    if (group) {
        group->alpha = visible ? 1.f : 0.f;
        group->interactable = visible;
        group->blocksRaycasts = visible;
        if (auto* layout = group->GetComponent<engine::LayoutElement>()) layout->ignoreLayout = !visible;
    }
    if (shadow) shadow->SetActive(visible);
}

// Every tab is set on each call, so at most one is visible. With TURRET, for example, the turret
// group and its button shadow come on and the other four go off; a type without a tab hides all
// five.
void UIBaseController::OnSwitchInventory(ObjectType type) {
    SetCanvasGroupOption(turretsCanvas.get(), type == ObjectType::TURRET, turretsButtonShdw.get());
    SetCanvasGroupOption(buildingsCanvas.get(), type == ObjectType::BUILDING, buildingsButtonShdw.get());
    SetCanvasGroupOption(upgradesCanvas.get(), type == ObjectType::UPGRADE, researchButtonShdw.get());
    SetCanvasGroupOption(superwpnCanvas.get(), type == ObjectType::SUPERWEAPON, superweaponsButtonShdw.get());
    SetCanvasGroupOption(lvlupCanvas.get(), type == ObjectType::OBJ_LVL, levelupButtonShdw.get());
    // Recorded before the event is raised, so that a listener to SWITCHED already reads the new
    // tab.
    GamePlayModel::CURRENTINVENTORY = type;
    // Nothing is announced while the scene is still settling in its first second.
    if (engine::Time::time > 1.f) InventoryEvent::SWITCHED.Raise(type);
}

// Opens the level-up tab and then sets the visibility of its items one by one. A model that cannot
// be levelled up, or none, leaves the tab open with every item hidden.
void UIBaseController::OnSwitchInventoryLevelup(std::shared_ptr<Model::Basic::ObjectModel> model) {
    OnSwitchInventory(ObjectType::OBJ_LVL);
    if (Extension::GameExtension::IsLevelupableItem(model.get())) {
        FilterLevelupSection(model);
        return;
    }
    if (engine::Transform* container = lvlupContainer.get())
        for (int i = 0; i < container->childCount(); ++i) SetCanvasGroupOption(GroupOf(container->GetChild(i)), false, nullptr);
}

void UIBaseController::OnSwitchInventorySuperWeapons(std::shared_ptr<Model::Basic::ObjectModel>) {
    OnSwitchInventory(ObjectType::SUPERWEAPON);
}

void UIBaseController::FilterLevelupSection(const std::shared_ptr<Model::Basic::ObjectModel>& model) {
    engine::Transform* container = lvlupContainer.get();
    if (!container) return;
    for (int i = 0; i < container->childCount(); ++i) {
        engine::Transform* item = container->GetChild(i);
        // Items are hidden and not removed, so choosing another building can bring them back
        // without building them again.
        const bool shown = Extension::InventoryExtension::HasFilterCondition(item, model);
        SetCanvasGroupOption(GroupOf(item), shown, nullptr);
    }
}

// Returns the building the camera was sent to, or null when there is none of that type, and
// callers use the null to choose a fallback. CAMERA_FOCUS_OBJ also reaches the HUD controller's
// DisplayObject, so focusing a building selects it as well.
std::shared_ptr<Model::Basic::BuildingModel> UIBaseController::InventoryClickedToFocus(ObjectType type) {
    std::shared_ptr<Model::Basic::BuildingModel> building = Extension::ModelExtension::GetLastUpgradeBuilding(type, true);
    if (!building) return nullptr;
    CameraEvent::CAMERA_FOCUS_OBJ.Raise(building);
    StartCoroutine(DelaySelect(building), "DelaySelect");
    return building;
}

// Filters the level-up items again at the end of the frame, after the tab switches the caller
// makes once InventoryClickedToFocus returns. The pointer is taken by value, so the building stays
// alive while the routine waits.
engine::Routine UIBaseController::DelaySelect(std::shared_ptr<Model::Basic::BuildingModel> building) {
    co_await engine::EndOfFrame{};
    if (building) FilterLevelupSection(building);
}

void UIBaseController::OnSwitchInventoryByButton(ObjectType type) {
    OnSwitchInventory(type);
    InventoryClickedToFocus(type);
}

// If a building is found for superweapons, the level-up tab opens and DelaySelect filters it for
// that building at the end of the frame. Otherwise the superweapon tab itself opens.
void UIBaseController::OnSwitchInventorySuperweaponByButton() {
    if (InventoryClickedToFocus(ObjectType::SUPERWEAPON))
        OnSwitchInventory(ObjectType::OBJ_LVL);
    else
        OnSwitchInventory(ObjectType::SUPERWEAPON);
}

void UIBaseController::OnSwitchInventoryLevelupByButton() {
    std::shared_ptr<Model::Basic::ObjectModel> building = InventoryClickedToFocus(ObjectType::OBJ_LVL);
    // Without a building to focus, the filter falls back to whatever is selected at the moment,
    // which may be nothing.
    OnSwitchInventoryLevelup(building ? building : GamePlayModel::SELECTION);
}

// A performed upgrade can change which items fit the selection, so the open level-up tab is
// filtered again. On other tabs nothing is needed, because opening the level-up tab filters it
// anyway.
void UIBaseController::OnUpgradePerformed(std::shared_ptr<Model::Basic::UpgradeModel>) {
    if (GamePlayModel::CURRENTINVENTORY == ObjectType::OBJ_LVL) OnSwitchInventoryLevelup(GamePlayModel::SELECTION);
}

void UIBaseController::OnBackToBase() {
    // The zero vector stands for no recorded attack. The map centre then takes its place and is
    // stored, so later clicks go there until another position is written.
    if (GamePlayModel::BASE_ATTACKED == engine::Vector3(0.f, 0.f, 0.f))
        GamePlayModel::BASE_ATTACKED = Model::Basic::ConstructionModel::mapCenter;
    CameraEvent::CAMERA_FOCUS.Raise(GamePlayModel::BASE_ATTACKED);
}

void UIBaseController::OnEnemies() {
    // Works as in OnBaseAttacked's counterpart button: a zero position counts as unknown and is
    // replaced by the map centre before the camera moves.
    if (GamePlayModel::INCOMING == engine::Vector3(0.f, 0.f, 0.f))
        GamePlayModel::INCOMING = Model::Basic::ConstructionModel::mapCenter;
    CameraEvent::CAMERA_FOCUS.Raise(GamePlayModel::INCOMING);
}

void UIBaseController::OnReadyForWave() { WaveEvent::READY_FOR_WAVE_QUESTION.Raise(); }
void UIBaseController::OnSettingsClicked() { MenuEvent::MENU_SETTINGS.Raise(); }
void UIBaseController::OnDebugClicked() { MenuEvent::MENU_DEBUG.Raise(); }

void UIBaseController::Flash(View::UI::BaseButton* button) {
    if (!button) return;
    if (auto* animator = button->GetComponent<engine::Animator>()) animator->Play(Model::Strings::AnimNames::BUTTON_FLASHING);
}

void UIBaseController::OnBaseAttacked() { Flash(backToBaseButton.get()); }
void UIBaseController::OnIncoming() { Flash(enemiesIncomingButton.get()); }

// A type without a case of its own, BUILDING included, flashes the buildings button.
void UIBaseController::OnItemComplete(ObjectType type) {
    switch (type) {
        case ObjectType::TURRET: Flash(turretsButton.get()); break;
        case ObjectType::UPGRADE: Flash(researchButton.get()); break;
        case ObjectType::SUPERWEAPON: Flash(superweaponsButton.get()); break;
        case ObjectType::OBJ_LVL: Flash(levelupButton.get()); break;
        default: Flash(buildingsButton.get()); break;
    }
}

void UIBaseController::OnMissionInfo() {
    engine::Debug::Log("UIBaseController:OnMissionInfo");
    GameEvent::PAUSE.Raise();
    // Both answers get the same unpause action, so the game resumes whichever way the popup is
    // answered. The message is left empty here and is filled at the end of this method.
    View::UI::MessagePopupView* popup = Extension::UIExtension::MessagePopup(
        TermTable::MISSIONS::MISSION_TERM, "", {}, {}, GameEvent::UNPAUSE.AsAction(), GameEvent::UNPAUSE.AsAction(),
        TermTable::GENERIC::OKAY_TERM, TermTable::GENERIC::NO_TERM, true);
    const std::shared_ptr<Model::Basic::MissionModel>& mission = GamePlayModel::MISSION;
    if (mission && mission->assignedBuildingInFocus) CameraEvent::CAMERA_FOCUS_OBJ.Raise(mission->assignedBuildingInFocus);
    // For an exogas gathering mission the camera is sent to the first child of the exogas
    // transform. This is raised after the focus on the assigned building, so when both apply it is
    // the later request.
    if (mission && mission->missionType == Model::Enum::MissionType::GAIN_RESOURCE_AMOUNT &&
        mission->resourceToGain == Model::Enum::ResourceType::EXOGAS) {
        engine::Transform* exogas = SceneTransforms::EXOGAS();
        if (exogas && exogas->childCount() > 0) CameraEvent::CAMERA_FOCUS.Raise(exogas->GetChild(0)->position());
    }
    if (!popup) return;
    engine::Transform* message = VexmoorExtension::FindDeepChild(&popup->transform(), "Text_Message");
    engine::Localize* loc = message ? message->gameObject().GetComponent<engine::Localize>() : nullptr;
    if (loc) Extension::LanguageExtension::ToMissionDescription(loc, mission.get());
}

}  // namespace Controller
