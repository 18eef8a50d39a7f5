/*
 * Creates the projectile part with its one list empty.
 */
#include "services/Model/Network/NetworkProjectileData.h"

namespace Model::Network {

NetworkProjectileData::NetworkProjectileData() = default;

}  // namespace Model::Network
