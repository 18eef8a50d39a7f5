#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/Model/Enum/BuildingType.h"
#include "core/Model/Enum/EnemyType.h"
#include "core/Model/Enum/FeatureType.h"
#include "core/Model/Enum/ProjectileFXType.h"
#include "core/Model/Enum/ProjectileType.h"
#include "core/Model/Enum/ResourceType.h"
#include "core/Model/Enum/ShakeType.h"
#include "core/Model/Enum/SuperWeaponType.h"
#include "core/Model/Enum/TurretType.h"
#include "core/Model/Enum/UpgradeCategoryType.h"
#include "core/Model/Enum/WorldType.h"
#include "core/Model/Library/Sounds.h"
#include "core/Model/Library/TemplateId.h"
#include "engine/Color32.h"
#include "engine/Quaternion.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/Vector3Int.h"

namespace engine {
class Collider;
class GameObject;
class Sprite;
class Tilemap;
class Transform;
}  // namespace engine
namespace Model::Data {
class DecalFXData;
}
namespace View::Generic {
class ObjectView;
}

namespace Model::Basic {
class BuildingModel;
class CostsGainModel;
class EnemyModel;
class MissionModel;
class ObjectModel;
class ProjectileModel;
class ResourceModel;
class SuperWeaponModel;
class UpgradeModel;
}  // namespace Model::Basic

namespace Extension {

// The shared rule library: stats, times, costs and texts, registry queries and the mission
// tests, probes of the map, map positions, effects, and the popups of orders. It keeps no state;
// what it needs from the layers above the core comes through GameExtensionHooks.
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

    // Registry queries over the buildings placed on the current map, first match in placing order.
    static bool HasBuilding(Model::Enum::BuildingType building);
    static int BuildingCount(Model::Enum::BuildingType building);
    static int GetBuildingCount(Model::Enum::BuildingType building) { return BuildingCount(building); }
    static bool HasResearchLab() { return HasBuilding(Model::Enum::BuildingType::RESEARCH_LAB); }
    static bool HasTurret(Model::Enum::TurretType turret);
    static std::shared_ptr<Model::Basic::BuildingModel> GetBuilding(Model::Enum::BuildingType buildingType);
    // The building whose whole id occurs in the text: the text may carry a prefix ("feat", "spwn")
    // and an index after the id, but an id that is only the tail of a longer id does not count.
    static std::shared_ptr<Model::Basic::BuildingModel> GetBuildingById(const std::string& id);
    // The highest level reached by complete buildings (turrets aside); 0 for none.
    static int GetHighestConstructionLevel(const std::vector<std::shared_ptr<Model::Basic::BuildingModel>>& buildings);
    static bool HasStillFeature(Model::Enum::FeatureType featureType);
    static bool HasSuperWeapon(Model::Enum::SuperWeaponType t);
    static bool IsSuperWeaponBuilding(const Model::Basic::BuildingModel& building);
    static std::shared_ptr<Model::Basic::BuildingModel> AssignBuildingInFocus(Model::Enum::BuildingType buildingType);
    static std::shared_ptr<Model::Basic::BuildingModel> AssignTurretInFocus(Model::Enum::TurretType turretType);
    // The hit points left in the deposits (MATERIALS) or exogas sources (EXOGAS) of the map.
    static int GetAllResourcesCount(Model::Enum::ResourceType resourceType);
    // Whether a cell of the resource and a cell of the building coincide in x and y.
    static bool HasHarvester(const Model::Basic::ResourceModel& rmodel, const Model::Basic::BuildingModel& bmodel);

    static bool HasMainMenuMission();
    static bool HasActiveMission();

    // The loss and win tests of a mission; they only test and log.
    static bool HasMissionFailedCondition(const std::shared_ptr<Model::Basic::MissionModel>& mission);
    static bool HasMissionCompletedCondition(const std::shared_ptr<Model::Basic::MissionModel>& mission);

    // Probes. The map lies in the x-y plane, seen from the negative z side; a probe casts from in
    // front of the point along +z.
    static engine::Collider* GetColliderAt(const engine::Vector3& objectPos);
    static bool IsNoColliderAt(const engine::Vector3& objectPos);
    // Nothing but enemies and shots stands on the line through the point.
    static bool IsNoBuildingRelevantColliderAt(const engine::Vector3& objectPos);
    // A terrain wall at the point or one of its four neighbours.
    static bool IsTerrainWall(const engine::Vector3& objectPos);
    static bool IsWater(const engine::Vector3& objectPos);
    static bool IsInEnergyRange(const engine::Vector3& objectPos);
    static bool IsInEnergyRange(const engine::Vector3Int& mapObjectPos);
    static bool IsOnExogasSource(const engine::Vector3& objectPos);
    static bool IsBuildingAt(const engine::Vector3& position);
    static bool IsBuildingAt(const engine::Tilemap* buildingSpaceMap, const engine::Vector3Int& currPos);
    static bool IsExogasSourcePlacementSpace(const engine::Vector3& objectPos);
    static bool IsWall(const engine::Vector3& origin, const engine::Vector3& direction);
    // Outside the box of ±100 on every axis (the edges still count as inside).
    static bool IsOutOfGameBounds(const engine::Vector3& position);

    // Placement tests.
    static bool IsGreenTileCondition(const engine::Tilemap* buildingSpaceMap, const engine::Vector3Int& currPos);
    static bool IsBuildingPlacementSpace(const Model::Basic::BuildingModel& model);
    // The world positions of the cell markers under the template's "Space" child, which is
    // handed back in buildSpace (null, with an empty list, when the template has none).
    static std::vector<engine::Vector3> ReadBuildCells(engine::Transform* transform, engine::Transform*& buildSpace);

