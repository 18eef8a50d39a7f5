#include "services/Controller/NetworkController.h"

#include <algorithm>
#include <string>

#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/EnemyModel.h"
#include "core/Model/Event/MultiplayerEvent.h"
#include "engine/Debug.h"

namespace Controller {

using Model::Basic::BuildingModel;
using Model::Basic::EnemyModel;
using Model::Basic::ObjectModel;
using Model::Event::MultiplayerEvent;
using Model::Network::NetworkData;

namespace {

// Two buildings stand on the same spot when they are this close.
constexpr float kSamePositionSq = 1e-10f;
// How far a received building is moved off an own one of its type.
constexpr float kClashShiftX = 4.f;

template <class M>
bool HoldsId(const std::vector<std::shared_ptr<M>>& list, const std::string& id) {
    return std::any_of(list.begin(), list.end(), [&](const auto& m) { return m && m->id == id; });
}

template <class M>
void AppendAll(const std::vector<std::shared_ptr<M>>& from, std::vector<std::shared_ptr<M>>& to) {
    for (const auto& m : from)
        if (m) to.push_back(m);
}

}  // namespace

NetworkController::NetworkController()
    : currentNetworkData(std::make_shared<NetworkData>()),
      lastDataFromNetwork(std::make_shared<NetworkData>()),
      lastDataFromOwn(std::make_shared<NetworkData>()) {}

NetworkController::NetworkController(const NetworkController& other)
    : engine::Component(other),
      lockstepId(other.lockstepId),
      currentNetworkData(std::make_shared<NetworkData>()),
      lastDataFromNetwork(std::make_shared<NetworkData>()),
      lastDataFromOwn(std::make_shared<NetworkData>()) {}

// Nothing was handed to a sync yet, so there is nothing the peer still waits for.
void NetworkController::Awake() {
    if (lastDataFromOwn) lastDataFromOwn->synchronized = true;
}

void NetworkController::OnEnable() { UpdateListeners(true); }
void NetworkController::OnDisable() { UpdateListeners(false); }
void NetworkController::UpdateListeners(bool) {}

void NetworkController::SynchNetworkData() {
    engine::Debug::Log("NetworkController::ApplyNetworkData ");
    // A transport may have dropped a set: an empty one stands in, so the merge never reads null.
    if (!currentNetworkData) {
        engine::Debug::LogError("NetworkController::SynchNetworkData no own change set, starting an empty one");
        currentNetworkData = std::make_shared<NetworkData>();
    }
    if (!lastDataFromNetwork) {
        engine::Debug::LogError("NetworkController::SynchNetworkData no received change set, merging an empty one");
        lastDataFromNetwork = std::make_shared<NetworkData>();
    }
    // The own set stays the one being collected: each sync sees every own change so far.
    lastDataFromOwn = currentNetworkData;

    const NetworkData& in = *lastDataFromNetwork;
    engine::Debug::Log(
        "NetworkController::SendNetworkData  lockstepID " + std::to_string(in.lockstepId) + " new exo " +
        std::to_string(in.resourcesData.addedExo.size()) + " updated exo  " +
        std::to_string(in.resourcesData.updatedExo.size()) + " removed exo " +
        std::to_string(in.resourcesData.removedExo.size()) + " new mat " +
        std::to_string(in.resourcesData.addedMaterials.size()) + " updated mat " +
        std::to_string(in.resourcesData.updatedMaterials.size()) + " removed mat " +
        std::to_string(in.resourcesData.removedMaterials.size()) + " new buildings " +
        std::to_string(in.buildingData.newBuildings.size()) + " updated buildings " +
        std::to_string(in.buildingData.updatedBuildings.size()) + " removed buildings " +
        std::to_string(in.buildingData.destroyedBuildings.size()) + " new enemies " +
        std::to_string(in.enemyData.newEnemies.size()) + " updated enemies " +
        std::to_string(in.enemyData.updatedEnemies.size()) + " removed enemies " +
        std::to_string(in.enemyData.destroyedEnemies.size()));

    NetworkData merged;
    HandleBuildingData(merged);
    HandleEnemyData(merged);
    // Held apart: a listener of the replay may hand over another own set.
    auto own = lastDataFromOwn;
    ApplyNetworkData(merged);
    own->synchronized = true;
}

std::shared_ptr<ObjectModel> NetworkController::Merge(const std::shared_ptr<ObjectModel>& a,
                                                      const std::shared_ptr<ObjectModel>& b) const {
    // On equal times the peer's entry wins.
    return lastDataFromNetwork->time < lastDataFromOwn->time ? a : b;
}

template <class M>
void NetworkController::MergeUpdates(const List<M>& received, const List<M>& own, List<M>& merged) const {
    // Own updates of other units enter as soon as the peer sent any update of a different unit.
    for (const auto& r : received) {
        if (!r) continue;
        for (const auto& o : own)
            if (o && o->id != r->id && !HoldsId(merged, o->id)) merged.push_back(o);
    }
    for (const auto& r : received) {
        if (!r) continue;
        if (!HoldsId(own, r->id)) {
            merged.push_back(r);
            continue;
        }
        for (const auto& o : own) {
            if (!o || o->id != r->id) continue;
            auto winner = std::static_pointer_cast<M>(Merge(o, r));
            if (!HoldsId(merged, winner->id)) merged.push_back(winner);
        }
    }
}

void NetworkController::HandleBuildingData(NetworkData& mergedData) {
    const auto& received = lastDataFromNetwork->buildingData;
    const auto& own = lastDataFromOwn->buildingData;
    auto& out = mergedData.buildingData;

    // Both players placed the same kind of building on one spot: the peer's moves aside, once.
    for (const auto& b : received.newBuildings) {
        if (!b) continue;
        const bool clash = std::any_of(own.newBuildings.begin(), own.newBuildings.end(), [&](const auto& o) {
            return o && o->buildingType == b->buildingType && (o->position - b->position).sqrMagnitude() < kSamePositionSq;
        });
        if (clash) b->position.x += kClashShiftX;
    }
    AppendAll(received.newBuildings, out.newBuildings);
    AppendAll(own.newBuildings, out.newBuildings);
    MergeUpdates(received.updatedBuildings, own.updatedBuildings, out.updatedBuildings);
    AppendAll(received.destroyedBuildings, out.destroyedBuildings);
    AppendAll(own.destroyedBuildings, out.destroyedBuildings);
}

void NetworkController::HandleEnemyData(NetworkData& mergedData) {
    const auto& received = lastDataFromNetwork->enemyData;
    const auto& own = lastDataFromOwn->enemyData;
    auto& out = mergedData.enemyData;
    AppendAll(received.newEnemies, out.newEnemies);
    AppendAll(own.newEnemies, out.newEnemies);
    MergeUpdates(received.updatedEnemies, own.updatedEnemies, out.updatedEnemies);
    AppendAll(received.destroyedEnemies, out.destroyedEnemies);
    AppendAll(own.destroyedEnemies, out.destroyedEnemies);
}

void NetworkController::ApplyNetworkData(const NetworkData& data) {
    const auto& b = data.buildingData;
    const auto& e = data.enemyData;
    engine::Debug::Log("NetworkController::ApplyNetworkData sending events... new buildings: " +
                       std::to_string(b.newBuildings.size()) + "new enemies: " + std::to_string(e.newEnemies.size()) +
                       "updated buildings: " + std::to_string(b.updatedBuildings.size()) +
                       "updated enemies: " + std::to_string(e.updatedEnemies.size()) +
                       "dest buildings: " + std::to_string(b.destroyedBuildings.size()) +
                       "dest enemies: " + std::to_string(e.destroyedEnemies.size()));
    for (const auto& m : b.newBuildings) MultiplayerEvent::OTHER_UNIT_ADDED.Raise(m);
    for (const auto& m : e.newEnemies) MultiplayerEvent::OTHER_UNIT_ADDED.Raise(m);
    // A destroyed unit reaches its counterpart as an update: the view takes the received model.
    for (const auto& m : b.updatedBuildings) MultiplayerEvent::OTHER_UNIT_UPDATED.Raise(m);
    for (const auto& m : e.updatedEnemies) MultiplayerEvent::OTHER_UNIT_UPDATED.Raise(m);
    for (const auto& m : b.destroyedBuildings) MultiplayerEvent::OTHER_UNIT_UPDATED.Raise(m);
    for (const auto& m : e.destroyedEnemies) MultiplayerEvent::OTHER_UNIT_UPDATED.Raise(m);
}

}  // namespace Controller
