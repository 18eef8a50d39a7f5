/*
 * Holds the figures of a building design as public members that Read overwrites from the data.
 * Until Read runs, the members have the starting values given here: no cost, no gain, no hit
 * points, and scales of one. Superweapons and upgrades are linked by typed design references, so
 * they are assets of their own and not part of this record.
 */
#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "core/Design/SuperWeaponSO.h"
#include "core/Model/Data/DesignAsset.h"
#include "core/Model/Data/DesignRef.h"
#include "core/Model/Enum/BuildingType.h"
#include "core/Model/Enum/DestFXType.h"
#include "core/Model/Enum/ShakeType.h"
#include "core/Model/Enum/SoundType.h"
#include "engine/Vector3.h"

namespace engine {
// A forward declaration is enough for the shared_ptr member; code that uses the sprite itself
// includes engine/Sprite.h.
class Sprite;
}

namespace Design {

// Included by the .cpp: upgrades name turrets, which are buildings.
class UpgradeSO;

// Design data of a building (and the building part of a turret).
class BuildingSO : public Model::Data::DesignAsset {
public:
    static constexpr std::string_view kClassName = "BuildingSO";
    BuildingSO();
    std::string_view ClassName() const override { return kClassName; }
    void Read(const Model::Data::DesignReader& reader) override;

    Model::Enum::BuildingType buildingType = Model::Enum::BuildingType::NONE;
    // Absent: the factory takes the building sprite list's entry.
    std::shared_ptr<engine::Sprite> sprite;
    int maxHp = 0;
    int costCash = 0;
    int costExo = 0;
    int costMaterial = 0;
    int gainCash = 0;
    int gainExogas = 0;
    int gainMaterials = 0;
    int gainEnergy = 0;
    std::vector<Model::Data::DesignRef<SuperWeaponSO>> superweapons;
    std::vector<Model::Data::DesignRef<UpgradeSO>> features;
    Model::Enum::SoundType buildingSound = Model::Enum::SoundType::NONE;
    int constructionLevelRequired = 0;
    int constructionLevelReach = 0;
    engine::Vector3 spriteOffset;
    float spriteScale = 1.f;
    float enframeScale = 1.f;
    // Starts at a named effect, while the shake and the sound below start at NONE.
    Model::Enum::DestFXType destFXTemplate = Model::Enum::DestFXType::DESTFX_EXPLO_M;
    Model::Enum::ShakeType destFXShake = Model::Enum::ShakeType::NONE;
    Model::Enum::SoundType destFXSound = Model::Enum::SoundType::NONE;
    engine::Vector3 destFXScale = engine::Vector3(1.f, 1.f, 1.f);
    float destFXSmolderAmount = 0.f;
};

}  // namespace Design
