/*
 * Creates the building part with its three lists empty.
 */
#include "services/Model/Network/NetworkBuildingData.h"

namespace Model::Network {

NetworkBuildingData::NetworkBuildingData() = default;

}  // namespace Model::Network
