/*
 * Declares program-wide events for the stages of a super weapon, from research through target
 * selection to launch and impact. Each passes the weapon's model as a shared pointer, so one
 * listener can follow several weapons and tell them apart by the model it receives.
 */
#pragma once
#include <memory>

#include "core/Model/Basic/SuperWeaponModel.h"
#include "core/Model/Event/Event.h"

namespace Model::Event {

class WeaponEvent {
public:
    static Event<std::shared_ptr<Model::Basic::SuperWeaponModel>> SUPERWEAPON_READY_FOR_RESEARCH;
    static Event<std::shared_ptr<Model::Basic::SuperWeaponModel>> SUPERWEAPON_RESEARCHED;
    static Event<std::shared_ptr<Model::Basic::SuperWeaponModel>> SUPERWEAPON_DEFINED;
    static Event<std::shared_ptr<Model::Basic::SuperWeaponModel>> SUPERWEAPON_INIT_TARGETSELECTION;
    static Event<std::shared_ptr<Model::Basic::SuperWeaponModel>> SUPERWEAPON_READY;
    static Event<std::shared_ptr<Model::Basic::SuperWeaponModel>> SUPERWEAPON_TARGET_SELECTED;
    static Event<std::shared_ptr<Model::Basic::SuperWeaponModel>> SUPERWEAPON_LAUNCHED;
    static Event<std::shared_ptr<Model::Basic::SuperWeaponModel>> SUPERWEAPON_IMPACT;
};

}  // namespace Model::Event
