/*
 * Manages the player's super weapons from definition to impact. Each weapon type has one entry in
 * availSuperWpns, which counts the powered buildings behind it and holds its countdown. A mission
 * start clears all state and starts one countdown coroutine per type; a finished countdown makes
 * the entry ready. Target selection, click and launch then follow one another through events, and
 * the impact sets the countdown back. flights_ remembers the flying object of each type, and
 * uncounted_ the buildings whose contribution has already been taken away.
 */
#include "building/Controller/SuperWeaponController.h"

#include <algorithm>
#include <string>

#include "core/Design/SuperWeaponSO.h"
#include "core/Extension/GameExtension.h"
#include "core/Extension/GameExtensionHooks.h"
#include "core/Extension/ModelExtension.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/GraphicsConfigModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Basic/SuperWeaponModel.h"
#include "core/Model/Basic/SuperWeaponResearchModel.h"
#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Data/MiniMessageData.h"
#include "core/Model/Event/BattleEvents.h"
#include "core/Model/Event/InputEvent.h"
#include "core/Model/Event/InventoryEvent.h"
#include "core/Model/Event/MenuEvent.h"
#include "core/Model/Event/MiniMessageEvent.h"
#include "core/Model/Event/MissionEvent.h"
#include "core/Model/Event/MultiplayerEvent.h"
#include "core/Model/Event/UpgradeEvent.h"
#include "core/Model/Event/WeaponEvent.h"
#include "core/Model/Library/Library.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/LocalizationManager.h"
#include "engine/Platform.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace Controller {

VEXMOOR_REGISTER_COMPONENT(SuperWeaponController, "SuperWeaponController");

using Extension::GameExtension;
using Extension::GameExtensionHooks;
using Extension::ModelExtension;
using Extension::VexmoorExtension;
using Model::Basic::GamePlayModel;
using Model::Basic::GraphicsConfigModel;
using Model::Basic::SuperWeaponModel;
using Model::Enum::SuperWeaponType;
using namespace Model::Event;

namespace {

void Toast(const char* term, engine::Color32 color) {
    MiniMessageEvent::MINIMESSAGE_CAST.Raise(
        std::make_shared<Model::Data::MiniMessageData>(engine::LocalizationManager::GetTerm(term), color));
}

// The hook may be unset; the sound is then skipped.
void PlaySound(Sounds s) {
    if (GameExtensionHooks::playSound) GameExtensionHooks::playSound(s);
}

}  // namespace

SuperWeaponController* SuperWeaponController::Find() {
    engine::Transform* game = Model::Strings::SceneTransforms::GAME();
    return game ? game->gameObject().GetComponent<SuperWeaponController>() : nullptr;
}

void SuperWeaponController::ReadFields(const engine::FieldReader& fields) {
    BaseController::ReadFields(fields);
    fields.Read("factorLimit", factorLimit);
}

void SuperWeaponController::Awake() {
    BaseController::Awake();
    // The hook can outlive this controller, so it captures a reference that can be tested instead
    // of a bare this, and returns an empty list once the controller is gone. Callers get a copy of
    // the list, but its models are the shared entries themselves.
    GameExtensionHooks::availableSuperWeapons = [self = engine::Ref<SuperWeaponController>(this)] {
        return self ? self->availSuperWpns : std::vector<std::shared_ptr<SuperWeaponModel>>{};
    };
}

