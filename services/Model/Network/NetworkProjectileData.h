#pragma once
#include <memory>
#include <vector>

#include "core/Model/Basic/ProjectileModel.h"

namespace Model::Network {

// The projectile part of a change set (superweapon models included); only ever added to.
class NetworkProjectileData {
public:
    NetworkProjectileData();

    std::vector<std::shared_ptr<Model::Basic::ProjectileModel>> addedProjectiles;
};

}  // namespace Model::Network
