/*
 * Declares the program-wide UI events for selections, construction, updates of the selected object
 * and menu toggles. Listeners receive the affected model directly instead of looking it up.
 * Including this header pulls in the model headers named in the payloads, so a change to one of
 * those recompiles every includer.
 */
#pragma once
#include <memory>
#include <string>

#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/CostsGainModel.h"
#include "core/Model/Basic/EnemyModel.h"
#include "core/Model/Basic/ObjectModel.h"
#include "core/Model/Basic/ProjectileModel.h"
#include "core/Model/Basic/ResourceModel.h"
#include "core/Model/Basic/SuperWeaponModel.h"
#include "core/Model/Enum/ObjectType.h"
#include "core/Model/Event/Event.h"

namespace engine {
// Only a pointer to it is named below, so the engine header stays out of this widely usable one.
class GameObject;
}

namespace Model::Event {

class UIEvent {
public:
    static Event<std::shared_ptr<Model::Basic::SuperWeaponModel>> SUPERWEAPON_SELECTED;
    static Event<std::shared_ptr<Model::Basic::ResourceModel>> RESOURCE_SELECTED;
    static Event<std::shared_ptr<Model::Basic::BuildingModel>> BUILDING_SELECTED;
    static Event<std::shared_ptr<Model::Basic::BuildingModel>> CONSTRUCT_OBJ_SELECTED;
    static Event<std::shared_ptr<Model::Basic::CostsGainModel>> UPGRADE_OBJ_SELECTED;
    static Event<std::shared_ptr<Model::Basic::BuildingModel>> CONSTRUCT_INIT;
    static Event<std::string> PLACEMENT_INIT;
    static Event<std::shared_ptr<Model::Basic::EnemyModel>> ENEMY_SELECTED;
    static Event<std::shared_ptr<Model::Basic::ProjectileModel>> PROJECTILE_SELECTED;
    // The one raw pointer among these payloads: it does not extend the object's life, unlike the
    // shared model pointers around it.
    static Event<engine::GameObject*> OBJECT_SELECTED;
    static Event<std::shared_ptr<Model::Basic::ObjectModel>> OBJECT_HP_CHANGED;
    static Event<std::shared_ptr<Model::Basic::ObjectModel>> SELECTED_OBJ_UPDATE;
    static Event<std::shared_ptr<Model::Basic::ObjectModel>> SELECTED_OBJ_TRANSFORM_UPDATE;
    static Event<> UNFRAME_FORCED;
    // Carries an object type, whereas the two menu events below carry an object model.
    static Event<Model::Enum::ObjectType> TOGGLE_MENU;
    static Event<std::shared_ptr<Model::Basic::ObjectModel>> TOGGLE_SWPN_MENU;
    static Event<std::shared_ptr<Model::Basic::ObjectModel>> TOGGLE_LVLUP_MENU;
};

}  // namespace Model::Event
