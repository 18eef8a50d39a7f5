#pragma once
#include <memory>
#include <vector>

#include "core/Model/Basic/EnemyModel.h"

namespace Model::Network {

// The enemy part of a change set; live models, not copies.
class NetworkEnemyData {
public:
    NetworkEnemyData();

    std::vector<std::shared_ptr<Model::Basic::EnemyModel>> newEnemies;
    std::vector<std::shared_ptr<Model::Basic::EnemyModel>> destroyedEnemies;
    std::vector<std::shared_ptr<Model::Basic::EnemyModel>> updatedEnemies;
};

}  // namespace Model::Network
