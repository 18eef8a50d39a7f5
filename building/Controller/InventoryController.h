#pragma once
#include <memory>

#include "building/Model/InventoryModel.h"
#include "core/Controller/BaseController.h"

namespace Model::Basic {
class BuildingModel;
class MissionModel;
class SuperWeaponModel;
class UpgradeModel;
}  // namespace Model::Basic

namespace Controller {

// Owns the inventory and the two levels that gate it: sets them at each mission start, raises them
// on placements and research, lowers the construction level when a building falls, keeps the lists
// of researchable features, level-ups and superweapons, and runs the unlock scan on every change.
class InventoryController : public BaseController {
public:
    InventoryController() = default;
    // A copy gets its own empty inventory.
    InventoryController(const InventoryController& other) : BaseController(other) {}

    // Made with the controller and kept for its whole life.
    std::shared_ptr<Model::Basic::InventoryModel> inventory = std::make_shared<Model::Basic::InventoryModel>();

    // The controller on the scene's game object, or null.
    static InventoryController* Find();

    void CheckInventory();
    static void ResetUpgrades();
    static int HighestConstructionLevel(const Model::Basic::BuildingModel* leaving = nullptr);

    void OnUpgradeLevelUpdated(int reached, bool forced);
    void OnConstructionLevelUpdated(int reached, bool forced);
    void OnBuildingDestroyed(std::shared_ptr<Model::Basic::BuildingModel> building);
    void OnWeaponAdded(std::shared_ptr<Model::Basic::SuperWeaponModel> weapon);
    void OnWeaponResearchable(std::shared_ptr<Model::Basic::SuperWeaponModel> weapon);
    void OnWeaponResearched(std::shared_ptr<Model::Basic::SuperWeaponModel> weapon);
    void OnFeatureResearchable(std::shared_ptr<Model::Basic::UpgradeModel> feature);
    void OnRemovableFeatureDone(std::shared_ptr<Model::Basic::UpgradeModel> feature);
    void OnMissionStarted(std::shared_ptr<Model::Basic::MissionModel> mission);

protected:
    void UpdateListeners(bool toAdd) override;

private:
    engine::Routine EnsureConLvl();
    void ClearItems(const char* containerName);
};

}  // namespace Controller
