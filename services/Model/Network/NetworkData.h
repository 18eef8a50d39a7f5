#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/Model/Basic/GamePlayModel.h"
#include "services/Model/Network/NetworkBuildingData.h"
#include "services/Model/Network/NetworkEnemyData.h"
#include "services/Model/Network/NetworkProjectileData.h"
#include "services/Model/Network/NetworkResourcesData.h"

namespace Model::Network {

// One change set of a two-player game: what changed on one side since the sets were started.
// A new set has all four parts with empty lists.
class NetworkData {
public:
    NetworkData();

    std::uint8_t Id() const { return id_; }
    void SetId(std::uint8_t id) { id_ = id; }

    int lockstepId = 0;
    bool synchronized = false;
    int time = 0;
    NetworkBuildingData buildingData;
    NetworkResourcesData resourcesData;
    NetworkProjectileData projectileData;
    NetworkEnemyData enemyData;
    std::shared_ptr<Model::Basic::GamePlayModel> gamePlayModel;  // no snapshot until a transport takes one

    // The codec carries the set's id alone; a transport that is to carry the lists needs more.
    static std::vector<std::uint8_t> Serialize(const NetworkData& set);
    // Bytes from the peer are not trusted: an empty or oversized block is logged and gives no
    // set. Only the first byte is read.
    static std::shared_ptr<NetworkData> Deserialize(std::span<const std::uint8_t> data);

    // Far more than the one byte the codec reads; anything larger is not a set of ours.
    static constexpr std::size_t kMaxEncodedBytes = 64 * 1024;

private:
    std::uint8_t id_ = 0;
};

}  // namespace Model::Network
