/*
 * Collects the damage, flight, cluster, spawn and destruction settings of a weapon in one flat
 * record, with the decal settings as a shared record of their own. SuperWeaponSO derives from it
 * and adds its own fields, which is why it overrides ClassName and Read again. Enemy designs refer
 * to these assets in their weapons list. The values given here apply until Read replaces them.
 */
#pragma once
#include <memory>
#include <string_view>

#include "core/Model/Data/DecalFXData.h"
#include "core/Model/Data/DesignAsset.h"
#include "core/Model/Enum/DestFXType.h"
#include "core/Model/Enum/GenericFXType.h"
#include "core/Model/Enum/ProjectileBehaviourType.h"
#include "core/Model/Enum/ProjectileDamageType.h"
#include "core/Model/Enum/ProjectileType.h"
#include "core/Model/Enum/ShakeType.h"
#include "core/Model/Enum/SoundType.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace engine {
class Sprite;
}

namespace Design {

// Design data of one weapon. The odd capitals of ProjectileBehaviourType and DestFxTemplate are
// the field names in the files.
class ProjectileSO : public Model::Data::DesignAsset {
public:
    // SuperWeaponSO declares its own kClassName, which hides this one, so ask an object through
    // ClassName() to get the name of its real type.
    static constexpr std::string_view kClassName = "ProjectileSO";
    ProjectileSO();
    std::string_view ClassName() const override { return kClassName; }
    void Read(const Model::Data::DesignReader& reader) override;

    // The member has the same name as its enum, so the type is written in full; inside the class
    // the short name means the member.
    Model::Enum::ProjectileBehaviourType ProjectileBehaviourType = Model::Enum::ProjectileBehaviourType::NONE;
    Model::Enum::ProjectileDamageType damageType = Model::Enum::ProjectileDamageType::USER_ONLY_NME;
    int dmg = 0;
    int burnDmg = 0;
    int burnTime = 0;
    int speed = 0;
    int splash = 0;
    int range = 0;
    // Starts at one salve, while the damage, speed and range figures above start at zero.
    int salves = 1;
    float salveInterval = 0.2f;
    float fireIntervalRandomization = 0.f;
    bool isHoming = false;
    float homingStartDelay = 0.f;
    bool isPiercing = false;
    bool isMine = false;
    engine::Vector3 startAngle;
    float realAngleDelay = 0.f;
    // An int despite its name, unlike the bool members that begin with "is", so it can hold more
    // than on and off.
    int isVampiric = 0;
    bool rotateByDirection = true;
    float ballisticMagnitude = 0.f;
    float dispersion = 0.f;
    engine::Vector3 projectileSize = engine::Vector3(1.f, 1.f, 1.f);
    engine::Vector2 clusterCount;
    engine::Vector2 clusterOffset;
    float clusterOffsetVariation = 0.f;
    Model::Enum::SoundType clusterSound = Model::Enum::SoundType::NONE;
    Model::Enum::ProjectileType projectileTemplate = Model::Enum::ProjectileType::MACHINEGUN;
    std::shared_ptr<engine::Sprite> sprite;
    Model::Enum::GenericFXType spawnFX = Model::Enum::GenericFXType::NONE;
    engine::Vector2 spawnOffsetVariation;
    engine::Vector3 spawnFXSize = engine::Vector3(1.f, 1.f, 1.f);
    Model::Enum::ShakeType spawnShake = Model::Enum::ShakeType::NONE;
    Model::Enum::SoundType spawnFXSound = Model::Enum::SoundType::NONE;
    Model::Enum::DestFXType DestFxTemplate = Model::Enum::DestFXType::DESTFX_EXPLO_S;
    engine::Vector3 destFXSize = engine::Vector3(1.f, 1.f, 1.f);
    Model::Enum::SoundType destFXSound = Model::Enum::SoundType::NONE;
    Model::Enum::ShakeType destFXShake = Model::Enum::ShakeType::NONE;
    Model::Enum::DestFXType destFXCluster = Model::Enum::DestFXType::DESTFX_NAPALM_CLUSTER_01;
    float destFXClusterSize = 0.8f;
    float destFXClusterSizeVariation = 0.1f;
    // Held inside the asset; models made from it share it.
    std::shared_ptr<const Model::Data::DecalFXData> decalFXData = std::make_shared<Model::Data::DecalFXData>();
};

}  // namespace Design
