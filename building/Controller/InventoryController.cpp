/*
 * Answers game events by changing the construction and upgrade levels or the inventory's lists,
 * and then asks for an unlock scan. The levels are static values in GamePlayModel, while the lists
 * and the flag that guards the scan belong to the inventory object. Level changes arrive as
 * events, some of them raised here and received by this same controller: a mission start empties
 * the inventory, takes over the mission's maximums and raises forced level events, so the start
 * levels pass through the same handlers as normal progress. A routine repeats those events a
 * second later.
 */
#include "building/Controller/InventoryController.h"

#include <algorithm>
#include <string>

#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/BuildingResearchModel.h"
#include "core/Model/Basic/ConstructionModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/GraphicsConfigModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Basic/SuperWeaponModel.h"
#include "core/Model/Basic/SuperWeaponResearchModel.h"
#include "core/Model/Basic/TurretModel.h"
#include "core/Model/Basic/TurretResearchModel.h"
#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Data/MiniMessageData.h"
#include "core/Model/Event/BattleEvents.h"
#include "core/Model/Event/ConstructionEvent.h"
#include "core/Model/Event/FeatureEvent.h"
#include "core/Model/Event/InitEvent.h"
#include "core/Model/Event/InventoryEvent.h"
#include "core/Model/Event/MiniMessageEvent.h"
#include "core/Model/Event/MissionEvent.h"
#include "core/Model/Event/UpgradeEvent.h"
#include "core/Model/Event/WeaponEvent.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/LocalizationManager.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace Controller {

VEXMOOR_REGISTER_COMPONENT(InventoryController, "InventoryController");

using Extension::VexmoorExtension;
using Model::Basic::GamePlayModel;
using Model::Basic::GraphicsConfigModel;
using namespace Model::Event;

