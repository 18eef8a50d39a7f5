/*
 * Defines the eight static super weapon events, each tagged with its class and member name.
 */
#include "core/Model/Event/WeaponEvent.h"

namespace Model::Event {

// All eight share one payload type, so the event chosen is the only thing that says which stage a
// weapon has reached. A definition whose type differs from its declaration in the header does not
// compile, so the two must change together.
Event<std::shared_ptr<Model::Basic::SuperWeaponModel>> WeaponEvent::SUPERWEAPON_READY_FOR_RESEARCH{"WeaponEvent", "SUPERWEAPON_READY_FOR_RESEARCH"};
Event<std::shared_ptr<Model::Basic::SuperWeaponModel>> WeaponEvent::SUPERWEAPON_RESEARCHED{"WeaponEvent", "SUPERWEAPON_RESEARCHED"};
Event<std::shared_ptr<Model::Basic::SuperWeaponModel>> WeaponEvent::SUPERWEAPON_DEFINED{"WeaponEvent", "SUPERWEAPON_DEFINED"};
Event<std::shared_ptr<Model::Basic::SuperWeaponModel>> WeaponEvent::SUPERWEAPON_INIT_TARGETSELECTION{"WeaponEvent", "SUPERWEAPON_INIT_TARGETSELECTION"};
Event<std::shared_ptr<Model::Basic::SuperWeaponModel>> WeaponEvent::SUPERWEAPON_READY{"WeaponEvent", "SUPERWEAPON_READY"};
Event<std::shared_ptr<Model::Basic::SuperWeaponModel>> WeaponEvent::SUPERWEAPON_TARGET_SELECTED{"WeaponEvent", "SUPERWEAPON_TARGET_SELECTED"};
Event<std::shared_ptr<Model::Basic::SuperWeaponModel>> WeaponEvent::SUPERWEAPON_LAUNCHED{"WeaponEvent", "SUPERWEAPON_LAUNCHED"};
Event<std::shared_ptr<Model::Basic::SuperWeaponModel>> WeaponEvent::SUPERWEAPON_IMPACT{"WeaponEvent", "SUPERWEAPON_IMPACT"};

}  // namespace Model::Event
