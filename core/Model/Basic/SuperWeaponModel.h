#pragma once
#include "core/Model/Basic/ProjectileModel.h"
#include "core/Model/Enum/SuperWeaponType.h"

namespace Model::Basic {

// A superweapon: usable without research unless its design data says otherwise.
class SuperWeaponModel : public ProjectileModel {
public:
    SuperWeaponModel();

    Model::Enum::SuperWeaponType superWeaponType = Model::Enum::SuperWeaponType::NONE;
    int countDownTime = 0;
    int countDownCurrent = 0;
    int numBuildings = 0;
    bool weaponReady = false;
    int minConLevel = 0;
    int minUpgradeLevel = 0;
    engine::Vector3 targetPos;
    engine::Vector3 spawnPosOffset;
    engine::Vector3 launchPosOffset;
    std::shared_ptr<engine::Sprite> typeSprite;
};

}  // namespace Model::Basic
