#pragma once
#include <memory>
#include <vector>

#include "core/Model/Enum/ResourceType.h"
#include "engine/Routine.h"
#include "ui/Controller/UIBaseController.h"

namespace Model::Basic {
class CostsGainModel;
class EnemyModel;
class MissionModel;
class ProjectileModel;
class ResourceModel;
class SuperWeaponModel;
}  // namespace Model::Basic

namespace Controller {

// The in-game HUD: the resource and energy counters, the selection panel with its ring on the
// map, the tab that suits a selected building, flashing tab buttons, the mission information a
// few seconds into a mission, and the inventory bar kept in line with the inventory's lists.
class UIHUDController : public UIBaseController {
public:
    UIHUDController() = default;
    UIHUDController(const UIHUDController& other) : UIBaseController(other) {}

    void UpdateResources(Model::Enum::ResourceType type, int amount);
    void UpdateEnergy(int amount);

    void DisplayObject(std::shared_ptr<Model::Basic::ObjectModel> model);
    void DisplayResource(std::shared_ptr<Model::Basic::ResourceModel> model);
    void DisplayBuilding(std::shared_ptr<Model::Basic::BuildingModel> building);
    void DisplayEnemy(std::shared_ptr<Model::Basic::EnemyModel> enemy);
    void DisplayProjectile(std::shared_ptr<Model::Basic::ProjectileModel> projectile);
    void DisplaySuperweapon(std::shared_ptr<Model::Basic::SuperWeaponModel> weapon);
    void DisplayPreBuild(std::shared_ptr<Model::Basic::BuildingModel> building);
    void DisplayPreResearch(std::shared_ptr<Model::Basic::CostsGainModel> model);
    void OnBuildingSelected(std::shared_ptr<Model::Basic::BuildingModel> building);

    void UpdateDisplayObject(std::shared_ptr<Model::Basic::ObjectModel> model);
    void UpdateDisplayObjectTransform(std::shared_ptr<Model::Basic::ObjectModel> model);
    void UpdateFocusObject(std::shared_ptr<Model::Basic::ObjectModel> model);

    void EnframeObject();
    void UnframeObject(const Model::Basic::ObjectModel* model);
    void UnframeObject();
    void ForceUnframe();

    void OnSWpnReady(std::shared_ptr<Model::Basic::SuperWeaponModel> weapon);
    void OnConstructionComplete(std::shared_ptr<Model::Basic::BuildingModel> building);
    void OnUpgradeReady(std::shared_ptr<Model::Basic::CostsGainModel> model);
    void OnBuildingDestroyed(std::shared_ptr<Model::Basic::BuildingModel> building);
    void OnMissionSelected();
    void OnMissionStarted(std::shared_ptr<Model::Basic::MissionModel> mission);

    // The inventory refresh: one routine per list of the inventory, each removing the items whose
    // object is no longer offered and then, at the end of the frame, adding the new ones.
    void UpdateInventory();
    engine::Routine RefreshInventory(std::vector<std::shared_ptr<Model::Basic::ObjectModel>> availableObjects,
                                     engine::Ref<engine::Transform> container);

    // The ring's size for a model: half the sum of its sprite's sides over 9, times its frame
    // scale (0 without a sprite); the ring template's radii are per unit of it.
    static float FrameRadius(const Model::Basic::ObjectModel& model);

protected:
    void OnCreate() override;
    void UpdateListeners(bool toAdd) override;

private:
    void HandleImage(const Model::Basic::ObjectModel* model);
    // Fits the selection's name and description into the panel (see the definition).
    void FitSelectionTexts();
    void SetCostText(const Model::Basic::CostsGainModel& model);
    void ShowBackground(engine::Image* image, bool shown);
    engine::Routine OnDelayedMissionInfo();
    // Slots of events whose payload the handler does not take in that form.
    void OnResourceRemoved(std::shared_ptr<Model::Basic::ResourceModel> model);
    void OnBuildingDestroyedUnframe(std::shared_ptr<Model::Basic::BuildingModel> model);
    void OnUnframeForced() { UnframeObject(); }

    bool ringDrawerReported_ = false;
    // The name and description boxes as the scene lays them out, before any fitting.
    struct TextBox {
        bool known = false;
        float fontSize = 0.f;
        engine::Vector2 position, size;
    };
    TextBox nameBox_, sublineBox_;
    float hpFontSize_ = 0.f;
};

}  // namespace Controller
