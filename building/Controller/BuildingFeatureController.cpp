/*
 * Listens to battle, mission and feature events and turns them into static values in
 * GamePlayModel. An energy gain sets a flag outright, while a loss recomputes it from
 * ConstructionModel::constructedBuildings without the building that is going, because several
 * buildings can hold the same flag up. Auto-recycling is written from two sides, by station power
 * and by its feature event. A mission start resets the values that depend on power, so buildings
 * count for the new mission only when they gain energy after it. Enemy deaths take a separate path
 * that spawns a scrap object and hands it its amount.
 */
#include "building/Controller/BuildingFeatureController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "building/View/Resources/RecycleableMaterialView.h"
#include "core/Extension/GameExtension.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/ConstructionModel.h"
#include "core/Model/Basic/EnemyModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/GraphicsConfigModel.h"
#include "core/Model/Basic/TurretModel.h"
#include "core/Model/Basic/UpgradeModel.h"
#include "core/Model/Event/BattleEvents.h"
#include "core/Model/Event/FeatureEvent.h"
#include "core/Model/Event/MissionEvent.h"
#include "core/Model/Event/UpgradeEvent.h"
#include "core/Model/Library/Library.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/BoxCollider.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace Controller {

VEXMOOR_REGISTER_COMPONENT(BuildingFeatureController, "BuildingFeatureController");

using Extension::GameExtension;
using Extension::VexmoorExtension;
using Model::Basic::BuildingModel;
using Model::Basic::GamePlayModel;
using Model::Enum::BuildingStateType;
using Model::Enum::BuildingType;
using Model::Enum::FeatureType;
using namespace Model::Event;

void BuildingFeatureController::UpdateListeners(bool toAdd) {
    using Self = BuildingFeatureController;
    // Destruction and power loss share one handler, so the same building can pass through it
    // twice. The flags survive that because they are recomputed from the other buildings rather
    // than counted down.
    VexmoorExtension::UpdateListener(BattleEvents::BUILDING_DESTROYED, toAdd, this, &Self::OnBuildingLostEnergy);
    VexmoorExtension::UpdateListener(BattleEvents::BUILDING_LOST_ENERGY, toAdd, this, &Self::OnBuildingLostEnergy);
    VexmoorExtension::UpdateListener(BattleEvents::BUILDING_GAINED_ENERGY, toAdd, this, &Self::OnBuildingGainedEnergy);
    VexmoorExtension::UpdateListener(BattleEvents::ENEMY_DESTROYED, toAdd, this, &Self::OnEnemyDestroyed);
    VexmoorExtension::UpdateListener(MissionEvent::MISSION_STARTED, toAdd, this, &Self::OnMissionStart);
    VexmoorExtension::UpdateListener(FeatureEvent::FEATURE_INSTANTHARVEST_CHANGED, toAdd, this, &Self::OnInstantHarvest);
    VexmoorExtension::UpdateListener(FeatureEvent::FEATURE_DOUBLEMONEY_CHANGED, toAdd, this, &Self::OnDoubleMoney);
    VexmoorExtension::UpdateListener(FeatureEvent::FEATURE_TRIPLEMONEY_CHANGED, toAdd, this, &Self::OnTripleMoney);
    VexmoorExtension::UpdateListener(FeatureEvent::FEATURE_AUTORECYCLE_CHANGED, toAdd, this, &Self::OnAutoRecycle);
}

namespace {

// The first entry of the type decides, even if a later duplicate is bought. Null entries are
// skipped, and a feature that is researched but whose upgrade is not yet performed counts as
// inactive.
bool FeatureActive(const BuildingModel& b, FeatureType type) {
    if (!b.featureModels) return false;
    for (const auto& f : *b.featureModels)
        if (f && f->featureType == type) return f->isResearched && f->upgradePerformed;
    return false;
}

// A powered recycle station other than `except` that has bought auto-recycling.
bool PoweredAutoRecycler(const BuildingModel* except) {
    // Power and purchase must meet in one building: a powered station without the feature next to
    // an unpowered one that has it gives false.
    for (const auto& b : Model::Basic::ConstructionModel::constructedBuildings)
        if (b && b.get() != except && b->buildingType == BuildingType::RECYCLE_STATION && b->hasEnergy &&
            FeatureActive(*b, FeatureType::RS_AUTORECYCLE))
            return true;
    return false;
}

// The first feature of the type on the building decides: bought sets the flag; not bought
// clears it unless another building still has it bought.
void FollowFeature(const std::shared_ptr<BuildingModel>& b, FeatureType type, bool& flag) {
    // A missing building, a missing list or a list without the type leaves the flag exactly as it
    // was; only a found entry may change it.
    if (!b || !b->featureModels) return;
    for (const auto& f : *b->featureModels) {
        if (!f || f->featureType != type) continue;
        if (f->isResearched && f->upgradePerformed)
            flag = true;
        else if (!GameExtension::HasStillFeature(type))
            flag = false;
        return;
    }
}

}  // namespace

