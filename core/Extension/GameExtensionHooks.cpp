#include "core/Extension/GameExtensionHooks.h"

namespace Extension {

std::function<void(engine::GameObject&, int)> GameExtensionHooks::showRepairAmount;
std::function<void(Sounds)> GameExtensionHooks::playSound;
std::function<std::string(const Model::Basic::ProjectileModel&)> GameExtensionHooks::damageText;
std::function<std::string(const Model::Basic::TurretModel&)> GameExtensionHooks::damagePerSecondText;
std::function<const Model::Basic::ScenarioModel*(Model::Enum::WorldType)> GameExtensionHooks::scenario;

}  // namespace Extension
