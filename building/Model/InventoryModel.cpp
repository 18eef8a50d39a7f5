/*
 * Works out which buildings, turrets and upgrades can be ordered. HandleAvailability waits for the
 * end of the frame, runs ScanOnce and announces the result; ScanOnce walks the enum members,
 * compares the current level with GetRequiredLevel and passes the verdict to Unlock, whose
 * overloads share Apply. A rising level therefore adds items and a falling one takes them away.
 * The other four lists are touched here only by Reset.
 */
#include "building/Model/InventoryModel.h"

#include <algorithm>

#include "core/Design/BuildingSO.h"
#include "core/Design/TurretSO.h"
#include "core/Design/UpgradeSO.h"
#include "core/Extension/ModelExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/SuperWeaponModel.h"
#include "core/Model/Basic/TurretModel.h"
#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Enum/EnumInfo.h"
#include "core/Model/Event/InventoryEvent.h"

namespace Model::Basic {

using Extension::ModelExtension;
using Model::Enum::BuildingType;
using Model::Enum::FeatureType;
using Model::Enum::TurretType;
using Model::Enum::UpgradeType;

namespace {

// Appends the model unless the list holds one of the same type; removes the first of that type
// when locked.
template <class M, class Same>
void Apply(std::vector<std::shared_ptr<M>>& list, const std::shared_ptr<M>& fresh, bool unlock, Same same) {
    auto it = std::find_if(list.begin(), list.end(), [&](const std::shared_ptr<M>& m) { return m && same(*m); });
    if (unlock) {
        // An item already listed stays as it is and the fresh model is dropped, so repeated scans
        // neither duplicate it nor lose state held in its model.
        if (it == list.end()) list.push_back(fresh);
    } else if (it != list.end()) {
        list.erase(it);
    }
}

}  // namespace

void InventoryModel::Reset() {
    availableBuildings = {};
    availableTurrets = {};
    availableUpgrades = {};
    availableSuperweapons = {};
    researchableSuperweapons = {};
    researchableBuildingFeatures = {};
    researchableTurretLevelups = {};
}

engine::Routine InventoryModel::HandleAvailability() {
    // All requests and level changes of this frame make one scan that sees their result.
    co_await engine::EndOfFrame{};
    ScanOnce();
    // Raised before the cool-down, so listeners can read the new lists at once; checking is
    // cleared a second later.
    Model::Event::InventoryEvent::UPDATED.Raise();
    co_await engine::WaitForSeconds{1.f};
    checking = false;
}

void InventoryModel::ScanOnce() {
    const int conLevel = GamePlayModel::CONSTRUCTIONLEVEL();
    for (std::size_t i = 0; i < Model::Enum::MemberCount<BuildingType>(); ++i) {
        const BuildingType t = Model::Enum::EnumInfo<BuildingType>::members[i].value;
        // With conLevel 2, a type requiring 2 is added and one requiring 3 is removed if it was
        // listed.
        Unlock(t, conLevel >= GetRequiredLevel(t));
    }
    // The last turret member is the absence of a turret.
    for (std::size_t i = 0; i + 1 < Model::Enum::MemberCount<TurretType>(); ++i) {
        const TurretType t = Model::Enum::EnumInfo<TurretType>::members[i].value;
        Unlock(t, conLevel >= GetRequiredLevel(t));
    }
    // Without a powered research building the upgrade list stays exactly as it is.
    for (std::size_t i = 0; i < Model::Enum::MemberCount<UpgradeType>() && GamePlayModel::RESEARCHING; ++i) {
        const UpgradeType t = Model::Enum::EnumInfo<UpgradeType>::members[i].value;
        // Upgrades are measured against UPGRADELEVEL, not the construction level used above, and
        // RESEARCHING is tested again before each type.
        Unlock(t, GamePlayModel::UPGRADELEVEL >= GetRequiredLevel(t));
    }
}

int InventoryModel::GetRequiredLevel(BuildingType type) {
    if (type == BuildingType::NONE || type == BuildingType::ANY) return 0;
    auto so = ModelExtension::GetSOFromBuilding(type);
    // A building without design data needs level 0, so the missing data does not lock it.
    return so ? so->constructionLevelRequired : 0;
}

int InventoryModel::GetRequiredLevel(TurretType type) {
    if (type == TurretType::NONE) return 999;
    auto so = ModelExtension::GetSOFromTurret(type);
    // Unlike a building, a turret without design data needs level 999, which keeps it out of the
    // list at any lower level.
    return so ? so->constructionLevelRequired : 999;
}

int InventoryModel::GetRequiredLevel(UpgradeType type) {
    if (type == UpgradeType::NONE) return 0;
    auto so = ModelExtension::GetSOFromUpgrade(type);
    return so ? so->upgradeLevelRequired : 0;
}

int InventoryModel::GetRequiredLevel(FeatureType type) {
    auto so = ModelExtension::GetSOFromFeature(type);
    return so ? so->upgradeLevelRequired : 0;
}

void InventoryModel::Unlock(BuildingType type, bool unlock) {
    auto fresh = ModelExtension::ToModel(type);
    // The model is built even for a removal, so a type for which ToModel gives null is neither
    // added nor removed.
    if (!fresh) return;
    Apply(availableBuildings, fresh, unlock, [type](const BuildingModel& m) { return m.buildingType == type; });
}

void InventoryModel::Unlock(TurretType type, bool unlock) {
    auto fresh = ModelExtension::ToModel(type);
    if (!fresh) return;
    Apply(availableTurrets, fresh, unlock, [type](const TurretModel& m) { return m.turretType == type; });
}

void InventoryModel::Unlock(UpgradeType type, bool unlock) {
    // NONE has a required level of 0 and would pass the scan's comparison at level 0, so it is
    // turned away here.
    if (type == UpgradeType::NONE) return;
    // A type without design data yields no item (the factory would give an empty model).
    if (!ModelExtension::GetSOFromUpgrade(type)) return;
    auto fresh = ModelExtension::ToModel(type);
    if (!fresh) return;
    Apply(availableUpgrades, fresh, unlock, [type](const UpgradeModel& m) { return m.upgradeType == type; });
}

}  // namespace Model::Basic
