#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Model/Enum/MissionType.h"

namespace engine {
class Transform;
}
namespace Design {
class TurretSO;
}
namespace Model::Basic {
class EnemyModel;
class ProjectileModel;
class TurretModel;
}  // namespace Model::Basic
namespace View::UI {
class DecisionPopupView;
class MessagePopupView;
}  // namespace View::UI

namespace Extension {

// The popups of the interface, the one way the game tells or asks the player something, and the
// short stat texts of weapons, turrets and enemies and the mission status toast.
class UIExtension {
public:
    using Weapons = std::vector<std::shared_ptr<Model::Basic::ProjectileModel>>;

    // A message popup from its template. Terms are term keys; an empty headline or message term
    // keeps the template's text, an empty button term keeps the template's label. Parameters
    // are finished texts for the numbered marks. Null when the template is missing.
    static View::UI::MessagePopupView* MessagePopup(const std::string& headlineTerm, const std::string& messageTerm,
                                                    const std::vector<std::string>& headlineParams,
                                                    const std::vector<std::string>& messageParams,
                                                    std::function<void()> posAction, std::function<void()> negAction,
                                                    const std::string& posButtonTerm, const std::string& negButtonTerm,
                                                    bool noNegButton);
    // An accept-or-cancel popup; it replaces any decision popup that is open.
    static View::UI::DecisionPopupView* DecisionPopup(std::function<void()> posAction, std::function<void()> negAction);
    // Makes the popup the newest child of the popup container, keeping its world position, at
    // scale one.
    static void SetPopupParent(engine::Transform& t);

    // One weapon summing the list: numbers and cluster counts added, salvo count starting at 0,
    // the flags and the chain behaviour taken once any weapon has them. Empty entries are skipped.
    static std::shared_ptr<Model::Basic::ProjectileModel> MergeProjectiles(const Weapons& models);
    // Homing, piercing, burn and energy tags, in that order, for what the weapon has.
    static std::string AddProjectileIcons(const Model::Basic::ProjectileModel& model);
    // Rounded damage per second of all weapons, their tags and the rate suffix.
    static std::string ToDamagePerSecond(const Model::Basic::EnemyModel& model);
    // Damage per second shared out over the weapons, fractions kept, tags and the rate suffix.
    static std::string ToDamagePerSecond(const Model::Basic::TurretModel& model);
    // "damage x cluster x salvo" with tags while that stays under 7 characters, else the sum.
    static std::string ToDamageString(const Model::Basic::ProjectileModel& model);
    // Everything one salvo deals, burn included, with the homing, piercing and burn tags.
    static std::string ToSumDamageString(const Model::Basic::ProjectileModel& model);
    // Moves each tag present behind the numbers, once, in the order homing, piercing, burn, energy.
    static std::string UnifyDamageTypes(const std::string& fullDmg);
    // Whole-turret forms.
    static std::string ToDamageString(const Model::Basic::TurretModel& model);
    static std::string ToDamageString(const std::shared_ptr<const Design::TurretSO>& so);
    static std::string ToSumDamageString(const Weapons& models);

    // The progress toast of the periodic mission check. What it says, and whether it says
    // anything this time, follows the running mission; nothing without one.
    static void ToStatusMinimessage(Model::Enum::MissionType missionType);

    // Hands the rule library the construction and placement popups and the stat texts, and the
    // game controller its status toast. Runs when the library loads; safe to call again.
    static void InstallGameHooks();
};

}  // namespace Extension
