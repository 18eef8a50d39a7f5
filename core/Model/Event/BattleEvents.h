/*
 * Declares battle events as static members, so raisers and subscribers share one handler list per
 * event.
 */
#pragma once
#include <memory>

#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/EnemyModel.h"
#include "core/Model/Enum/ShakeType.h"
#include "core/Model/Event/Event.h"

namespace Model::Event {

class BattleEvents {
public:
    static Event<std::shared_ptr<Model::Basic::BuildingModel>> BUILDING_DESTROYED;
    static Event<std::shared_ptr<Model::Basic::BuildingModel>> BUILDING_LOST_ENERGY;
    static Event<std::shared_ptr<Model::Basic::BuildingModel>> BUILDING_GAINED_ENERGY;
    static Event<std::shared_ptr<Model::Basic::BuildingModel>> BUILDING_UNDER_ATTACK;
    // Carries no building: its handlers take no parameters, while those of BUILDING_UNDER_ATTACK
    // must take the shared building model.
    static Event<> BUILDING_UNDER_ATTACK_INFORMATION;
    static Event<std::shared_ptr<Model::Basic::EnemyModel>> ENEMY_DESTROYED;
    static Event<Model::Enum::ShakeType> EXPLO_SHAKE;
    static Event<bool> TURRET_SELECTED;
};

}  // namespace Model::Event
