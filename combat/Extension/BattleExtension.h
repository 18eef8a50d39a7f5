#pragma once
#include <memory>
#include <vector>

#include "core/Model/Enum/BuildingCategoryType.h"
#include "core/Model/Enum/BuildingType.h"
#include "core/Model/Enum/DefenseType.h"
#include "core/Model/Enum/EnemyTargetingType.h"
#include "core/Model/Enum/EnemyType.h"
#include "core/Model/Enum/ProjectileDamageType.h"
#include "core/Model/Enum/TransporterBehaviourType.h"
#include "core/Model/Enum/TransporterStateType.h"
#include "core/Model/Enum/TurretType.h"
#include "engine/Routine.h"
#include "engine/Vector3.h"

namespace engine {
class Collider;
class GameObject;
class Transform;
}  // namespace engine

namespace Model::Basic {
class EnemyModel;
class BuildingModel;
class ObjectModel;
class ProjectileModel;
class TurretModel;
}  // namespace Model::Basic

namespace Extension {

// The combat library: target choice for both sides, the fire condition, salvos, the impact
// filter, transporter markers, deploy offsets and the burn and smoulder effects. It keeps no
// state; every query looks the scene containers up when it is called.
//
// Enemies, buildings and turrets are recognised by the model their map-object view holds
// (an enemy model, a building model, a turret model), so the queries work for every view that
// derives the map-object view.
class BattleExtension {
public:
    // Turret side. Farthest mode takes the farthest enemy strictly between 0 and maxDistForFar,
    // or the first candidate when none qualifies.
    static engine::Transform* GetClosestEnemy(const engine::Vector3& from, Model::Enum::DefenseType defType,
                                              bool farestNotClosest = false, float maxDistForFar = 0.f,
                                              engine::Transform* notLastTarget = nullptr);
    static engine::Transform* GetNextClosestEnemy(const engine::Vector3& from, Model::Enum::DefenseType defType,
                                                  engine::Transform* lastEnemy, float amount);
    // The enemy portal nearest to a turret that can shoot at ground targets, when one stands within
    // its reach on the map plane; none for anti-air turrets. Portals are ground buildings.
    static engine::Transform* GetClosestPortal(const engine::Vector3& from, Model::Enum::DefenseType defType, float range);
    static bool IsPortal(const engine::Transform* t);
    static bool HasFireCondition(const Model::Basic::TurretModel& model, const engine::Vector3& origin,
                                 engine::Transform* enemy);
    static bool HasFittingDefenseType(const Model::Basic::TurretModel& model, engine::Transform* enemy);
    static bool IsStealth(engine::Transform* t);
    static bool IsGroundEnemy(engine::Transform* t);
    static bool IsAirEnemy(engine::Transform* t);
    static bool isMine(const engine::GameObject* go);

    // The salvo routine; the caller starts it on its own component.
    static engine::Routine Fire(std::shared_ptr<Model::Basic::ProjectileModel> weapon);

    // May an impact damage the touched object?
    static bool DetonateProjectile(const engine::Collider* other, Model::Enum::ProjectileDamageType damageType,
                                   Model::Enum::DefenseType defType);
    static bool DetonateProjectile(engine::Transform* other, Model::Enum::ProjectileDamageType damageType,
                                   Model::Enum::DefenseType defType);
    static bool HasElectricChainCondition(const Model::Basic::ProjectileModel& model, float range,
                                          engine::Transform* nextTarget);

    // Enemy side.
    static engine::Transform* GetTarget(Model::Enum::EnemyTargetingType enemyTargeting, Model::Enum::EnemyType enemyType,
                                        const engine::Vector3& from, Model::Enum::DefenseType defType);
    static engine::Transform* GetClosestTurretOrBuildingForEnemy(const engine::Vector3& from,
                                                                 Model::Enum::BuildingCategoryType category,
                                                                 Model::Enum::EnemyType enemyType,
                                                                 Model::Enum::BuildingType buildingType,
                                                                 Model::Enum::TurretType turretType);
    static engine::Transform* GetClosestBuilding(const engine::Vector3& from, Model::Enum::BuildingCategoryType category,
                                                 Model::Enum::BuildingType buildingType,
                                                 Model::Enum::TurretType turretType);
    static engine::Transform* GetHQ(bool forEnemy, Model::Enum::EnemyType enemyType);
    static engine::Transform* GetHQForEnemy(Model::Enum::EnemyType enemyType) { return GetHQ(true, enemyType); }
    static bool IsHQTargetOfAnyEnemy();
    static engine::Transform* GetRandomTarget(bool enemies, bool buildings, bool materials, bool exogas);

    // Transporters.
    static engine::Transform* GetTarget(Model::Enum::TransporterBehaviourType behaviour,
                                        Model::Enum::TransporterStateType transporterState,
                                        const engine::Vector3& origin, float deployOffset,
                                        float deployDistanceTolerance);
    static engine::Vector3 GetDeployOffset(const engine::Vector3& origin, float magnitude, float randomize, float z,
                                           bool local);
    static engine::Vector3 GetBehindPosition(const engine::Vector3& destination, const engine::Vector3& forward,
                                             float distanceBehind);
    static int EnemiesLeft();

    // Effects and fire spots.
    static void Burn(engine::Transform* position, float radius, float size);
    static engine::GameObject* Smolder(engine::Transform* parent, float magnitude);
    static void ReadFirespots(std::vector<engine::Transform*>& fireSpots, engine::Transform* origin,
                              Model::Basic::ObjectModel* m);

    // The enemy model of an object's map-object view (its own or a parent's); null for others.
    static Model::Basic::EnemyModel* EnemyModelOf(engine::Transform* t);
    // The building model of an object's own map-object view; null for others.
    static Model::Basic::BuildingModel* BuildingModelOf(engine::Transform* t);

    // Fills the rule library's base anchor with the headquarters lookup. Safe to call again.
    static void InstallHooks();

    // Bound on the fresh draws of the random target when every pick lands on a terrain wall.
    static constexpr int kRandomTargetTries = 64;
};

}  // namespace Extension