// Works on the name of the turret type, so each type with upper-case "MINE" in its name counts.
// Renaming a type or adding one with these letters therefore changes who raises the mine
// allowance. A building that is no TurretModel gives false.
bool BuildingFeatureController::IsMineTurret(const BuildingModel& b) {
    const auto* t = dynamic_cast<const Model::Basic::TurretModel*>(&b);
    return t && Model::Enum::ToName(t->turretType).find("MINE") != std::string::npos;
}

bool BuildingFeatureController::CheckAvailabilityAndEnergy(BuildingType t, const BuildingModel* except) {
    // These two name no concrete kind of building. Without this line a powered entry whose type is
    // NONE, as a turret's can be, would match a query for NONE.
    if (t == BuildingType::NONE || t == BuildingType::ANY) return false;
    for (const auto& b : Model::Basic::ConstructionModel::constructedBuildings)
        if (b && b.get() != except && b->buildingType == t && b->hasEnergy) return true;
    return false;
}

// Compares shared pointers, so a beacon that gains energy twice is still listed once. The size is
// logged whether or not the list grew.
void BuildingFeatureController::AddDistractionBeacon(const std::shared_ptr<BuildingModel>& b) {
    auto& list = GamePlayModel::DISTRACTION;
    if (std::find(list.begin(), list.end(), b) == list.end()) list.push_back(b);
    engine::Debug::Log("BuildingFeatureController:AddDistractionBeacon " + std::to_string(list.size()));
}

// A beacon that is not in the list changes nothing, so a power loss followed by the destruction of
// the same beacon needs no extra check.
void BuildingFeatureController::RemoveDistractionBeacon(const std::shared_ptr<BuildingModel>& b) {
    auto& list = GamePlayModel::DISTRACTION;
    list.erase(std::remove(list.begin(), list.end(), b), list.end());
}

void BuildingFeatureController::OnMissionStart(std::shared_ptr<Model::Basic::MissionModel>) {
    // Money and harvest flags follow their features, which the old map's buildings clear as they go.
    GamePlayModel::RECYCLING = false;
    // Reset here although a feature event drives it too, since it also depends on power: a station
    // that bought it raises it again in OnBuildingGainedEnergy.
    GamePlayModel::AUTORECYCLING = false;
    GamePlayModel::FLAMETHROWERS = false;
    GamePlayModel::RADAR = false;
    GamePlayModel::RESEARCHING = false;
    GamePlayModel::DISTRACTION.clear();
    GamePlayModel::MAXMINES = 0;
    GamePlayModel::CURMINES = 0;
}

void BuildingFeatureController::OnBuildingGainedEnergy(std::shared_ptr<BuildingModel> b) {
    // A building in its fall is already reported lost: a late energy check must not raise a flag
    // that nothing would clear again.
    if (!b || b->stateType == BuildingStateType::DESTROY) return;
    // One powered building of a type is enough for its flag, so a gain needs no scan of the
    // others; only a loss does.
    switch (b->buildingType) {
        case BuildingType::RECYCLE_STATION:
            GamePlayModel::RECYCLING = true;
            // A station that bought auto-recycling takes it up again with its power.
            if (FeatureActive(*b, FeatureType::RS_AUTORECYCLE)) GamePlayModel::AUTORECYCLING = true;
            break;
        case BuildingType::OIL_STATION: GamePlayModel::FLAMETHROWERS = true; break;
        case BuildingType::RADAR_STATION: GamePlayModel::RADAR = true; break;
        case BuildingType::RESEARCH_LAB: GamePlayModel::RESEARCHING = true; break;
        case BuildingType::DISTRACTION_BEACON: AddDistractionBeacon(b); break;
        default: break;
    }
    // Two mine turrets that gain energy bring the allowance to 80, and losing one takes it back to
    // 40. Unlike the flags this is a running sum, so a repeated gain event for the same turret
    // would add its share again.
    if (IsMineTurret(*b)) GamePlayModel::MAXMINES += kMinesPerTurret;
    // Asks for an unlock scan and lets the views look at their features again; the level stays.
    UpgradeEvent::UPGRADE_LVL_UPDATED.Raise(GamePlayModel::UPGRADELEVEL, false);
}

