/*
 * Collects the changes of the own units for the next sync. The added, removed and updated events
 * each lead to a handler that finds the model's kind by dynamic cast and appends the pointer to
 * the matching list of currentNetworkData. SynchNetworkData in the base class then takes that same
 * set as the own side of the merge. The lists hold shared pointers, so the merge sees a model as
 * it is at sync time, not as it was when its event was raised.
 */
#include "services/Controller/NetworkGameController.h"

#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/EnemyModel.h"
#include "core/Model/Basic/ProjectileModel.h"
#include "core/Model/Basic/ResourceModel.h"
#include "core/Model/Event/MultiplayerEvent.h"
#include "engine/ComponentRegistry.h"

namespace Controller {

VEXMOOR_REGISTER_COMPONENT(NetworkGameController, "NetworkGameController");

using Extension::VexmoorExtension;
using Model::Basic::BuildingModel;
using Model::Basic::EnemyModel;
using Model::Basic::ObjectModel;
using Model::Basic::ProjectileModel;
using Model::Basic::ResourceModel;
using Model::Enum::ResourceType;
using Model::Event::MultiplayerEvent;
using Model::Network::NetworkData;

// The base calls this with true from OnEnable and with false from OnDisable, so changes announced
// while the component is disabled are not collected.
void NetworkGameController::UpdateListeners(bool toAdd) {
    VexmoorExtension::UpdateListener(MultiplayerEvent::UNIT_ADDED, toAdd, this, &NetworkGameController::OnUnitAdded);
    VexmoorExtension::UpdateListener(MultiplayerEvent::UNIT_REMOVED, toAdd, this, &NetworkGameController::OnUnitRemoved);
    VexmoorExtension::UpdateListener(MultiplayerEvent::UNIT_UPDATED, toAdd, this, &NetworkGameController::OnUnitUpdated);
}

// Every call appends: a unit changed three times stands three times in the set.
void NetworkGameController::OnUnitAdded(const std::shared_ptr<ObjectModel>& m) {
    // The first cast that succeeds decides the list. A null model fails every cast and is ignored.
    if (auto e = std::dynamic_pointer_cast<EnemyModel>(m)) AddEnemy(e);
    else if (auto b = std::dynamic_pointer_cast<BuildingModel>(m)) AddBuilding(b);
    else if (auto p = std::dynamic_pointer_cast<ProjectileModel>(m)) AddProjectile(p);
    else if (auto r = std::dynamic_pointer_cast<ResourceModel>(m)) AddResource(r);
}

// There is no projectile branch here or in OnUnitUpdated, so a projectile enters the set only when
// it is added.
void NetworkGameController::OnUnitRemoved(const std::shared_ptr<ObjectModel>& m) {
    if (auto e = std::dynamic_pointer_cast<EnemyModel>(m)) RemoveEnemy(e);
    else if (auto b = std::dynamic_pointer_cast<BuildingModel>(m)) DestroyBuilding(b);
    else if (auto r = std::dynamic_pointer_cast<ResourceModel>(m)) RemoveResource(r);
}

void NetworkGameController::OnUnitUpdated(const std::shared_ptr<ObjectModel>& m) {
    if (auto e = std::dynamic_pointer_cast<EnemyModel>(m)) UpdateEnemy(e);
    else if (auto b = std::dynamic_pointer_cast<BuildingModel>(m)) UpdateBuilding(b);
    else if (auto r = std::dynamic_pointer_cast<ResourceModel>(m)) UpdateResource(r);
}

// The filing methods call this anew for each model, because the pointer may have been replaced or
// cleared since the last event.
NetworkData& NetworkGameController::Current() {
    if (!currentNetworkData) currentNetworkData = std::make_shared<NetworkData>();
    return *currentNetworkData;
}

void NetworkGameController::AddBuilding(const std::shared_ptr<BuildingModel>& m) { Current().buildingData.newBuildings.push_back(m); }
void NetworkGameController::DestroyBuilding(const std::shared_ptr<BuildingModel>& m) {
    Current().buildingData.destroyedBuildings.push_back(m);
}
void NetworkGameController::UpdateBuilding(const std::shared_ptr<BuildingModel>& m) {
    Current().buildingData.updatedBuildings.push_back(m);
}
void NetworkGameController::AddEnemy(const std::shared_ptr<EnemyModel>& m) { Current().enemyData.newEnemies.push_back(m); }
void NetworkGameController::RemoveEnemy(const std::shared_ptr<EnemyModel>& m) { Current().enemyData.destroyedEnemies.push_back(m); }
void NetworkGameController::UpdateEnemy(const std::shared_ptr<EnemyModel>& m) { Current().enemyData.updatedEnemies.push_back(m); }
void NetworkGameController::AddProjectile(const std::shared_ptr<ProjectileModel>& m) {
    Current().projectileData.addedProjectiles.push_back(m);
}

// EXOGAS goes to the exo list and every other type to the materials list. The conditional yields a
// reference to the chosen list, so the push changes the set itself and not a copy. The model must
// not be null, which the cast in OnUnitAdded ensures.
void NetworkGameController::AddResource(const std::shared_ptr<ResourceModel>& m) {
    auto& r = Current().resourcesData;
    (m->resourceType == ResourceType::EXOGAS ? r.addedExo : r.addedMaterials).push_back(m);
}
void NetworkGameController::RemoveResource(const std::shared_ptr<ResourceModel>& m) {
    auto& r = Current().resourcesData;
    (m->resourceType == ResourceType::EXOGAS ? r.removedExo : r.removedMaterials).push_back(m);
}
void NetworkGameController::UpdateResource(const std::shared_ptr<ResourceModel>& m) {
    auto& r = Current().resourcesData;
    (m->resourceType == ResourceType::EXOGAS ? r.updatedExo : r.updatedMaterials).push_back(m);
}

}  // namespace Controller
