/*
 * Extends a building with weapons, combat values and aiming state. The turret owns its weapons
 * through shared pointers, and each weapon points back only weakly, so the two do not keep each
 * other alive.
 */
#pragma once
#include <memory>
#include <vector>

#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Enum/DefenseType.h"
#include "core/Model/Enum/TurretStateType.h"
#include "core/Model/Enum/TurretType.h"

namespace Model::Basic {

class ProjectileModel;

// A turret: a building with weapons. Its type defaults to value 0, not to NONE.
class TurretModel : public BuildingModel {
public:
    TurretModel();

    Model::Enum::TurretType turretType = Model::Enum::TurretType::ARTILLERY;
    Model::Enum::DefenseType defenseType = Model::Enum::DefenseType::ANTI_ALL;
    Model::Enum::TurretStateType turretState = Model::Enum::TurretStateType::NONE;
    // Copying this list copies pointers, not weapons: both turrets would then fire through the
    // same models.
    std::vector<std::shared_ptr<ProjectileModel>> weapons;
    engine::Vector3 pitchOffset;
    bool focusedTarget = false;
    int damage = 0;
    int range = 0;
    int minRange = 0;
    int splash = 0;
    int speed = 0;
    int upgradeDamage = 0;
    int upgradeRange = 0;
    int upgradeSpeed = 0;
    int upgradeSplash = 0;
    int upgradeFireInterval = 0;
    float fireInterval = 1.f;
    // Non-owning, so it can read as null after that enemy is destroyed.
    engine::Ref<engine::Transform> lastEnemy;
};

}  // namespace Model::Basic