void SuperWeaponController::UpdateListeners(bool toAdd) {
    using Self = SuperWeaponController;
    VexmoorExtension::UpdateListener(WeaponEvent::SUPERWEAPON_DEFINED, toAdd, this, &Self::OnWeaponDefined);
    VexmoorExtension::UpdateListener(WeaponEvent::SUPERWEAPON_RESEARCHED, toAdd, this, &Self::OnWeaponResearched);
    // A building can lose its energy first and be destroyed later, so both events reach the same
    // handler; uncounted_ keeps the second one from counting again.
    VexmoorExtension::UpdateListener(BattleEvents::BUILDING_DESTROYED, toAdd, this, &Self::OnBuildingDestroyed);
    VexmoorExtension::UpdateListener(BattleEvents::BUILDING_LOST_ENERGY, toAdd, this, &Self::OnBuildingDestroyed);
    VexmoorExtension::UpdateListener(BattleEvents::BUILDING_GAINED_ENERGY, toAdd, this, &Self::OnBuildingGainedEnergy);
    VexmoorExtension::UpdateListener(WeaponEvent::SUPERWEAPON_LAUNCHED, toAdd, this, &Self::OnLaunched);
    VexmoorExtension::UpdateListener(WeaponEvent::SUPERWEAPON_IMPACT, toAdd, this, &Self::ResetWeapon);
    VexmoorExtension::UpdateListener(WeaponEvent::SUPERWEAPON_INIT_TARGETSELECTION, toAdd, this, &Self::SelectTargetMode);
    VexmoorExtension::UpdateListener(InputEvent::CLICK_NO_UI_NO_HOLD, toAdd, this, &Self::OnClick);
    VexmoorExtension::UpdateListener(WeaponEvent::SUPERWEAPON_TARGET_SELECTED, toAdd, this, &Self::LaunchWeapon);
    VexmoorExtension::UpdateListener(MissionEvent::MISSION_STARTED, toAdd, this, &Self::OnResetAll);
    VexmoorExtension::UpdateListener(UpgradeEvent::UPGRADE_PERFORMED, toAdd, this, &Self::OnUpgradePerformed);
    VexmoorExtension::UpdateListener(InventoryEvent::ITEM_CLICKED, toAdd, this, &Self::OnDisableTargetMode);
    // The menu ends the mission's map, so a target chosen afterwards would have nothing to hit.
    VexmoorExtension::UpdateListener(MenuEvent::MENU_MAIN, toAdd, this, &Self::OnMenuMain);
}

// The type is the key: AddSuperWeapon appends only when this finds nothing, so there is at most
// one entry per type. Null means the weapon is not available yet.
std::shared_ptr<SuperWeaponModel> SuperWeaponController::WpnExists(SuperWeaponType type) const {
    for (const auto& w : availSuperWpns)
        if (w && w->superWeaponType == type) return w;
    return nullptr;
}

std::shared_ptr<SuperWeaponModel> SuperWeaponController::WpnExists(const SuperWeaponModel& model) const {
    return WpnExists(model.superWeaponType);
}

void SuperWeaponController::OnWeaponDefined(std::shared_ptr<SuperWeaponModel> model) {
    if (model) AddSuperWeapon(model, true);
}

void SuperWeaponController::OnWeaponResearched(std::shared_ptr<SuperWeaponModel> model) {
    if (model) AddSuperWeapon(model, false);
}

// Adds a weapon or one more building behind it. With isJustUpdated the weapon is merely made known
// and no building is counted: a definition creates the entry with 0 buildings, then two buildings
// gaining energy raise it to 1 and 2. The entry is a clone, so its countdown and building count
// are kept apart from the model passed in.
void SuperWeaponController::AddSuperWeapon(const std::shared_ptr<SuperWeaponModel>& model, bool isJustUpdated) {
    auto clone = ModelExtension::CloneSWpnModel(*model);
    if (!clone) return;
    auto entry = WpnExists(*clone);
    if (!entry) {
        // hp serves as a two-step charge display: 0 of 1 while charging, 1 of 1 when ready.
        clone->maxHp = 1;
        clone->hp = 0;
        clone->countDownCurrent = clone->countDownTime;
        clone->numBuildings = isJustUpdated ? 0 : 1;
        // The entry is listed before the event goes out, so a handler that looks the weapon up
        // already finds it.
        availSuperWpns.push_back(clone);
        InventoryEvent::WEAPON_ADDED.Raise(clone);
        return;
    }
    if (model->numBuildings == 0) {
        entry->weaponReady = false;
        entry->countDownCurrent = entry->countDownTime;
        entry->hp = 0;
    }
    if (!isJustUpdated) entry->numBuildings += 1;
    engine::Debug::Log("AddNewSuperWeapon: found existing controllerModel: " + Model::Enum::ToName(entry->superWeaponType) +
                       " / numbuildings: " + std::to_string(entry->numBuildings));
}

