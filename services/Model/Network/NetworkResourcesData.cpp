/*
 * Creates the resource part with all six lists empty.
 */
#include "services/Model/Network/NetworkResourcesData.h"

namespace Model::Network {

NetworkResourcesData::NetworkResourcesData() = default;

}  // namespace Model::Network