    // Cell alignment: x and y rounded (halves to even), at the depth of placed buildings.
    static engine::Vector3 ScreenToCellAlign(const engine::Vector3& position);
    // The whole-number cell for a building whose cells have their middle `middle` away from its
    // position, chosen so that this middle lies nearest the world point under the screen point.
    static engine::Vector3 ScreenToCellAlign(const engine::Vector3& position, const engine::Vector3& middle);
    static engine::Vector3 WorldToCellAlign(const engine::Vector3& position);
    static engine::Vector3 ExoSourceToBuildspaceCell(const engine::Vector3& position);

    // Whether a click may act on the map: the pointer is over no UI element (and, on a phone,
    // only one finger touches).
    static bool CanClickNonUI();

    // Kind tests: the object (or the collider's object) carries a view of that kind.
    static bool IsResource(const engine::Collider* collider);
    static bool IsResource(const engine::GameObject* object);
    static bool IsBuilding(const engine::Collider* collider);
    static bool IsMaterialResource(const engine::Collider* collider);
    static bool IsRecycleableMaterialResource(const engine::GameObject* object);
    static bool IsExogasResource(const engine::Collider* collider);
    static bool IsExogasResource(const Model::Basic::ObjectModel* m);
    static bool IsProjectile(const engine::GameObject* object);
    static bool IsEnemy(const engine::Collider* collider);
    static bool IsEnemy(const engine::GameObject* object);
    static bool IsUserBuilding(const engine::Collider* collider);

    // Map positions.
    static engine::Vector3 GetRandomBorderPosition(engine::Vector2 innerOffset, bool cornerOnly);
    static engine::Vector3 GetRandomBorderPosition() { return GetRandomBorderPosition(engine::Vector2(0.f, 0.f), false); }
    static engine::Vector3 GetRandomCornerPosition(float innerOffset);
    static engine::Vector3 GetNearestCornerPositionInTolerance(const engine::Vector3& origin, float innerOffset,
                                                               float maximumTolerance);
    static engine::Vector3 GetNearestBorderPosition(const engine::Vector3& origin, engine::Vector2 innerOffset,
                                                    float maximumTolerance);
    static engine::Vector3 GetNearestCornerPosition(const engine::Vector3& origin, float innerOffset);
    static engine::Transform* GetNearestLandmarkCorner(const engine::Vector3& origin);
    static engine::Transform* GetFarestLandmarkCorner(const engine::Vector3& origin);
    static engine::Transform* GetRandomLandmarkCornerPosition(const engine::Vector3& origin);
    static engine::Vector3 GetRandomBasePosition(float maximumTolerance, float minOffset);
    static engine::GameObject* GetClosestMaterial(const engine::Vector3& from);
    static engine::GameObject* GetClosestBuilding(const engine::Vector3& from, Model::Enum::BuildingType buildingType);
    static engine::GameObject* GetRandomMaterialTransform();
    static engine::GameObject* GetRandomTerrainWall();
    static float GetDistanceToMapNorthBorder(const engine::Vector3& position);

    // Effects. A template whose name holds NONE makes the general effect do nothing at all.
    static engine::GameObject* FX(TemplateId templateId, const engine::Vector3& position);
    static void FX(TemplateId templateId, const engine::Vector3& position, const engine::Quaternion& rotation,
                   const engine::Vector3& scale, Sounds sound, const std::shared_ptr<engine::Sprite>& sprite,
                   Model::Enum::ShakeType shakeType, engine::GameObject* alternateParent);
    static void DestFX(const Model::Basic::BuildingModel& model);
    static void DestFX(const Model::Basic::EnemyModel& model, engine::GameObject* parent);
    static void ProjectileFX(const Model::Basic::ProjectileModel& model, Model::Enum::ProjectileFXType fxType);
    static void DecalFX(const Model::Data::DecalFXData& decalFXData, const engine::Vector3& position);
    static void AddHarvestEffect(TemplateId templateId, const engine::Vector3& position, int amount);
    // Moves a smoulder effect under the parent, stops its emission and removes it later.
    static void UnlinkFX(engine::GameObject* go, engine::Transform* parent, float removeAfter);
    // The destruction effect of a map object's view, by the kind of its model.
    static void DestructionEffect(View::Generic::ObjectView& view);

    // The template to build: "BUILDING_" or "TURRET_" and the member name, in exact case; NONE
    // (logged) for a type without one.
    static TemplateId BuildingTypeToTemplate(Model::Enum::BuildingType buildingType);
    static TemplateId TurretTypeToTemplate(Model::Enum::TurretType turretType);
    static bool IsInPlacementMode();

    // The two popups of construction and research. The popup views belong to the UI, which
    // fills them in through GameExtensionHooks.
    static void PlacementDecisionPopup(std::function<void()> posAction, std::function<void()> negAction);
    static void ConstructionMessagePopup(const std::string& headlineTerm, const std::string& messageTerm,
                                         const std::vector<std::string>& headlineParams,
                                         const std::vector<std::string>& messageParams,
                                         std::function<void(const std::string&)> posAction,
                                         std::function<void(const std::string&)> negAction, const std::string& id,
                                         const std::string& posButtonText, const std::string& negButtonText,
                                         bool noNegButton);
    static bool IsSettingsMenuVisible();
    static bool IsCreditsMenuVisible();
    static bool IsGameMenuVisible();

    // Fills the rule library's hooks of the map-object view base. Safe to call again.
    static void InstallViewHooks();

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
