#pragma once
#include <memory>

#include "core/Controller/BaseController.h"
#include "core/Model/Enum/ObjectType.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vector3.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class TextLabel;
class Transform;
}  // namespace engine
namespace Model::Basic {
class BuildingModel;
class InventoryModel;
class ObjectModel;
class UpgradeModel;
}  // namespace Model::Basic
namespace View::UI {
class BaseButton;
}

namespace Controller {

// The HUD frame: finds the HUD's elements under "MainUI", wires its buttons, switches the five
// inventory tabs, filters the level-up tab for a selection, moves the camera to the places the
// buttons stand for, makes tab buttons flash and shows the mission information. It listens to no
// event itself; the HUD controller routes its events here.
class UIBaseController : public BaseController {
public:
    UIBaseController() = default;
    // A copy keeps no found elements: it looks them up again when it is created.
    UIBaseController(const UIBaseController& other) : BaseController(other) {}

    void Awake() override;

    void OnSwitchInventory(Model::Enum::ObjectType type);
    void OnSwitchInventoryLevelup(std::shared_ptr<Model::Basic::ObjectModel> model);
    void OnSwitchInventorySuperWeapons(std::shared_ptr<Model::Basic::ObjectModel> model);
    void FilterLevelupSection(const std::shared_ptr<Model::Basic::ObjectModel>& model);
    // One tab or item shown or hidden; a hidden one takes no room in the bar.
    static void SetCanvasGroupOption(engine::CanvasGroup* group, bool visible, engine::GameObject* shadow);
    std::shared_ptr<Model::Basic::BuildingModel> InventoryClickedToFocus(Model::Enum::ObjectType type);

    void OnSwitchInventoryByButton(Model::Enum::ObjectType type);
    void OnSwitchInventoryLevelupByButton();
    void OnSwitchInventorySuperweaponByButton();

    void OnUpgradePerformed(std::shared_ptr<Model::Basic::UpgradeModel> model);
    void OnBaseAttacked();
    void OnIncoming();
    void OnItemComplete(Model::Enum::ObjectType type);
    void OnMissionInfo();

    void OnBackToBase();
    void OnEnemies();
    void OnReadyForWave();
    void OnSettingsClicked();
    void OnDebugClicked();

    engine::Ref<engine::TextLabel> hpText, costText, nameText, sublineText, gainText, miscText;
    engine::Ref<engine::TextLabel> cashText, exoText, materialText, energyText;
    engine::Ref<engine::Image> displayImage, bgGainImg, bgCostImg;
    std::shared_ptr<Model::Basic::ObjectModel> focusedObject;
    engine::Ref<View::UI::BaseButton> buildingsButton, backToBaseButton, currentMissionButton, enemiesIncomingButton,
        researchButton, turretsButton, settingsButton, debugButton, superweaponsButton, levelupButton,
        readyForWaveButton;
    engine::Ref<engine::Transform> turretsContainer, buildingsContainer, upgradesContainer, superWeaponsContainer,
        lvlupContainer;
    engine::Ref<engine::CanvasGroup> turretsCanvas, buildingsCanvas, upgradesCanvas, superwpnCanvas, lvlupCanvas;
    engine::Ref<engine::GameObject> buildingsButtonShdw, researchButtonShdw, turretsButtonShdw, settingsButtonShdw,
        superweaponsButtonShdw, levelupButtonShdw;
    std::shared_ptr<Model::Basic::InventoryModel> inventory;
    engine::Ref<engine::GameObject> focusLineRendererObject;
    engine::Vector3 originDisplayPos;
    engine::Vector3 tempDisplayPos = engine::Vector3(0.f, -40.f, 0.f);

protected:
    // The creation step: find the elements, then wire the buttons.
    virtual void OnCreate();
    void GetElements();
    void AddListeners();

private:
    engine::Routine DelaySelect(std::shared_ptr<Model::Basic::BuildingModel> building);
    void Flash(View::UI::BaseButton* button);
};

}  // namespace Controller
