#pragma once
#include <memory>
#include <vector>

#include "core/Model/Enum/BuildingType.h"
#include "core/Model/Enum/FeatureType.h"
#include "core/Model/Enum/TurretType.h"
#include "core/Model/Enum/UpgradeType.h"
#include "engine/Routine.h"


namespace Model::Basic {

class BuildingModel;
class TurretModel;
class UpgradeModel;
class SuperWeaponModel;

// Everything the player may order now. The scan fills the first three lists from the two levels and
// the design data; the others are kept by the inventory controller from the events of buildings and
// superweapons. The HUD's item bar mirrors the seven lists.
class InventoryModel {
public:
    InventoryModel() = default;

    std::vector<std::shared_ptr<BuildingModel>> availableBuildings;
    std::vector<std::shared_ptr<TurretModel>> availableTurrets;
    std::vector<std::shared_ptr<UpgradeModel>> availableUpgrades;
    std::vector<std::shared_ptr<SuperWeaponModel>> availableSuperweapons;
    std::vector<std::shared_ptr<SuperWeaponModel>> researchableSuperweapons;
    std::vector<std::shared_ptr<UpgradeModel>> researchableBuildingFeatures;
    std::vector<std::shared_ptr<UpgradeModel>> researchableTurretLevelups;
    // A scan is waiting for the end of the frame, running or cooling down.
    bool checking = false;

    // Empties the seven lists; a running scan keeps its flag.
    void Reset();

    // The scan: waits for the end of the frame, updates the three level-bound lists, raises
    // InventoryEvent.UPDATED and cools down for one game second before it clears `checking`.
    engine::Routine HandleAvailability();
    // The lists without the waits: one pass of the scan.
    void ScanOnce();

    static int GetRequiredLevel(Model::Enum::BuildingType type);
    static int GetRequiredLevel(Model::Enum::TurretType type);
    static int GetRequiredLevel(Model::Enum::UpgradeType type);
    static int GetRequiredLevel(Model::Enum::FeatureType type);

    // Adds (unlock) or removes the item of the type; a listed item keeps its model.
    void Unlock(Model::Enum::BuildingType type, bool unlock);
    void Unlock(Model::Enum::TurretType type, bool unlock);
    void Unlock(Model::Enum::UpgradeType type, bool unlock);
};

}  // namespace Model::Basic