void BuildingFeatureController::OnBuildingLostEnergy(std::shared_ptr<BuildingModel> b) {
    if (!b) return;
    // The building lost or destroyed never counts, registered or not.
    const BuildingModel* gone = b.get();
    // The scans leave out `gone` because it may still be registered and marked as powered at this
    // point; ConstructionController removes it on the same destroy event, and nothing here relies
    // on which listener runs first. With two powered radar stations, losing one finds the other
    // and RADAR stays true; losing the second finds none and clears it.
    switch (b->buildingType) {
        case BuildingType::RECYCLE_STATION:
            // Assigned before AUTORECYCLING, which reads the fresh value.
            GamePlayModel::RECYCLING = CheckAvailabilityAndEnergy(BuildingType::RECYCLE_STATION, gone);
            // Only a powered station that bought it keeps auto-recycling on.
            GamePlayModel::AUTORECYCLING = GamePlayModel::RECYCLING && PoweredAutoRecycler(gone);
            break;
        case BuildingType::RESEARCH_LAB:
            GamePlayModel::RESEARCHING = CheckAvailabilityAndEnergy(BuildingType::RESEARCH_LAB, gone);
            break;
        case BuildingType::RADAR_STATION: GamePlayModel::RADAR = CheckAvailabilityAndEnergy(BuildingType::RADAR_STATION, gone); break;
        case BuildingType::OIL_STATION:
            GamePlayModel::FLAMETHROWERS = CheckAvailabilityAndEnergy(BuildingType::OIL_STATION, gone);
            break;
        case BuildingType::DISTRACTION_BEACON: RemoveDistractionBeacon(b); break;
        default: break;
    }
    // Taken back once: by the loss or by the destruction, whichever comes first. A turret already
    // falling (its destruction counted) gives nothing back again on a last energy check.
    if (IsMineTurret(*b) && b->hadEnergy && b->stateType != BuildingStateType::DESTROY) GamePlayModel::MAXMINES -= kMinesPerTurret;
}

void BuildingFeatureController::OnInstantHarvest(std::shared_ptr<BuildingModel> b) {
    FollowFeature(b, FeatureType::C_INSTANT_HARVEST, GamePlayModel::INSTANT_HARVEST);
}
void BuildingFeatureController::OnDoubleMoney(std::shared_ptr<BuildingModel> b) {
    FollowFeature(b, FeatureType::RS_DOUBLEMONEY, GamePlayModel::DOUBLEMONEY);
}
void BuildingFeatureController::OnTripleMoney(std::shared_ptr<BuildingModel> b) {
    FollowFeature(b, FeatureType::RS_TRIPLEMONEY, GamePlayModel::TRIPLEMONEY);
}
// This flag is shared with the energy handlers, and the latest event wins: a purchase raises it at
// once, and a later energy loss of a station recomputes it from the powered stations.
void BuildingFeatureController::OnAutoRecycle(std::shared_ptr<BuildingModel> b) {
    FollowFeature(b, FeatureType::RS_AUTORECYCLE, GamePlayModel::AUTORECYCLING);
}

int BuildingFeatureController::KillBounty(int maxHp) {
    // Widened to 64 bits before multiplying, so that neither the modifier nor the tripling can
    // overflow an int on the way to the clamp.
    const long long base = static_cast<long long>(maxHp) * GamePlayModel::CASHGAINMODIFYER;
    // The two money flags do not stack. With 50 hit points and a modifier of 2 the base is 100:
    // double money pays 200, triple money 300, and both together still 300.
    const long long paid = GamePlayModel::TRIPLEMONEY ? base * 3 : GamePlayModel::DOUBLEMONEY ? base * 2 : base;
    // A paid value of 3000000000 becomes 2147483647 instead of wrapping to a negative number. The
    // lower bound is one above the smallest int, so the result can also be negated without
    // overflow.
    return static_cast<int>(std::clamp<long long>(paid, -2147483647LL, 2147483647LL));
}

void BuildingFeatureController::OnEnemyDestroyed(std::shared_ptr<Model::Basic::EnemyModel> e) {
    if (!e || !e->dropsRecyclableMaterial) return;
    engine::GameObject* go = Model::Library::Library::Instantiate(TemplateId::RESOURCE_MATERIAL_RECYCLEABLE,
                                                                  Model::Strings::SceneTransforms::MATERIALS_RECYCLEABLE());
    if (!go) {
        engine::Debug::LogError("BuildingFeatureController:OnEnemyDestroyed no scrap template; nothing dropped");
        return;
    }
    // Where the enemy fell, on the ground (a plane's wreck lies on the map, not in the air).
    go->transform().setPosition(engine::Vector3(e->position.x, e->position.y, Model::Basic::GraphicsConfigModel::Z_RESOURCE));
    auto* view = go->GetComponent<View::Resources::RecycleableMaterialView>();
    if (!view) {
        engine::Debug::LogError("BuildingFeatureController:OnEnemyDestroyed the scrap template has no scrap view");
        // The object already exists in the world at this point, so it is taken out again rather
        // than left lying without a view to run it.
        world().Destroy(go);
        return;
    }
    engine::Vector2 bounds(1.f, 1.f);
    if (auto* box = go->GetComponent<engine::BoxCollider>()) {
        // The extents are half sizes, so extents of 0.5 give a width of 1. Without a collider the
        // 1 by 1 default above stands.
        const engine::Vector3 size = box->bounds().extents * 2.f;
        bounds = engine::Vector2(size.x, size.y);
    }
    // A tenth of the hit points, rounded down, plus one, so that even a weak enemy drops
    // something: 5 hit points give 0 + 1 = 1, and 95 give 9 + 1 = 10.
    const int amount = static_cast<int>(std::floor(static_cast<float>(e->maxHp) * 0.1f)) + 1;
    view->Init(nullptr, engine::Vector3Int(0, 0, 0), nullptr, bounds, amount);
}

}  // namespace Controller
