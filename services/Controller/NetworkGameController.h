/*
 * Adds the recording side to the merging base class: event handlers take any unit model and pass
 * it to a private method for its kind, which appends it to the set the base merges.
 */
#pragma once
#include <memory>

#include "services/Controller/NetworkController.h"

namespace Model::Basic {
class ObjectModel;
}

namespace Controller {

// Files every own-unit announcement into the change set being collected, by the model's kind.
class NetworkGameController : public NetworkController {
public:
    NetworkGameController() = default;
    // The base copy constructor gives the copy empty sets of its own, so changes recorded by one
    // controller do not show up in the other.
    NetworkGameController(const NetworkGameController& other) : NetworkController(other) {}

    void OnUnitAdded(const std::shared_ptr<Model::Basic::ObjectModel>& m);
    void OnUnitRemoved(const std::shared_ptr<Model::Basic::ObjectModel>& m);
    void OnUnitUpdated(const std::shared_ptr<Model::Basic::ObjectModel>& m);

protected:
    // Overrides the base's empty version, which OnEnable and OnDisable call.
    void UpdateListeners(bool toAdd) override;

private:
    void AddBuilding(const std::shared_ptr<Model::Basic::BuildingModel>& m);
    void DestroyBuilding(const std::shared_ptr<Model::Basic::BuildingModel>& m);
    void UpdateBuilding(const std::shared_ptr<Model::Basic::BuildingModel>& m);
    void AddEnemy(const std::shared_ptr<Model::Basic::EnemyModel>& m);
    void RemoveEnemy(const std::shared_ptr<Model::Basic::EnemyModel>& m);
    void UpdateEnemy(const std::shared_ptr<Model::Basic::EnemyModel>& m);
    void AddProjectile(const std::shared_ptr<Model::Basic::ProjectileModel>& m);
    void AddResource(const std::shared_ptr<Model::Basic::ResourceModel>& m);
    void RemoveResource(const std::shared_ptr<Model::Basic::ResourceModel>& m);
    // The three resource methods read resourceType to choose between the exo and the materials
    // lists.
    void UpdateResource(const std::shared_ptr<Model::Basic::ResourceModel>& m);
    // The set being collected; a fresh one if a transport dropped it.
    Model::Network::NetworkData& Current();
};

}  // namespace Controller
