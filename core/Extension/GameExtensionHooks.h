#pragma once
#include <functional>
#include <string>

#include "core/Model/Enum/WorldType.h"
#include "core/Model/Library/Sounds.h"

namespace engine {
class GameObject;
}
namespace Model::Basic {
class ProjectileModel;
class ScenarioModel;
class TurretModel;
}  // namespace Model::Basic

namespace Extension {

// What the rule library needs from the layers above it (the repair pop-up, the sound service, the UI texts
// and the map builder). Those layers install their functions when they load; an empty slot
// makes the rule skip that step or use the plain fallback named below.
class GameExtensionHooks {
public:
    // Shows the amount on a fresh repair effect copy.
    static std::function<void(engine::GameObject& effect, int amount)> showRepairAmount;
    // Plays a sound effect through the sound service.
    static std::function<void(Sounds sound)> playSound;
    // The damage text of a weapon; the fallback is its damage as a whole number.
    static std::function<std::string(const Model::Basic::ProjectileModel& weapon)> damageText;
    // The damage per second text of a turret; the fallback is the empty text.
    static std::function<std::string(const Model::Basic::TurretModel& turret)> damagePerSecondText;
    // The landscape scenario of a world theme, held by the map builder (JUNGLE serves
    // JUNGLE_COAST); null without one.
    static std::function<const Model::Basic::ScenarioModel*(Model::Enum::WorldType world)> scenario;
};

}  // namespace Extension