void SuperWeaponController::OnBuildingGainedEnergy(std::shared_ptr<Model::Basic::BuildingModel> building) {
    if (!building || !GameExtension::IsSuperWeaponBuilding(*building)) return;
    // Once the building counts again, its next loss must be able to subtract again.
    uncounted_.erase(building->id);
    // A copy: adding may raise events whose handlers touch the building's list.
    const auto weapons = *building->superWeaponModels;
    for (const auto& w : weapons)
        if (w && w->isResearched) AddSuperWeapon(w, false);
}

void SuperWeaponController::OnBuildingDestroyed(std::shared_ptr<Model::Basic::BuildingModel> building) {
    if (!building || !GameExtension::IsSuperWeaponBuilding(*building)) return;
    // insert reports false for a building that is already marked. If a power loss took the count
    // from 3 to 2, the later destruction of the same building returns here and the count stays 2.
    // Buildings without an id can't be tracked and are subtracted on each event.
    if (!building->id.empty() && !uncounted_.insert(building->id).second) return;
    for (const auto& w : *building->superWeaponModels) {
        if (!w) continue;
        if (auto entry = WpnExists(*w)) {
            entry->weaponReady = false;
            entry->numBuildings = std::max(0, entry->numBuildings - 1);
        }
    }
}

// Starts a countdown for every type, including weapons that don't exist yet; those routines wait
// for their entry. Running coroutines must be stopped first, or a type would be counted down
// twice.
void SuperWeaponController::Init() {
    for (const auto& member : Model::Enum::EnumInfo<SuperWeaponType>::members)
        StartCoroutine(CountDownSuperWeapon(member.value), "CountDownSuperWeapon");
}

engine::Routine SuperWeaponController::CountDownSuperWeapon(SuperWeaponType wpnType) {
    std::shared_ptr<SuperWeaponModel> entry;
    for (;;) {
        // Looked up before the wait and tested after it, so even a weapon that already exists
        // waits two seconds before its countdown begins. From then on the routine keeps this
        // entry, which is why OnResetAll has to stop the routines when it empties the list.
        entry = WpnExists(wpnType);
        co_await engine::WaitForSeconds{2.f};
        if (entry) break;
    }
    engine::Debug::Log("SuperWeaponController:CountDownSuperWeapon " + Model::Enum::ToName(wpnType));
    for (;;) {
        // More buildings shorten the step: one building gives 1.0 seconds, four give 0.7.
        // factorLimit is the lower bound; at 0.5 it would take over from the seventh building on.
        co_await engine::WaitForSeconds{std::max(factorLimit, 1.1f - 0.1f * static_cast<float>(entry->numBuildings))};
        // A recorded flight whose reference is empty was destroyed without reporting an impact.
        // The reset the impact would have caused is made up for here, as the weapon would
        // otherwise go on counting from the huge value set by ActivateSuperWeapon.
        if (auto flight = flights_.find(wpnType); flight != flights_.end() && !flight->second) {
            engine::Debug::Log("SuperWeaponController:CountDownSuperWeapon flight gone before its impact: " +
                               Model::Enum::ToName(wpnType));
            ResetWeapon(entry);
        }
        // Neither a weapon without powered buildings nor a ready one counts down. The routine
        // stays alive and looks again after an extra second.
        if (entry->numBuildings == 0 || entry->weaponReady) {
            co_await engine::WaitForSeconds{1.f};
            continue;
        }
        entry->countDownCurrent -= 1;
        // With FASTSWPN set, the first step is enough, whatever the countdown still shows.
        if (entry->countDownCurrent <= 0 || GamePlayModel::FASTSWPN) ActivateSuperWeapon(*entry);
    }
}

