#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/Model/Enum/BuildingType.h"
#include "core/Model/Enum/EnemyType.h"
#include "core/Model/Enum/ProjectileType.h"
#include "core/Model/Enum/ResourceType.h"
#include "core/Model/Enum/SuperWeaponType.h"
#include "core/Model/Enum/TurretType.h"
#include "core/Model/Enum/UpgradeCategoryType.h"
#include "core/Model/Enum/WorldType.h"
#include "core/Model/Library/Sounds.h"
#include "core/Model/Library/TemplateId.h"
#include "engine/Color32.h"

namespace Model::Basic {
class BuildingModel;
class CostsGainModel;
class MissionModel;
class ObjectModel;
class ProjectileModel;
class SuperWeaponModel;
class UpgradeModel;
}  // namespace Model::Basic

namespace Extension {

// The shared rule library: stats, times, costs and texts, registry queries and the mission
// tests. It keeps no state.
class GameExtension {
public:
    // A stat of base value `origin` at research (or power) level `upgrade`.
    static int Upgrade(Model::Enum::UpgradeCategoryType upgradeType, int origin, int upgrade);
    // Build and research times in whole seconds.
    static int GetConstructionTime(int totalHitpoints);
    static int GetUpgradeTime(int cash);
    // True when the stock cannot pay one of the costs (a stock equal to the cost is enough).
    static bool NotEnoughResources(const Model::Basic::CostsGainModel& model);
    // One repair step of `modifier` times the repair power, with its effect and sound.
    static void Repair(Model::Basic::BuildingModel& b, int modifier);
    static engine::Color32 HitpointsColor(float ratio);
    static std::string ToTextIcon(Model::Enum::ResourceType resourceType);
    static std::string UpgradeCatTypeToTextIcon(Model::Enum::UpgradeCategoryType upgradeType);
    static std::string GetBenefit(const Model::Basic::SuperWeaponModel& t);
    static std::string GetBenefit(const Model::Basic::UpgradeModel& model);
    // A new object id: a random number and the local date and time, without a separator.
    static std::string GetID();
    static Model::Enum::WorldType GetRandomWorld();
    static int GetRandomWorldSeed();
    // Fills the mission's landscape amounts from the scenario of its world theme.
    static std::shared_ptr<Model::Basic::MissionModel> AddWorldDefautValues(std::shared_ptr<Model::Basic::MissionModel> so);
    static bool HasALotDmgStats(const Model::Basic::ProjectileModel& model);
    static bool IsMineIncreaseLvlUp(const Model::Basic::UpgradeModel& u);
    static bool IsLevelupableItem(const Model::Basic::ObjectModel* model);

    // The template of a domain value, by name: building, turret, enemy, projectile and
    // superweapon members get their enum's prefix, other enums keep the bare member name.
    template <Model::Enum::NamedEnum E>
    static TemplateId GetLibraryTemplate(E value) {
        return TemplateByName(std::string(LibraryPrefix<E>()) + Model::Enum::ToName(value));
    }
    // The sound of a domain value (a sound type), by the member's name.
    template <Model::Enum::NamedEnum E>
    static Sounds GetLibrarySound(E value) {
        return SoundByName(Model::Enum::ToName(value));
    }
    // The name parse behind the bridges: ignores case; an unknown name is logged and gives NONE.
    static TemplateId TemplateByName(std::string_view name);
    static Sounds SoundByName(std::string_view name);

    static bool HasBuilding(Model::Enum::BuildingType building);
    static int BuildingCount(Model::Enum::BuildingType building);
    static int GetBuildingCount(Model::Enum::BuildingType building) { return BuildingCount(building); }
    static bool HasTurret(Model::Enum::TurretType turret);
    static std::shared_ptr<Model::Basic::BuildingModel> GetBuilding(Model::Enum::BuildingType buildingType);
    static std::shared_ptr<Model::Basic::BuildingModel> AssignBuildingInFocus(Model::Enum::BuildingType buildingType);
    static std::shared_ptr<Model::Basic::BuildingModel> AssignTurretInFocus(Model::Enum::TurretType turretType);
    static int GetAllResourcesCount(Model::Enum::ResourceType resourceType);

    static bool HasMainMenuMission();
    static bool HasActiveMission();

    // The loss and win tests of a mission; they only test and log.
    static bool HasMissionFailedCondition(const std::shared_ptr<Model::Basic::MissionModel>& mission);
    static bool HasMissionCompletedCondition(const std::shared_ptr<Model::Basic::MissionModel>& mission);

private:
    template <class E>
    static constexpr std::string_view LibraryPrefix() {
        if constexpr (std::is_same_v<E, Model::Enum::BuildingType>) return "BUILDING_";
        else if constexpr (std::is_same_v<E, Model::Enum::TurretType>) return "TURRET_";
        else if constexpr (std::is_same_v<E, Model::Enum::EnemyType>) return "ENEMY_";
        else if constexpr (std::is_same_v<E, Model::Enum::ProjectileType>) return "PROJECTILE_";
        else if constexpr (std::is_same_v<E, Model::Enum::SuperWeaponType>) return "SUPERWEAPON_";
        else return "";
    }
};

}  // namespace Extension
