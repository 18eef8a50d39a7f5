#pragma once
#include "core/Design/ProjectileSO.h"
#include "core/Model/Enum/SuperWeaponType.h"

namespace Design {

// Design data of a superweapon: its strike (the projectile part), charging and price.
class SuperWeaponSO : public ProjectileSO {
public:
    static constexpr std::string_view kClassName = "SuperWeaponSO";
    SuperWeaponSO();
    std::string_view ClassName() const override { return kClassName; }
    void Read(const Model::Data::DesignReader& reader) override;

    Model::Enum::SuperWeaponType superWeaponType = Model::Enum::SuperWeaponType::NONE;
    int countDownTime = 0;
    engine::Vector3 spawnPosOffset;
    engine::Vector3 launchPosOffset;
    // Usable without research.
    bool isResearched = true;
    int costCash = 0;
    int costExo = 0;
    int costMaterials = 0;
    int minConLevel = 0;
    int minUpgradeLevel = 0;
};

}  // namespace Design