void SuperWeaponController::ActivateSuperWeapon(SuperWeaponModel& model) {
    model.weaponReady = true;
    model.hp = 1;
    // The large value remains after launch and keeps the countdown far from zero during the
    // flight, until ResetWeapon restores the real time.
    model.countDownCurrent = 999999;
    Toast("message/superweapon/ready", GraphicsConfigModel::POSITIVE_COLOR);
    PlaySound(Sounds::VOX_WPN_MASS_RDY);
    // The event needs a shared pointer and only a reference is at hand, so the entry is looked up
    // by its type.
    if (auto entry = WpnExists(model)) WeaponEvent::SUPERWEAPON_READY.Raise(entry);
}

void SuperWeaponController::SelectTargetMode(std::shared_ptr<SuperWeaponModel> model) {
    if (!model) return;
    currentTargetModel = model;
    inTargetMode = true;
    // Choosing another weapon while already aiming would otherwise leave the previous cursor in
    // the world.
    DestroyIndicator();
    // Target mode is already on at this point, so a touch device aims without a cursor, and a
    // missing template below doesn't prevent aiming either.
    if (engine::Platform::isMobilePlatform()) return;
    engine::GameObject* cursor = Model::Library::Library::Instantiate(TemplateId::TUTORIAL_TARGET_WORLD);
    if (!cursor) return;  // the library has logged the missing template
    // The cursor's view belongs to the interface; it is found by its registered name.
    if (!cursor->AddComponent("SelectTargetIndicatorView"))
        engine::Debug::LogError("SuperWeaponController:SelectTargetMode no SelectTargetIndicatorView registered");
    targetIndicator = engine::Ref<engine::GameObject>(cursor);
}

void SuperWeaponController::OnClick() {
    engine::Debug::Log(std::string("SuperWeaponController::OnClick inTargetMode ") + (inTargetMode ? "True" : "False"));
    if (!inTargetMode) return;
    engine::Vector3 point;
    if (engine::Platform::isMobilePlatform()) {
        const auto touch = engine::Input::GetTouch(0);
        point = engine::Vector3(touch.position.x, touch.position.y, 0.f);
    } else {
        point = engine::Input::mousePosition();
    }
    // The local pointer keeps the weapon for the launch even if a handler clears
    // currentTargetModel.
    auto target = currentTargetModel;
    // The mode ends before the event is raised, so one selection leads to one launch request and a
    // further click does nothing.
    inTargetMode = false;
    DestroyIndicator();
    // Target mode without a weapon (its list was emptied meanwhile) has nothing to launch.
    if (!target) return;
    target->targetPos = GameExtension::ScreenToCellAlign(point);
    WeaponEvent::SUPERWEAPON_TARGET_SELECTED.Raise(target);
}

// A click on any other inventory item cancels the aiming, and so does a null model, because the
// cast fails for both. A click on a super weapon leaves the mode alone.
void SuperWeaponController::OnDisableTargetMode(std::shared_ptr<Model::Basic::ObjectModel> model) {
    if (std::dynamic_pointer_cast<SuperWeaponModel>(model)) return;
    currentTargetModel.reset();
    LeaveTargetMode();
}

void SuperWeaponController::LeaveTargetMode() {
    inTargetMode = false;
    DestroyIndicator();
}

// Does nothing when no cursor exists, so callers needn't check first.
void SuperWeaponController::DestroyIndicator() {
    if (engine::GameObject* cursor = targetIndicator.get()) world().Destroy(cursor);
    targetIndicator = {};
}

