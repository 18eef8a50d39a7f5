#pragma once
#include <memory>
#include <vector>

#include "core/Model/Enum/BuildingType.h"
#include "core/Model/Enum/EnemyType.h"
#include "core/Model/Enum/SuperWeaponType.h"
#include "core/Model/Enum/TurretType.h"
#include "core/Model/Enum/UpgradeCategoryType.h"

namespace engine {
class Sprite;
}

namespace Extension {

// The default pictures of buildings, turrets, enemies, superweapons and upgrade categories,
// from the eight sprite-list assets. All eight load together on first use.
class SpriteExtension {
public:
    using SpriteVector = std::vector<std::shared_ptr<engine::Sprite>>;

    static const SpriteVector& BUILDINGSPRITES();
    static const SpriteVector& TURRETSPRITES();
    static const SpriteVector& SUPERWEAPONSPRITES();
    static const SpriteVector& SUPERWEAPONTYPESPRITES();
    static const SpriteVector& ENEMYSPRITES();
    static const SpriteVector& UPGRADESPRITES();
    static const SpriteVector& DEBRISSPRITES();
    static const SpriteVector& GENERICSPRITES();

    // The entry at the member's value; null (logged once per list) outside the list.
    static std::shared_ptr<engine::Sprite> BuildingToSprite(Model::Enum::BuildingType type);
    static std::shared_ptr<engine::Sprite> TurretToSprite(Model::Enum::TurretType type);
    static std::shared_ptr<engine::Sprite> SuperweaponToSprite(Model::Enum::SuperWeaponType type);
    static std::shared_ptr<engine::Sprite> SuperweaponTypeToSprite(Model::Enum::SuperWeaponType type);
    static std::shared_ptr<engine::Sprite> EnemyToSprite(Model::Enum::EnemyType type);
    static std::shared_ptr<engine::Sprite> UpgradeTypeToSprite(Model::Enum::UpgradeCategoryType type);

    // Forgets the lists so that the next use loads them again (tests with their own data).
    static void Reset();
};

}  // namespace Extension
