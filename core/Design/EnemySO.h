/*
 * Gathers what describes one kind of enemy: its own figures and flags, its look, the effects of
 * its destruction, and references to assets it can share with others. Weapons are ProjectileSO
 * assets, and each of the four behaviour asset types has its own reference member. The members are
 * public and carry starting values that hold until Read overwrites them.
 */
#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "core/Design/CircleBehaviourSO.h"
#include "core/Design/CoastPatrolBehaviourSO.h"
#include "core/Design/FlybyBehaviourSO.h"
#include "core/Design/ProjectileSO.h"
#include "core/Design/TransporterBehaviourSO.h"
#include "core/Model/Data/DesignAsset.h"
#include "core/Model/Data/DesignRef.h"
#include "core/Model/Enum/DestFXType.h"
#include "core/Model/Enum/EnemyBehaviourType.h"
#include "core/Model/Enum/EnemyCategoryType.h"
#include "core/Model/Enum/EnemyTargetingType.h"
#include "core/Model/Enum/EnemyType.h"
#include "core/Model/Enum/ShakeType.h"
#include "core/Model/Enum/SoundType.h"
#include "engine/Vector3.h"

namespace engine {
// The shared_ptr member accepts an incomplete type, so this header does not include
// engine/Sprite.h itself.
class Sprite;
}

namespace Design {

// Design data of an enemy. The behaviour assets may be empty: the model keeps its default record.
class EnemySO : public Model::Data::DesignAsset {
public:
    static constexpr std::string_view kClassName = "EnemySO";
    EnemySO();
    std::string_view ClassName() const override { return kClassName; }
    void Read(const Model::Data::DesignReader& reader) override;

    int maxHp = 0;
    std::shared_ptr<engine::Sprite> sprite;
    Model::Enum::EnemyType enemyType = Model::Enum::EnemyType::NONE;
    Model::Enum::EnemyTargetingType enemyTargeting = Model::Enum::EnemyTargetingType::NONE;
    // Category and behaviour start at usable values, GROUND and DIRECT, while type and targeting
    // start at NONE.
    Model::Enum::EnemyCategoryType enemyCategory = Model::Enum::EnemyCategoryType::GROUND;
    Model::Enum::EnemyBehaviourType enemyBehaviour = Model::Enum::EnemyBehaviourType::DIRECT;
    std::vector<Model::Data::DesignRef<ProjectileSO>> weapons;
    int dmg = 0;
    int speed = 0;
    int splash = 0;
    int range = 0;
    int fireRate = 0;
    bool hasIndependentTurret = false;
    bool isSuicidal = false;
    // Starts on, unlike the other flags of this class, so the data has to switch it off
    // explicitly.
    bool dropsRecyclableMaterial = true;
    bool isStealh = false;
    bool isBoss = false;
    engine::Vector3 spriteOffset;
    float spriteScale = 1.f;
    float enframeScale = 1.f;
    Model::Enum::DestFXType destFX = Model::Enum::DestFXType::DESTFX_EXPLO_S;
    Model::Enum::ShakeType destFXShake = Model::Enum::ShakeType::NONE;
    Model::Enum::SoundType destFXSound = Model::Enum::SoundType::NONE;
    engine::Vector3 destFXScale = engine::Vector3(1.f, 1.f, 1.f);
    float destFXSmolderAmount = 0.f;
    float navMeshRadius = 0.5f;
    Model::Data::DesignRef<CircleBehaviourSO> circleBehaviourSO;
    Model::Data::DesignRef<FlybyBehaviourSO> flybyBehaviourSO;
    Model::Data::DesignRef<TransporterBehaviourSO> transporterBehaviourSO;
    Model::Data::DesignRef<CoastPatrolBehaviourSO> coastPatrolBehaviourSO;
};

}  // namespace Design