void SuperWeaponController::LaunchWeapon(std::shared_ptr<SuperWeaponModel> model) {
    if (!model) return;
    // Outside single player the request is only handed on as an event; readiness is not tested and
    // no flight is created here.
    if (!GamePlayModel::SINGLEPLAYER) {
        MultiplayerEvent::UNIT_ADDED.Raise(model);
        return;
    }
    auto entry = WpnExists(*model);
    if (!entry) {
        engine::Debug::LogError("SuperWeaponController:LaunchWeapon no such weapon: " + Model::Enum::ToName(model->superWeaponType));
        return;
    }
    // Only a charged weapon flies; a second target request for a weapon on its way is refused.
    if (!entry->weaponReady) {
        engine::Debug::Log("SuperWeaponController:LaunchWeapon not ready: " + Model::Enum::ToName(entry->superWeaponType));
        return;
    }
    // The model in the event may be a different object of the same type. The flight works with the
    // stored entry, so the target has to be copied over.
    if (entry != model) entry->targetPos = model->targetPos;
    engine::GameObject* flight =
        Model::Library::Library::Instantiate(GameExtension::GetLibraryTemplate(entry->superWeaponType),
                                             Model::Strings::SceneTransforms::PROJECTILES());
    if (!flight) return;  // the library has logged the missing template; the weapon stays ready
    flight->transform().setPosition(entry->targetPos);
    // initFlight connects the new object with its weapon and returns false if it can't. The object
    // is then removed, and as weaponReady is cleared only further down, the weapon can be launched
    // again.
    if (!initFlight || !initFlight(*flight, entry)) {
        engine::Debug::LogError("SuperWeaponController:LaunchWeapon template without a flight view: " + flight->name());
        world().Destroy(flight);
        return;
    }
    entry->weaponReady = false;
    // Recorded before the launch event, so the countdown routine can notice a flight that vanishes
    // without an impact.
    flights_[entry->superWeaponType] = engine::Ref<engine::GameObject>(flight);
    WeaponEvent::SUPERWEAPON_LAUNCHED.Raise(entry);
}

void SuperWeaponController::OnLaunched(std::shared_ptr<SuperWeaponModel>) {
    Toast("message/superweapon/launched", GraphicsConfigModel::DEFAULT_COLOR);
}

void SuperWeaponController::ResetWeapon(std::shared_ptr<SuperWeaponModel> model) {
    if (!model) return;
    // Erased before the entry is looked up, so the record goes even when the weapon is no longer
    // listed.
    flights_.erase(model->superWeaponType);
    auto entry = WpnExists(*model);
    if (!entry) return;
    entry->weaponReady = false;
    entry->countDownCurrent = entry->countDownTime;
    entry->hp = 0;
}

void SuperWeaponController::OnUpgradePerformed(std::shared_ptr<Model::Basic::UpgradeModel> upgrade) {
    // Only upgrades whose type name contains SWPN_ matter here.
    if (!upgrade || Model::Enum::ToName(upgrade->upgradeType).find("SWPN_") == std::string::npos) return;
    for (const auto& entry : availSuperWpns) {
        if (!entry) continue;
        auto so = ModelExtension::GetSOFromSWpn(entry->superWeaponType);
        if (!so) continue;
        // The damage is worked out from the design value, not from the entry's current one, so
        // repeated upgrades don't pile up on each other.
        entry->dmg = GameExtension::Upgrade(Model::Enum::UpgradeCategoryType::DAMAGE, so->dmg,
                                            Model::Basic::SuperWeaponResearchModel::SWPN_DAMAGE_LEVEL);
        engine::Debug::Log("SuperWeaponController::OnUpgradePerformed " + std::to_string(entry->dmg));
    }
}

void SuperWeaponController::OnResetAll(std::shared_ptr<Model::Basic::MissionModel>) {
    // The order matters: the old countdowns hold entries of the old list and must end before it is
    // emptied, and Init comes last so that its new routines aren't stopped as well.
    StopAllCoroutines();
    availSuperWpns.clear();
    uncounted_.clear();
    flights_.clear();
    currentTargetModel.reset();
    // Target mode ends too: a click on the new map would otherwise launch nothing or a stale weapon.
    LeaveTargetMode();
    if (engine::Transform* ui = Model::Strings::SceneTransforms::MAINUI())
        if (engine::Transform* content = VexmoorExtension::FindDeepChild(ui, "Content_Superweapons"))
            for (int i = content->childCount() - 1; i >= 0; --i) world().Destroy(&content->GetChild(i)->gameObject());
    Init();
}

// Only the aiming ends here; weapons and their countdowns stay until the next mission start clears
// them.
void SuperWeaponController::OnMenuMain() {
    currentTargetModel.reset();
    LeaveTargetMode();
}

}  // namespace Controller
