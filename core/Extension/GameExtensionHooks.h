#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Model/Enum/WorldType.h"
#include "core/Model/Library/Sounds.h"

namespace engine {
class GameObject;
}
namespace Model::Basic {
class ProjectileModel;
class ScenarioModel;
class SuperWeaponModel;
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
    // Shows the amount on a fresh harvest effect copy (only called for amounts above 1).
    static std::function<void(engine::GameObject& effect, int amount)> showHarvestAmount;
    // Plays a sound effect through the sound service.
    static std::function<void(Sounds sound)> playSound;
    // The damage text of a weapon; the fallback is its damage as a whole number.
    static std::function<std::string(const Model::Basic::ProjectileModel& weapon)> damageText;
    // The damage per second text of a turret; the fallback is the empty text.
    static std::function<std::string(const Model::Basic::TurretModel& turret)> damagePerSecondText;
    // The landscape scenario of a world theme, held by the map builder (JUNGLE serves
    // JUNGLE_COAST); null without one.
    static std::function<const Model::Basic::ScenarioModel*(Model::Enum::WorldType world)> scenario;

    // The view classes of the map objects live above the core; the combat library fills it.
    // Fallback, and the answer for an object whose map-object view is the plain base class: the
    // kind of the model that view holds (a recyclable material cannot be told apart that way).
    enum class ViewKind { Resource, Building, Material, RecyclableMaterial, Exogas, Projectile, Enemy };
    static std::function<bool(const engine::GameObject& object, ViewKind kind)> carriesView;

    // The construction controller's placement flag. Fallback: false.
    static std::function<bool()> inPlacementMode;
    // The superweapons the superweapon controller has on offer. Fallback: none.
    static std::function<std::vector<std::shared_ptr<Model::Basic::SuperWeaponModel>>()> availableSuperWeapons;
    // The combat library's base anchor (the headquarters, else a target). Fallback: the scene
    // object of the first headquarters in the registry.
    static std::function<engine::GameObject*()> baseAnchor;
    // The menu objects of the settings, credits and single-player menu controllers. Fallback: none
    // (the menu counts as hidden).
    static std::function<engine::GameObject*()> settingsMenu;
    static std::function<engine::GameObject*()> creditsMenu;
    static std::function<engine::GameObject*()> singleplayerMenu;

    // Adds the placement-decision popup view to a fresh POPUP_DECISION copy and hands it the
    // two answers.
    static std::function<void(engine::GameObject& popup, std::function<void()> posAction, std::function<void()> negAction)>
        placementDecisionPopup;
    // A message popup of the UI layer: term keys, numbered parameters, two answers, the button
    // terms ("" keeps the template's labels) and whether the negative button is hidden (the close
    // button then gives the positive answer). Empty slot: nothing is shown.
    struct Message {
        std::string headlineTerm;
        std::string messageTerm;
        std::vector<std::string> headlineParams;
        std::vector<std::string> messageParams;
        std::function<void()> posAction;
        std::function<void()> negAction;
        std::string posButtonTerm;
        std::string negButtonTerm;
        bool noNegButton = false;
    };
    static std::function<void(const Message& message)> messagePopup;

    // What the confirmation popup of an order shows and answers.
    struct ConstructionMessage {
        std::string headlineTerm;
        std::string messageTerm;
        std::vector<std::string> headlineParams;
        std::vector<std::string> messageParams;
        std::function<void(const std::string&)> posAction;
        std::function<void(const std::string&)> negAction;
        std::string id;
        std::string posButtonText;  // empty keeps the template's
        std::string negButtonText;
        bool noNegButton = false;
    };
    // Adds the construction-message popup view to a fresh POPUP_MESSAGE copy and sets it up:
    // texts, parameters, then the answers that carry the id.
    static std::function<void(engine::GameObject& popup, const ConstructionMessage& message)> constructionMessagePopup;
};

}  // namespace Extension