namespace {

// The number is appended without a separator, so any space before it has to come from the
// localized term.
void LevelToast(const char* term, int level) {
    MiniMessageEvent::MINIMESSAGE_CAST.Raise(std::make_shared<Model::Data::MiniMessageData>(
        engine::LocalizationManager::GetTerm(term) + std::to_string(level), GraphicsConfigModel::POSITIVE_COLOR));
}

void ConstructionLevelToast(int level) { LevelToast("message/constructionlevelreached", level); }
void UpgradeLevelToast(int level) { LevelToast("message/upgradelevelreached", level); }

// The same entry: equal id and equal name.
bool SameEntry(const Model::Basic::UpgradeModel& a, const Model::Basic::UpgradeModel& b) {
    return a.id == b.id && a.name == b.name;
}

template <class M>
bool EraseIdentity(std::vector<std::shared_ptr<M>>& list, const std::shared_ptr<M>& m) {
    // Compares the pointers, not the contents: an equal entry held in another object stays in the
    // list, and at most one element is removed.
    auto it = std::find(list.begin(), list.end(), m);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

}  // namespace

// Gives null both when the scene has no game transform and when that object lacks this component.
InventoryController* InventoryController::Find() {
    engine::Transform* game = Model::Strings::SceneTransforms::GAME();
    return game ? game->gameObject().GetComponent<InventoryController>() : nullptr;
}

// The same table serves for adding and removing, so a handler added here is also taken off again.
// The level events raised further down reach their handlers through these entries.
void InventoryController::UpdateListeners(bool toAdd) {
    VexmoorExtension::UpdateListener(InitEvent::FULL_MAP_SET_UP, toAdd, this, &InventoryController::CheckInventory);
    VexmoorExtension::UpdateListener(UpgradeEvent::UPGRADE_LVL_UPDATED, toAdd, this, &InventoryController::OnUpgradeLevelUpdated);
    VexmoorExtension::UpdateListener(ConstructionEvent::CONST_LVL_UPDATED, toAdd, this,
                                     &InventoryController::OnConstructionLevelUpdated);
    VexmoorExtension::UpdateListener(BattleEvents::BUILDING_DESTROYED, toAdd, this, &InventoryController::OnBuildingDestroyed);
    VexmoorExtension::UpdateListener(InventoryEvent::WEAPON_ADDED, toAdd, this, &InventoryController::OnWeaponAdded);
    VexmoorExtension::UpdateListener(WeaponEvent::SUPERWEAPON_READY_FOR_RESEARCH, toAdd, this,
                                     &InventoryController::OnWeaponResearchable);
    VexmoorExtension::UpdateListener(WeaponEvent::SUPERWEAPON_RESEARCHED, toAdd, this, &InventoryController::OnWeaponResearched);
    VexmoorExtension::UpdateListener(FeatureEvent::BUILDING_FEATURE_RESEARCHABLE, toAdd, this,
                                     &InventoryController::OnFeatureResearchable);
    VexmoorExtension::UpdateListener(UpgradeEvent::REMOVABLE_FEATURE_PERFORMED, toAdd, this,
                                     &InventoryController::OnRemovableFeatureDone);
    VexmoorExtension::UpdateListener(MissionEvent::MISSION_STARTED, toAdd, this, &InventoryController::OnMissionStarted);
}

// One scan at a time; a request during a scan or its cool-down is dropped, the next one after it
// sees every change.
void InventoryController::CheckInventory() {
    if (inventory->checking) return;
    // Set before the routine starts, so that a request arriving while it runs is turned away.
    inventory->checking = true;
    StartCoroutine(inventory->HandleAvailability(), "HandleAvailability");
}

void InventoryController::ResetUpgrades() {
    Model::Basic::SuperWeaponResearchModel::Reset();
    Model::Basic::TurretResearchModel::Reset();
    Model::Basic::BuildingResearchModel::Reset();
}

// The floor is 1, also with no buildings left. With buildings of levels 1, 3 and 2 the result is
// 3, or 2 when the one of level 3 is passed as leaving.
int InventoryController::HighestConstructionLevel(const Model::Basic::BuildingModel* leaving) {
    int highest = 1;
    for (const auto& b : Model::Basic::ConstructionModel::constructedBuildings)
        if (b && b.get() != leaving) highest = std::max(highest, b->constructionLevelReach);
    return highest;
}

void InventoryController::OnConstructionLevelUpdated(int reached, bool forced) {
    // Unforced calls can raise the level but not lower it; a forced one sets any value, even above
    // the maximum.
    if (GamePlayModel::CONSTRUCTIONLEVEL() < reached || forced) {
        if (reached <= GamePlayModel::MAXCONSTRUCTIONLEVEL || forced) {
            GamePlayModel::SetCONSTRUCTIONLEVEL(reached);
            ConstructionLevelToast(reached);
        }
        // An unforced level above the maximum stops at the maximum.
        if (GamePlayModel::MAXCONSTRUCTIONLEVEL < reached &&
            GamePlayModel::CONSTRUCTIONLEVEL() < GamePlayModel::MAXCONSTRUCTIONLEVEL) {
            // With level 2, maximum 4 and 6 reached, the first branch is skipped and the level
            // becomes 4. At level 4 already, neither branch applies and no toast appears.
            GamePlayModel::SetCONSTRUCTIONLEVEL(GamePlayModel::MAXCONSTRUCTIONLEVEL);
            ConstructionLevelToast(GamePlayModel::MAXCONSTRUCTIONLEVEL);
        }
    }
    // Buildings look at their features again on it.
    UpgradeEvent::UPGRADE_LVL_UPDATED.Raise(GamePlayModel::UPGRADELEVEL, false);
    CheckInventory();
}

// An unforced level above the maximum is ignored, not capped.
void InventoryController::OnUpgradeLevelUpdated(int reached, bool forced) {
    if (forced || (GamePlayModel::UPGRADELEVEL < reached && reached <= GamePlayModel::MAXUPGRADELEVEL)) {
        GamePlayModel::UPGRADELEVEL = reached;
        UpgradeLevelToast(reached);
    }
    CheckInventory();
}

void InventoryController::OnBuildingDestroyed(std::shared_ptr<Model::Basic::BuildingModel> building) {
    // Turrets are left out: losing one does not trigger a new count.
    if (std::dynamic_pointer_cast<Model::Basic::TurretModel>(building)) return;
    // The fallen building may still be registered; it does not count.
    const int highest = HighestConstructionLevel(building.get());
    // Lowers the level and does not raise it. The value is set directly instead of through the
    // level event, so no level toast is cast from here.
    if (highest < GamePlayModel::CONSTRUCTIONLEVEL()) {
        GamePlayModel::SetCONSTRUCTIONLEVEL(highest);
        CheckInventory();
    }
}

void InventoryController::OnWeaponAdded(std::shared_ptr<Model::Basic::SuperWeaponModel> weapon) {
    if (!weapon) return;
    // Added without a duplicate check, unlike the researchable weapons, so the same weapon can be
    // listed twice.
    inventory->availableSuperweapons.push_back(weapon);
    CheckInventory();
}

void InventoryController::OnWeaponResearchable(std::shared_ptr<Model::Basic::SuperWeaponModel> weapon) {
    if (!weapon) return;
    auto& list = inventory->researchableSuperweapons;
    // A weapon type is listed once, even if another object of that type is announced.
    if (std::any_of(list.begin(), list.end(),
                    [&](const auto& w) { return w && w->superWeaponType == weapon->superWeaponType; }))
        return;
    list.push_back(weapon);
    CheckInventory();
}

void InventoryController::OnWeaponResearched(std::shared_ptr<Model::Basic::SuperWeaponModel> weapon) {
    if (!weapon) return;
    auto& list = inventory->researchableSuperweapons;
    if (!std::any_of(list.begin(), list.end(),
                     [&](const auto& w) { return w && w->superWeaponType == weapon->superWeaponType; }))
        return;
    EraseIdentity(list, weapon);
    CheckInventory();
}

void InventoryController::OnFeatureResearchable(std::shared_ptr<Model::Basic::UpgradeModel> feature) {
    if (feature) {
        // The flag picks the list, and duplicates are looked for in that list alone. The scan
        // below runs for a null or already listed feature too.
        auto& list = feature->turretLevelup ? inventory->researchableTurretLevelups : inventory->researchableBuildingFeatures;
        if (std::none_of(list.begin(), list.end(), [&](const auto& m) { return m && SameEntry(*m, *feature); }))
            list.push_back(feature);
    }
    CheckInventory();
}

void InventoryController::OnRemovableFeatureDone(std::shared_ptr<Model::Basic::UpgradeModel> feature) {
    if (!feature) return;
    auto& features = inventory->researchableBuildingFeatures;
    if (std::any_of(features.begin(), features.end(), [&](const auto& m) { return m && SameEntry(*m, *feature); }))
        return;
    EraseIdentity(feature->turretLevelup ? inventory->researchableTurretLevelups : features, feature);
    CheckInventory();
}

void InventoryController::ClearItems(const char* containerName) {
    engine::Transform* ui = Model::Strings::SceneTransforms::MAINUI();
    engine::Transform* container = ui ? VexmoorExtension::FindDeepChild(ui, containerName) : nullptr;
    // Without the UI or the container there is nothing to clear, and the mission start goes on.
    if (!container) return;
    // The loop walks its own copy of the child list, so destroying objects cannot disturb the
    // iteration. A child bearing the container's own name is kept.
    const std::vector<engine::Transform*> children = container->children();
    for (engine::Transform* child : children)
        if (child && child->gameObject().name() != containerName) world().Destroy(&child->gameObject());
}

void InventoryController::OnMissionStarted(std::shared_ptr<Model::Basic::MissionModel> mission) {
    if (!mission) {
        engine::Debug::LogError("InventoryController:OnMissionStarted without a mission, levels kept");
        return;
    }
    // Reached after the null check, so a start event without a mission leaves the inventory and
    // the items on screen untouched.
    inventory->Reset();
    ResetUpgrades();
    ClearItems("Content_Upgrades");
    ClearItems("Content_Buildings");
    GamePlayModel::MAXCONSTRUCTIONLEVEL = mission->maxConstructionLevel;
    GamePlayModel::MAXUPGRADELEVEL = mission->maxUpgradeLevel;
    // A flag left up by a scan of the previous mission would make the level events below drop
    // their scan requests.
    inventory->checking = false;
    // Forced because the new start level may be lower than the current one, which an unforced
    // event would ignore.
    ConstructionEvent::CONST_LVL_UPDATED.Raise(mission->startConstructionLevel, true);
    UpgradeEvent::UPGRADE_LVL_UPDATED.Raise(mission->startUpgradeLevel, true);
    StartCoroutine(EnsureConLvl(), "EnsureConLvl");
}

// Levels raised in the first second (the headquarters being placed) go back to the start levels.
engine::Routine InventoryController::EnsureConLvl() {
    co_await engine::WaitForSeconds{1.f};
    // Reads the mission current after the wait, not the one that started the routine; without one
    // the levels stay, but the mine counters are still zeroed.
    if (const auto& mission = GamePlayModel::MISSION) {
        ConstructionEvent::CONST_LVL_UPDATED.Raise(mission->startConstructionLevel, true);
        UpgradeEvent::UPGRADE_LVL_UPDATED.Raise(mission->startUpgradeLevel, true);
    }
    GamePlayModel::MAXMINES = 0;
    GamePlayModel::CURMINES = 0;
}

}  // namespace Controller
