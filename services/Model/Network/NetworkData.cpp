/*
 * Turns a change set into one byte, its id, and back, so every other field of a decoded set keeps
 * its default.
 */
#include "services/Model/Network/NetworkData.h"

#include <string>

#include "engine/Debug.h"

namespace Model::Network {

NetworkData::NetworkData() = default;

std::vector<std::uint8_t> NetworkData::Serialize(const NetworkData& set) { return {set.Id()}; }

std::shared_ptr<NetworkData> NetworkData::Deserialize(std::span<const std::uint8_t> data) {
    // Must precede the read of data[0], which is undefined on an empty span.
    if (data.empty()) {
        engine::Debug::LogError("NetworkData::Deserialize empty data, no change set");
        return nullptr;
    }
    // The limit itself passes: 65536 bytes decode, 65537 give null.
    if (data.size() > kMaxEncodedBytes) {
        engine::Debug::LogError("NetworkData::Deserialize " + std::to_string(data.size()) +
                                " bytes is beyond the limit of " + std::to_string(kMaxEncodedBytes) + ", no change set");
        return nullptr;
    }
    auto set = std::make_shared<NetworkData>();
    set->SetId(data[0]);
    return set;
}

}  // namespace Model::Network
