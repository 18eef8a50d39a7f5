#pragma once
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "services/Model/Network/NetworkData.h"

namespace Model::Basic {
class ObjectModel;
}

namespace Controller {

// Holds the change sets of a two-player game and merges the set last received from the peer
// with the own one, replaying the result as other-unit events. Nothing sends or receives a set
// yet: a transport fills lastDataFromNetwork and calls SynchNetworkData.
class NetworkController : public engine::Component {
public:
    NetworkController();
    // A copy starts with sets of its own: sets belong to one running game.
    NetworkController(const NetworkController& other);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The merge and replay; runs on the main thread, as the replay's listeners change the scene.
    void SynchNetworkData();

    int lockstepId = 0;
    std::shared_ptr<Model::Network::NetworkData> currentNetworkData;
    std::shared_ptr<Model::Network::NetworkData> lastDataFromNetwork;
    std::shared_ptr<Model::Network::NetworkData> lastDataFromOwn;

protected:
    virtual void UpdateListeners(bool toAdd);

private:
    template <class M>
    using List = std::vector<std::shared_ptr<M>>;

    void HandleBuildingData(Model::Network::NetworkData& mergedData);
    void HandleEnemyData(Model::Network::NetworkData& mergedData);
    // The winner of an own entry a and a received entry b.
    std::shared_ptr<Model::Basic::ObjectModel> Merge(const std::shared_ptr<Model::Basic::ObjectModel>& a,
                                                     const std::shared_ptr<Model::Basic::ObjectModel>& b) const;
    template <class M>
    void MergeUpdates(const List<M>& received, const List<M>& own, List<M>& merged) const;
    void ApplyNetworkData(const Model::Network::NetworkData& data);
};

}  // namespace Controller
