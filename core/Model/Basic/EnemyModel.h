/*
 * Describes one enemy unit as plain data: its kind and state, target, combat values, weapons,
 * destruction effects and movement parameters. It has no logic, so the code that creates a unit
 * must fill in the values. Weapons and behaviour records are held by shared_ptr, so a member-wise
 * copy of the model still points to the same objects.
 */
#pragma once
#include <memory>
#include <vector>

#include "core/Model/Basic/ObjectModel.h"
#include "core/Model/Enum/EnemyBehaviourType.h"
#include "core/Model/Enum/EnemyCategoryType.h"
#include "core/Model/Enum/EnemyStateType.h"
#include "core/Model/Enum/EnemyTargetingType.h"
#include "core/Model/Enum/EnemyType.h"
#include "core/Model/Enum/ShakeType.h"
#include "core/Model/Data/CircleBehaviourData.h"
#include "core/Model/Data/CoastPatrolBehaviourData.h"
#include "core/Model/Data/FlybyBehaviourData.h"
#include "core/Model/Data/TransporterBehaviourData.h"
#include "core/Model/Library/Sounds.h"
#include "core/Model/Library/TemplateId.h"
#include "engine/GameObject.h"

namespace Model::Basic {

// Enough for the weapons list, which holds only shared pointers; code that reads a weapon needs
// the full header.
class ProjectileModel;

// An enemy unit.
class EnemyModel : public ObjectModel {
public:
    EnemyModel();

    Model::Enum::EnemyStateType enemyStateType = Model::Enum::EnemyStateType::IDLE;
    Model::Enum::EnemyType enemyType = Model::Enum::EnemyType::NONE;
    Model::Enum::EnemyTargetingType enemyTargeting = Model::Enum::EnemyTargetingType::NONE;
    Model::Enum::EnemyCategoryType enemyCategory = Model::Enum::EnemyCategoryType::GROUND;
    Model::Enum::EnemyBehaviourType enemyBehaviour = Model::Enum::EnemyBehaviourType::DIRECT;
    // A member-wise copy gets its own list but shares the ProjectileModel objects in it, so a
    // change to a weapon shows in both models.
    std::vector<std::shared_ptr<ProjectileModel>> weapons;
    engine::Ref<engine::Transform> target;
    engine::Vector3 targetOffset;
    engine::Ref<engine::GameObject> enemyObject;
    // The combat values start at 0, so a unit nobody has filled in has no damage, speed or range.
    int dmg = 0;
    int speed = 0;
    int splash = 0;
    int range = 0;
    int fireRate = 0;
    bool hasIndependentTurret = false;
    // Starts true, unlike the flags around it, so a unit that should drop nothing must clear it
    // explicitly.
    bool dropsRecyclableMaterial = true;
    bool isSuicidal = false;
    bool isStealh = false;
    bool isBoss = false;
    // This flag, isFlyby and isCoastPatrolling start false while their records below already
    // exist. A record that is not null therefore does not show that its behaviour is on.
    bool isCircling = false;
    bool isFlyby = false;
    bool isCoastPatrolling = false;
    TemplateId destFX = TemplateId::DESTFX_EXPLO_S;
    Model::Enum::ShakeType destFXShake = Model::Enum::ShakeType::NONE;
    Sounds destFXSound = Sounds::NONE;
    engine::Vector3 destFXScale = engine::Vector3(1.f, 1.f, 1.f);
    float destFXSmolderAmount = 0.f;
    engine::Ref<engine::GameObject> destFXSmolder;
    float navMeshRadius = 0.f;
    // Behaviour parameters, one new record each; null once the behaviour is switched off.
    std::shared_ptr<Model::Data::CircleBehaviourData> circleBehaviourData =
        std::make_shared<Model::Data::CircleBehaviourData>();
    // Each constructed model allocates its own record, so tuning one unit leaves others alone
    // unless they were copied from it. Test for null before reading.
    std::shared_ptr<Model::Data::FlybyBehaviourData> flybyBehaviourData =
        std::make_shared<Model::Data::FlybyBehaviourData>();
    std::shared_ptr<Model::Data::TransporterBehaviourData> transporterBehaviourData =
        std::make_shared<Model::Data::TransporterBehaviourData>();
    std::shared_ptr<Model::Data::CoastPatrolBehaviourData> coastPatrolBehaviourData =
        std::make_shared<Model::Data::CoastPatrolBehaviourData>();
};

}  // namespace Model::Basic
