/*
 * Defines the static events that link the user interface with the game model. Most payloads are
 * shared pointers to the model concerned; the rest are a string, an object type, a raw game object
 * pointer or nothing. Each event is tagged with its class and member name.
 */
#include "core/Model/Event/UIEvent.h"

namespace Model::Event {

Event<std::shared_ptr<Model::Basic::SuperWeaponModel>> UIEvent::SUPERWEAPON_SELECTED{"UIEvent", "SUPERWEAPON_SELECTED"};
Event<std::shared_ptr<Model::Basic::ResourceModel>> UIEvent::RESOURCE_SELECTED{"UIEvent", "RESOURCE_SELECTED"};
Event<std::shared_ptr<Model::Basic::BuildingModel>> UIEvent::BUILDING_SELECTED{"UIEvent", "BUILDING_SELECTED"};
// Has the same payload type as BUILDING_SELECTED and CONSTRUCT_INIT, so a mix-up between the three
// compiles without complaint.
Event<std::shared_ptr<Model::Basic::BuildingModel>> UIEvent::CONSTRUCT_OBJ_SELECTED{"UIEvent", "CONSTRUCT_OBJ_SELECTED"};
Event<std::shared_ptr<Model::Basic::CostsGainModel>> UIEvent::UPGRADE_OBJ_SELECTED{"UIEvent", "UPGRADE_OBJ_SELECTED"};
Event<std::shared_ptr<Model::Basic::BuildingModel>> UIEvent::CONSTRUCT_INIT{"UIEvent", "CONSTRUCT_INIT"};
Event<std::string> UIEvent::PLACEMENT_INIT{"UIEvent", "PLACEMENT_INIT"};
Event<std::shared_ptr<Model::Basic::EnemyModel>> UIEvent::ENEMY_SELECTED{"UIEvent", "ENEMY_SELECTED"};
Event<std::shared_ptr<Model::Basic::ProjectileModel>> UIEvent::PROJECTILE_SELECTED{"UIEvent", "PROJECTILE_SELECTED"};
Event<engine::GameObject*> UIEvent::OBJECT_SELECTED{"UIEvent", "OBJECT_SELECTED"};
// This event and the two after it carry the base ObjectModel type, so a listener that needs a more
// specific model has to cast and handle a failed cast.
Event<std::shared_ptr<Model::Basic::ObjectModel>> UIEvent::OBJECT_HP_CHANGED{"UIEvent", "OBJECT_HP_CHANGED"};
Event<std::shared_ptr<Model::Basic::ObjectModel>> UIEvent::SELECTED_OBJ_UPDATE{"UIEvent", "SELECTED_OBJ_UPDATE"};
Event<std::shared_ptr<Model::Basic::ObjectModel>> UIEvent::SELECTED_OBJ_TRANSFORM_UPDATE{"UIEvent", "SELECTED_OBJ_TRANSFORM_UPDATE"};
Event<> UIEvent::UNFRAME_FORCED{"UIEvent", "UNFRAME_FORCED"};
Event<Model::Enum::ObjectType> UIEvent::TOGGLE_MENU{"UIEvent", "TOGGLE_MENU"};
Event<std::shared_ptr<Model::Basic::ObjectModel>> UIEvent::TOGGLE_SWPN_MENU{"UIEvent", "TOGGLE_SWPN_MENU"};
Event<std::shared_ptr<Model::Basic::ObjectModel>> UIEvent::TOGGLE_LVLUP_MENU{"UIEvent", "TOGGLE_LVLUP_MENU"};

}  // namespace Model::Event
