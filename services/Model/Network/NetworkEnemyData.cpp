/*
 * Creates the enemy part with no new, destroyed or updated entries.
 */
#include "services/Model/Network/NetworkEnemyData.h"

namespace Model::Network {

NetworkEnemyData::NetworkEnemyData() = default;

}  // namespace Model::Network
