/*
 * Provides the storage for the five static hooks, which start empty until a layer assigns them.
 * Calling an empty std::function throws std::bad_function_call, so a caller has to test the slot
 * before using it.
 */
#include "core/Extension/ModelExtensionHooks.h"

namespace Extension {

std::function<std::string(std::string_view, int)> ModelExtensionHooks::toName;
std::function<std::string(std::string_view, int)> ModelExtensionHooks::toSubline;
std::function<std::shared_ptr<Model::Basic::UpgradeModel>(Model::Enum::UpgradeType)> ModelExtensionHooks::upgradeCommand;
std::function<std::shared_ptr<Model::Basic::UpgradeModel>(Model::Enum::FeatureType)> ModelExtensionHooks::featureCommand;
std::function<std::shared_ptr<Model::Basic::EnemyModel>(engine::GameObject&)> ModelExtensionHooks::enemyModelOf;

}  // namespace Extension
