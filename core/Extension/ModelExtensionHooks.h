#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/Model/Enum/FeatureType.h"
#include "core/Model/Enum/UpgradeType.h"

namespace engine {
class GameObject;
}
namespace Model::Basic {
class EnemyModel;
class UpgradeModel;
}  // namespace Model::Basic

namespace Extension {

// What the model factory needs from the layers above it (texts, research commands, enemy views).
// Those layers install their functions when they load; an empty slot uses the fallback named below.
class ModelExtensionHooks {
public:
    // The translated name and subline of an enum member, given the enum's type name
    // ("BuildingType", "TurretType", "SuperWeaponType", "UpgradeType", "FeatureType", "EnemyType")
    // and the member's value. Fallback: the member's name, and an empty subline.
    static std::function<std::string(std::string_view enumType, int value)> toName;
    static std::function<std::string(std::string_view enumType, int value)> toSubline;
    // Makes the research command of the type, runs its fill step and gives its model (with `view`
    // set to the command). Fallback: the fill step of the plain command, without a `view`.
    static std::function<std::shared_ptr<Model::Basic::UpgradeModel>(Model::Enum::UpgradeType)> upgradeCommand;
    static std::function<std::shared_ptr<Model::Basic::UpgradeModel>(Model::Enum::FeatureType)> featureCommand;
    // The model of the enemy view on a scene object; null when it has none.
    static std::function<std::shared_ptr<Model::Basic::EnemyModel>(engine::GameObject& obj)> enemyModelOf;
};

}  // namespace Extension
