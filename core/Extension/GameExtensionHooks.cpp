/*
 * Defines the static hook slots through which the rule library calls into the layers above it
 * without depending on them. Each slot starts as an empty std::function, and an upper layer
 * assigns its function later. Calling an empty std::function throws std::bad_function_call, so a
 * caller has to test the slot before using it.
 */
#include "core/Extension/GameExtensionHooks.h"

namespace Extension {

std::function<void(engine::GameObject&, int)> GameExtensionHooks::showRepairAmount;
std::function<void(engine::GameObject&, int)> GameExtensionHooks::showHarvestAmount;
std::function<void(Sounds)> GameExtensionHooks::playSound;
std::function<std::string(const Model::Basic::ProjectileModel&)> GameExtensionHooks::damageText;
std::function<std::string(const Model::Basic::TurretModel&)> GameExtensionHooks::damagePerSecondText;
// Two cases give no scenario: an empty slot, and an installed function that returns null. A caller
// has to check for both.
std::function<const Model::Basic::ScenarioModel*(Model::Enum::WorldType)> GameExtensionHooks::scenario;
std::function<bool(const engine::GameObject&, GameExtensionHooks::ViewKind)> GameExtensionHooks::carriesView;
std::function<bool()> GameExtensionHooks::inPlacementMode;
std::function<std::vector<std::shared_ptr<Model::Basic::SuperWeaponModel>>()> GameExtensionHooks::availableSuperWeapons;
std::function<engine::GameObject*()> GameExtensionHooks::baseAnchor;
std::function<engine::GameObject*()> GameExtensionHooks::settingsMenu;
std::function<engine::GameObject*()> GameExtensionHooks::creditsMenu;
std::function<engine::GameObject*()> GameExtensionHooks::singleplayerMenu;
std::function<void(engine::GameObject&, std::function<void()>, std::function<void()>)>
    GameExtensionHooks::placementDecisionPopup;
std::function<void(engine::GameObject&, const GameExtensionHooks::ConstructionMessage&)>
    GameExtensionHooks::constructionMessagePopup;
std::function<void(const GameExtensionHooks::Message&)> GameExtensionHooks::messagePopup;

}  // namespace Extension
