/*
 * Describes a weapon and, in the same type, a shot in flight. The fields therefore mix settings,
 * such as damage, range and effects, with progress that changes during flight, such as chainsDone
 * or reachedTarget. Since a shot starts as a copy of its weapon's model, progress written into the
 * weapon would be inherited by its later shots. Copies share the decal data and refer to the same
 * scene transforms, while vectors, numbers and flags are their own.
 */
#pragma once
#include <memory>

#include "core/Model/Basic/CostsGainModel.h"
#include "core/Model/Data/DecalFXData.h"
#include "core/Model/Enum/DefenseType.h"
#include "core/Model/Enum/ProjectileBehaviourType.h"
#include "core/Model/Enum/ProjectileDamageType.h"
#include "core/Model/Enum/ShakeType.h"
#include "core/Model/Library/Sounds.h"
#include "core/Model/Library/TemplateId.h"
#include "engine/Quaternion.h"
#include "engine/Vector2.h"

namespace Model::Basic {

// A weapon of a turret or enemy, or one shot (a copy of its weapon's model).
class ProjectileModel : public CostsGainModel {
public:
    ProjectileModel();

    Model::Enum::ProjectileBehaviourType projectileBehaviourType = Model::Enum::ProjectileBehaviourType::NONE;
    Model::Enum::ProjectileDamageType damageType = Model::Enum::ProjectileDamageType::NME_ALL;
    engine::Vector3 origin;
    engine::Vector3 destination;
    // The turret or enemy owning the weapon. Weak, since the owner holds its weapons.
    std::weak_ptr<ObjectModel> originModel;
    engine::Quaternion direction;
    // A non-owning handle, as are pitch and target: it can read as null once the transform is
    // gone, so test it before each use.
    engine::Ref<engine::Transform> fireSpot;
    engine::Vector3 pitchOffset;
    engine::Ref<engine::Transform> pitch;
    engine::Ref<engine::Transform> target;
    engine::Vector3 projectileSize = engine::Vector3(1.f, 1.f, 1.f);
    Model::Enum::DefenseType targetEnemyType = Model::Enum::DefenseType::ANTI_ALL;
    int dmg = 0;
    int burnDmg = 0;
    int burnTime = 0;
    int speed = 0;
    int splash = 0;
    int range = 0;
    // Defaults to a single salve.
    int salves = 1;
    bool shotByEnemy = false;
    bool shotByPlane = false;
    float salveInterval = 0.2f;
    float fireIntervalRandomization = 0.f;
    bool isHoming = false;
    float homingStartDelay = 0.f;
    bool isPiercing = false;
    bool isMine = false;
    // An int, unlike the flags around it, so it can carry an amount and not just yes or no.
    int isVampiric = 0;
    engine::Vector3 startAngle;
    float realAngleDelay = 0.f;
    // Flight progress starts here, mixed with settings: the landing, target, chain and ballistic
    // "reached" fields must hold their initial values when a shot is launched.
    bool mineReachedDestination = false;
    bool mineLanded = false;
    bool reachedTarget = false;
    bool chainReachedTarget = false;
    int chainsDone = 0;
    bool rotateByDirection = true;
    bool preferDirect = false;
    float ballisticMagnitude = 0.f;
    // Kept apart from ballisticMagnitude so that the running value can change without losing the
    // configured one.
    float ballisticMagnitudeCurrent = 0.f;
    bool ballisticMagnitudeReached = false;
    float dispersion = 0.f;
    engine::Vector2 clusterCount;
    engine::Vector2 clusterOffset;
    float clusterOffsetVariation = 0.f;
    Sounds clusterSound = Sounds::NONE;
    TemplateId projectileTemplate = TemplateId::PROJECTILE_MACHINEGUN;
    // NONE by default, whereas destFX and destFXCluster default to a small explosion; a weapon
    // that should end without one has to set those to NONE itself.
    TemplateId spawnFX = TemplateId::NONE;
    engine::Vector3 spawnFXSize = engine::Vector3(1.f, 1.f, 1.f);
    engine::Vector2 spawnOffsetVariation;
    TemplateId destFX = TemplateId::DESTFX_EXPLO_S;
    engine::Vector3 destFXSize = engine::Vector3(1.f, 1.f, 1.f);
    TemplateId destFXCluster = TemplateId::DESTFX_EXPLO_S;
    Sounds spawnFXSound = Sounds::NONE;
    Sounds destFXSound = Sounds::NONE;
    Model::Enum::ShakeType spawnFXShake = Model::Enum::ShakeType::NONE;
    Model::Enum::ShakeType destFXShake = Model::Enum::ShakeType::NONE;
    float destFXClusterSize = 0.8f;
    float destFXClusterSizeVariation = 0.1f;
    // Shared with the design data, never changed; null leaves no decal.
    std::shared_ptr<const Model::Data::DecalFXData> decalFXData;
};

}  // namespace Model::Basic
