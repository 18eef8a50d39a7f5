/*
 * Pins the event catalogue at two moments. While compiling, assertions fix the exact payload type
 * of each event and decide which raises type-check, so a wrong type stops the build before a test
 * can run. At run time a single test walks the registry behind EventBase::All(), counts the events
 * of each class, compares the counts with a hand-written table and checks names and lookup. An
 * event that is added or removed therefore needs its assertion, its class's row in the table and
 * both totals of 196 changed together. The test only reads the registry, so it uses no fixture and
 * raises nothing.
 */
#include <map>
#include <set>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>

#include "core/Model/Event/AdEvents.h"
#include "core/Model/Event/BattleEvents.h"
#include "core/Model/Event/CameraEvent.h"
#include "core/Model/Event/ConstructionEvent.h"
#include "core/Model/Event/EnergyEvent.h"
#include "core/Model/Event/FeatureEvent.h"
#include "core/Model/Event/GameEvent.h"
#include "core/Model/Event/InitEvent.h"
#include "core/Model/Event/InputEvent.h"
#include "core/Model/Event/InventoryEvent.h"
#include "core/Model/Event/LevelUpEvent.h"
#include "core/Model/Event/LoadingEvent.h"
#include "core/Model/Event/MenuEvent.h"
#include "core/Model/Event/MiniMessageEvent.h"
#include "core/Model/Event/MissionEvent.h"
#include "core/Model/Event/MultiplayerEvent.h"
#include "core/Model/Event/SavegameEvent.h"
#include "core/Model/Event/PopupEvent.h"
#include "core/Model/Event/ResourceEvent.h"
#include "core/Model/Event/SettingsEvent.h"
#include "core/Model/Event/SkirmishEvent.h"
#include "core/Model/Event/TutorialEvent.h"
#include "core/Model/Event/UIEvent.h"
#include "core/Model/Event/UnitEvent.h"
#include "core/Model/Event/UpgradeEvent.h"
#include "core/Model/Event/WaveEvent.h"
#include "core/Model/Event/WeaponEvent.h"
#include "core/Model/Basic/TurretModel.h"
#include "core/Model/Basic/MissionModel.h"

namespace {

using namespace Model::Event;
using Model::Event::Event;

// Every event with its payload types, in declaration order: a changed payload fails here.
static_assert(std::is_same_v<decltype(AdEvents::SHOW_REWARDED_POPUP), Event<>>);
// decltype on a plain member name gives the declared type, and is_same_v asks for an exact match:
// a const, a reference, another kind of pointer or a swapped order fails, even where raises would
// still compile. Event<> is an event without payload. Such events all share this one type, so
// these assertions can't tell them apart; that is left to the name checks in the run-time test.
static_assert(std::is_same_v<decltype(AdEvents::SHOW_REWARDED), Event<>>);
static_assert(std::is_same_v<decltype(AdEvents::SHOW_REGULAR), Event<>>);
static_assert(std::is_same_v<decltype(AdEvents::REWARD), Event<>>);
static_assert(std::is_same_v<decltype(AdEvents::REWARD_DECLINED), Event<>>);
// The payload is the general BuildingModel. A listener that needs a more special model has to
// cast, whereas a raise may hand over a pointer to a subclass, as the TurretModel assertion
// further down proves for BLD_PLACED.
static_assert(std::is_same_v<decltype(BattleEvents::BUILDING_DESTROYED), Event<std::shared_ptr<Model::Basic::BuildingModel>>>);
static_assert(std::is_same_v<decltype(BattleEvents::BUILDING_LOST_ENERGY), Event<std::shared_ptr<Model::Basic::BuildingModel>>>);
static_assert(std::is_same_v<decltype(BattleEvents::BUILDING_GAINED_ENERGY), Event<std::shared_ptr<Model::Basic::BuildingModel>>>);
static_assert(std::is_same_v<decltype(BattleEvents::BUILDING_UNDER_ATTACK), Event<std::shared_ptr<Model::Basic::BuildingModel>>>);
// Unlike the event before it, this one has no payload, so its listeners can't learn from it which
// building is meant.
static_assert(std::is_same_v<decltype(BattleEvents::BUILDING_UNDER_ATTACK_INFORMATION), Event<>>);
static_assert(std::is_same_v<decltype(BattleEvents::ENEMY_DESTROYED), Event<std::shared_ptr<Model::Basic::EnemyModel>>>);
static_assert(std::is_same_v<decltype(BattleEvents::EXPLO_SHAKE), Event<Model::Enum::ShakeType>>);
// A bare flag, not a model: the payload doesn't say which turret the selection concerns.
static_assert(std::is_same_v<decltype(BattleEvents::TURRET_SELECTED), Event<bool>>);
// The two focus events take different things, a position here and a shared object in the next one,
// so they can't be exchanged for each other without changing the raise.
static_assert(std::is_same_v<decltype(CameraEvent::CAMERA_FOCUS), Event<engine::Vector3>>);
static_assert(std::is_same_v<decltype(CameraEvent::CAMERA_FOCUS_OBJ), Event<std::shared_ptr<Model::Basic::ObjectModel>>>);
// The flag comes first and the model second. The order is part of the type:
// Event<std::shared_ptr<BuildingModel>, bool> would be a different event and fail here.
static_assert(std::is_same_v<decltype(ConstructionEvent::MODE_CHANGED), Event<bool, std::shared_ptr<Model::Basic::BuildingModel>>>);
static_assert(std::is_same_v<decltype(ConstructionEvent::BLD_PLACED), Event<std::shared_ptr<Model::Basic::BuildingModel>>>);
// A string where BLD_PLACED carries the model, so a listener that needs the BuildingModel itself
// can't take it from this event.
static_assert(std::is_same_v<decltype(ConstructionEvent::BLD_CONSTRUCTED), Event<std::string>>);
// Here the model leads and the number follows, the reverse of MODE_CHANGED, which puts its model
// last.
static_assert(std::is_same_v<decltype(ConstructionEvent::ENERGY_GIVER_UPDATE), Event<std::shared_ptr<Model::Basic::BuildingModel>, int>>);
// An int and a bool convert into each other under the plain language rules, so a call with the two
// swapped would normally compile. The pinned order matters together with the strict raise checks
// further down.
static_assert(std::is_same_v<decltype(ConstructionEvent::CONST_LVL_UPDATED), Event<int, bool>>);
// Confirming and aborting pass a string, while CONST_COMPLETE passes the model, so a handler can't
// serve all three with one parameter type.
static_assert(std::is_same_v<decltype(ConstructionEvent::CONST_CONFIRMED), Event<std::string>>);
static_assert(std::is_same_v<decltype(ConstructionEvent::CONST_ABORTED), Event<std::string>>);
static_assert(std::is_same_v<decltype(ConstructionEvent::CONST_COMPLETE), Event<std::shared_ptr<Model::Basic::BuildingModel>>>);
static_assert(std::is_same_v<decltype(ConstructionEvent::PLACEMENT_ACCEPTED), Event<std::string>>);
// The three placement events have three different payloads: a string when accepted, nothing when
// aborted and a flag for whether it is possible.
static_assert(std::is_same_v<decltype(ConstructionEvent::PLACEMENT_ABORTED), Event<>>);
static_assert(std::is_same_v<decltype(ConstructionEvent::PLACEMENT_POSSIBLE), Event<bool>>);
static_assert(std::is_same_v<decltype(ConstructionEvent::CONSTRUCTION_REQUEST_DIRECT), Event<std::shared_ptr<Model::Basic::BuildingModel>>>);
static_assert(std::is_same_v<decltype(ConstructionEvent::WALL_READY), Event<std::shared_ptr<Model::Basic::BuildingModel>>>);
static_assert(std::is_same_v<decltype(ConstructionEvent::WALLS_UPDATED), Event<>>);
// The request carries a position only, whereas WALL_READY carries a building model.
static_assert(std::is_same_v<decltype(ConstructionEvent::WALL_REQUESTED), Event<engine::Vector3>>);
static_assert(std::is_same_v<decltype(EnergyEvent::ENERGY_CHANGED), Event<int>>);
static_assert(std::is_same_v<decltype(EnergyEvent::ENERGY_ACTION_INITIATED), Event<bool>>);
static_assert(std::is_same_v<decltype(EnergyEvent::OUT_OF_ENERGY_TRIGGERED), Event<>>);
// This one carries an UpgradeModel, while the four FEATURE_ events after it carry a BuildingModel.
static_assert(std::is_same_v<decltype(FeatureEvent::BUILDING_FEATURE_RESEARCHABLE), Event<std::shared_ptr<Model::Basic::UpgradeModel>>>);
static_assert(std::is_same_v<decltype(FeatureEvent::FEATURE_DOUBLEMONEY_CHANGED), Event<std::shared_ptr<Model::Basic::BuildingModel>>>);
static_assert(std::is_same_v<decltype(FeatureEvent::FEATURE_TRIPLEMONEY_CHANGED), Event<std::shared_ptr<Model::Basic::BuildingModel>>>);
static_assert(std::is_same_v<decltype(FeatureEvent::FEATURE_AUTORECYCLE_CHANGED), Event<std::shared_ptr<Model::Basic::BuildingModel>>>);
static_assert(std::is_same_v<decltype(FeatureEvent::FEATURE_INSTANTHARVEST_CHANGED), Event<std::shared_ptr<Model::Basic::BuildingModel>>>);
// The only GameEvent with a payload. The seed that the game controller draws or takes over for a
// new game travels in this NewGameData; GAME_STARTED and the pause events carry nothing.
static_assert(std::is_same_v<decltype(GameEvent::GAME_NEW), Event<std::shared_ptr<Model::Data::NewGameData>>>);
static_assert(std::is_same_v<decltype(GameEvent::GAME_STARTED), Event<>>);
static_assert(std::is_same_v<decltype(GameEvent::RETURN_TO_GAME), Event<>>);
static_assert(std::is_same_v<decltype(GameEvent::PAUSE), Event<>>);
static_assert(std::is_same_v<decltype(GameEvent::UNPAUSE), Event<>>);
static_assert(std::is_same_v<decltype(InitEvent::MAIN_MAP_SET_UP), Event<>>);
static_assert(std::is_same_v<decltype(InitEvent::FULL_MAP_SET_UP), Event<>>);
// Takes the same data type as GameEvent::GAME_NEW, so one NewGameData object can be passed to
// either event.
static_assert(std::is_same_v<decltype(InitEvent::MAP_REBUILD), Event<std::shared_ptr<Model::Data::NewGameData>>>);
static_assert(std::is_same_v<decltype(InitEvent::MAP_UPDATED), Event<>>);
// Both values are ints, so neither this assertion nor the compiler notices when a raise or a
// listener swaps them. Their order has to be kept by hand on both sides.
static_assert(std::is_same_v<decltype(InitEvent::MAP_SIZE_AVAILABLE), Event<int, int>>);
static_assert(std::is_same_v<decltype(InitEvent::MAP_CENTER_AVAILABLE), Event<engine::Vector3>>);
static_assert(std::is_same_v<decltype(InputEvent::CLICK), Event<>>);
static_assert(std::is_same_v<decltype(InputEvent::CLICK_NO_UI), Event<>>);
static_assert(std::is_same_v<decltype(InputEvent::CLICK_NO_UI_NO_HOLD), Event<>>);
static_assert(std::is_same_v<decltype(InventoryEvent::SWITCHED), Event<Model::Enum::ObjectType>>);
static_assert(std::is_same_v<decltype(InventoryEvent::UPDATED), Event<>>);
static_assert(std::is_same_v<decltype(InventoryEvent::WEAPON_ADDED), Event<std::shared_ptr<Model::Basic::SuperWeaponModel>>>);
// Typed as the general ObjectModel, unlike WEAPON_ADDED with its SuperWeaponModel; a listener that
// wants more than ObjectModel offers must cast.
static_assert(std::is_same_v<decltype(InventoryEvent::ITEM_CLICKED), Event<std::shared_ptr<Model::Basic::ObjectModel>>>);
static_assert(std::is_same_v<decltype(LevelUpEvent::TURRET_LVL_RESEARCHABLE), Event<std::shared_ptr<Model::Basic::TurretModel>>>);
// INIT, PROGRESS and COMPLETE share one payload type, so one handler signature fits all three, and
// a listener on the wrong one of them still compiles.
static_assert(std::is_same_v<decltype(LoadingEvent::INIT), Event<std::shared_ptr<Model::Data::LoadingScreenData>>>);
static_assert(std::is_same_v<decltype(LoadingEvent::PROGRESS), Event<std::shared_ptr<Model::Data::LoadingScreenData>>>);
static_assert(std::is_same_v<decltype(LoadingEvent::COMPLETE), Event<std::shared_ptr<Model::Data::LoadingScreenData>>>);
// All twelve menu events are Event<>. Raising the wrong one is no type error, so only tests that
// look at event names can catch such a mix-up.
static_assert(std::is_same_v<decltype(MenuEvent::MENU_MAIN), Event<>>);
static_assert(std::is_same_v<decltype(MenuEvent::MENU_SETTINGS), Event<>>);
static_assert(std::is_same_v<decltype(MenuEvent::MENU_QUIT), Event<>>);
static_assert(std::is_same_v<decltype(MenuEvent::MENU_MISSION), Event<>>);
static_assert(std::is_same_v<decltype(MenuEvent::MENU_SKIRMISH), Event<>>);
static_assert(std::is_same_v<decltype(MenuEvent::MENU_HELP), Event<>>);
static_assert(std::is_same_v<decltype(MenuEvent::MENU_MISSION_MULTIPLAYER), Event<>>);
static_assert(std::is_same_v<decltype(MenuEvent::MENU_SKIRMISH_MULTIPLAYER), Event<>>);
static_assert(std::is_same_v<decltype(MenuEvent::MENU_CREDITS), Event<>>);
static_assert(std::is_same_v<decltype(MenuEvent::MENU_DEBUG), Event<>>);
static_assert(std::is_same_v<decltype(MenuEvent::MENU_SINGLEPLAYER), Event<>>);
static_assert(std::is_same_v<decltype(MenuEvent::MENU_MULTIPLAYER), Event<>>);
static_assert(std::is_same_v<decltype(MiniMessageEvent::MINIMESSAGE_CAST), Event<std::shared_ptr<Model::Data::MiniMessageData>>>);
// Selecting has no payload; the mission model first travels with MISSION_STARTED.
static_assert(std::is_same_v<decltype(MissionEvent::MISSION_SELECTED), Event<>>);
static_assert(std::is_same_v<decltype(MissionEvent::MISSION_MULTIPLAYER_SELECTED), Event<>>);
static_assert(std::is_same_v<decltype(MissionEvent::MISSION_STARTED), Event<std::shared_ptr<Model::Basic::MissionModel>>>);
// Loading hands over SaveGameData, not a MissionModel as starting, completing, failing and
// aborting do.
static_assert(std::is_same_v<decltype(MissionEvent::MISSION_LOADED), Event<std::shared_ptr<Model::Data::SaveGameData>>>);
static_assert(std::is_same_v<decltype(MissionEvent::MISSION_COMPLETE), Event<std::shared_ptr<Model::Basic::MissionModel>>>);
static_assert(std::is_same_v<decltype(MissionEvent::MISSION_FAILED), Event<std::shared_ptr<Model::Basic::MissionModel>>>);
static_assert(std::is_same_v<decltype(MissionEvent::MISSION_ABORTED), Event<std::shared_ptr<Model::Basic::MissionModel>>>);
static_assert(std::is_same_v<decltype(MissionEvent::MISSION_RESTARTED), Event<>>);
static_assert(std::is_same_v<decltype(MissionEvent::LAST_BOSS), Event<>>);
// UNIT_ADDED and UNIT_REMOVED exist in UnitEvent too, with the same payload. Only the class part
// of the full name, as in "MultiplayerEvent.UNIT_ADDED" against "UnitEvent.UNIT_ADDED", keeps them
// apart in the registry.
static_assert(std::is_same_v<decltype(MultiplayerEvent::UNIT_ADDED), Event<std::shared_ptr<Model::Basic::ObjectModel>>>);
static_assert(std::is_same_v<decltype(MultiplayerEvent::UNIT_REMOVED), Event<std::shared_ptr<Model::Basic::ObjectModel>>>);
static_assert(std::is_same_v<decltype(MultiplayerEvent::UNIT_UPDATED), Event<std::shared_ptr<Model::Basic::ObjectModel>>>);
static_assert(std::is_same_v<decltype(MultiplayerEvent::OTHER_UNIT_ADDED), Event<std::shared_ptr<Model::Basic::ObjectModel>>>);
static_assert(std::is_same_v<decltype(MultiplayerEvent::OTHER_UNIT_REMOVED), Event<std::shared_ptr<Model::Basic::ObjectModel>>>);
static_assert(std::is_same_v<decltype(MultiplayerEvent::OTHER_UNIT_UPDATED), Event<std::shared_ptr<Model::Basic::ObjectModel>>>);
// None of the savegame events has a payload, so the progress or settings themselves have to reach
// a listener by another way than the event.
static_assert(std::is_same_v<decltype(SavegameEvent::CHECK_FIRST_START), Event<>>);
static_assert(std::is_same_v<decltype(SavegameEvent::FIRST_START), Event<>>);
static_assert(std::is_same_v<decltype(SavegameEvent::SAVE_GAME), Event<>>);
static_assert(std::is_same_v<decltype(SavegameEvent::LOAD_GAME), Event<>>);
static_assert(std::is_same_v<decltype(SavegameEvent::SAVE_SETTINGS), Event<>>);
static_assert(std::is_same_v<decltype(SavegameEvent::LOAD_SETTINGS), Event<>>);
static_assert(std::is_same_v<decltype(SavegameEvent::SAVED_SETTINGS), Event<>>);
static_assert(std::is_same_v<decltype(SavegameEvent::LOADED_SETTINGS), Event<>>);
// Visibility is passed as a flag, yet POPUP_INVISIBLE has no payload at all; the pair isn't
// symmetrical.
static_assert(std::is_same_v<decltype(PopupEvent::POPUP_VISIBLE), Event<bool>>);
static_assert(std::is_same_v<decltype(PopupEvent::POPUP_INVISIBLE), Event<>>);
static_assert(std::is_same_v<decltype(ResourceEvent::CASH_GAINED), Event<int>>);
static_assert(std::is_same_v<decltype(ResourceEvent::MATERIALS_GAINED), Event<int>>);
static_assert(std::is_same_v<decltype(ResourceEvent::EXOGAS_GAINED), Event<int>>);
// The enum comes before the amount. The negative check with two ints below relies on this first
// parameter being an enum and not a number.
static_assert(std::is_same_v<decltype(ResourceEvent::RESOURCE_CHANGED), Event<Model::Enum::ResourceType, int>>);
static_assert(std::is_same_v<decltype(ResourceEvent::RESOURCE_REMOVED), Event<std::shared_ptr<Model::Basic::ResourceModel>>>);
// Resource first, building second. The two pointers have different types, so the assertion fixes
// their order, which it couldn't do for two of the same kind.
static_assert(std::is_same_v<decltype(ResourceEvent::EXOGAS_RIFT_OCCUPIED), Event<std::shared_ptr<Model::Basic::ResourceModel>, std::shared_ptr<Model::Basic::BuildingModel>>>);
static_assert(std::is_same_v<decltype(SettingsEvent::MUSIC_CHANGED), Event<bool>>);
static_assert(std::is_same_v<decltype(SettingsEvent::SOUND_CHANGED), Event<bool>>);
static_assert(std::is_same_v<decltype(SkirmishEvent::SKIRMISH_SELECTED), Event<>>);
static_assert(std::is_same_v<decltype(SkirmishEvent::SKIRMISH_MULTIPLAYER_SELECTED), Event<>>);
// Has the same payload as MissionEvent::MISSION_STARTED, which lets a single handler treat a
// skirmish start as a mission start.
static_assert(std::is_same_v<decltype(SkirmishEvent::SKIRMISH_STARTED), Event<std::shared_ptr<Model::Basic::MissionModel>>>);
static_assert(std::is_same_v<decltype(SkirmishEvent::SKIRMISH_COMPLETE), Event<std::shared_ptr<Model::Basic::MissionModel>>>);
static_assert(std::is_same_v<decltype(SkirmishEvent::SKIRMISH_FAILED), Event<std::shared_ptr<Model::Basic::MissionModel>>>);
static_assert(std::is_same_v<decltype(SkirmishEvent::SKIRMISH_ABORTED), Event<std::shared_ptr<Model::Basic::MissionModel>>>);
// The only tutorial event with TutorialData. The 36 after it, up to TUT_MINIMAP_COMPLETE, have no
// payload, then come three with a Transform and one with an int, which makes the 41 of the table
// below.
static_assert(std::is_same_v<decltype(TutorialEvent::TUT_REACTION), Event<std::shared_ptr<Model::Data::TutorialData>>>);
static_assert(std::is_same_v<decltype(TutorialEvent::TUT_START), Event<>>);
static_assert(std::is_same_v<decltype(TutorialEvent::TUT_SKIPPED), Event<>>);
static_assert(std::is_same_v<decltype(TutorialEvent::TUT_BASICS01), Event<>>);
static_assert(std::is_same_v<decltype(TutorialEvent::TUT_BASICS02A), Event<>>);
static_assert(std::is_same_v<decltype(TutorialEvent::TUT_BASICS02B), Event<>>);
static_assert(std::is_same_v<decltype(TutorialEvent::TUT_MATERIALSA), Event<>>);
static_assert(std::is_same_v<decltype(TutorialEvent::TUT_MATERIALSB), Event<>>);
static_assert(std::is_same_v<decltype(TutorialEvent::TUT_ENERGY), Event<>>);
static_assert(std::is_same_v<decltype(TutorialEvent::TUT_STRUCTURESA), Event<>>);
static_assert(std::is_same_v<decltype(TutorialEvent::TUT_STRUCTURESB), Event<>>);
static_assert(std::is_same_v<decltype(TutorialEvent::TUT_STRUCTURESC), Event<>>);
static_assert(std::is_same_v<decltype(TutorialEvent::TUT_PLACEMENT_PP), Event<>>);
static_assert(std::is_same_v<decltype(TutorialEvent::TUT_PLACED_PP), Event<>>);
static_assert(std::is_same_v<decltype(TutorialEvent::TUT_PREP_PLACE_EXO), Event<>>);
static_assert(std::is_same_v<decltype(TutorialEvent::TUT_PLACEMENT_EXO), Event<>>);
static_assert(std::is_same_v<decltype(TutorialEvent::TUT_PLACED_EXO), Event<>>);
static_assert(std::is_same_v<decltype(TutorialEvent::TUT_TURRETSA), Event<>>);
static_assert(std::is_same_v<decltype(TutorialEvent::TUT_TURRETSB), Event<>>);
static_assert(std::is_same_v<decltype(TutorialEvent::TUT_TURRETSC), Event<>>);
static_assert(std::is_same_v<decltype(TutorialEvent::TUT_TURRETSD), Event<>>);
static_assert(std::is_same_v<decltype(TutorialEvent::TUT_TURRETSE), Event<>>);
static_assert(std::is_same_v<decltype(TutorialEvent::TUT_TURRETSF), Event<>>);
static_assert(std::is_same_v<decltype(TutorialEvent::TUT_ENEMIESA), Event<>>);
static_assert(std::is_same_v<decltype(TutorialEvent::TUT_ENEMIESB), Event<>>);
static_assert(std::is_same_v<decltype(TutorialEvent::TUT_ENEMIESC), Event<>>);
static_assert(std::is_same_v<decltype(TutorialEvent::TUT_ENEMIESD), Event<>>);
static_assert(std::is_same_v<decltype(TutorialEvent::TUT_UPGRADESTAB), Event<>>);
static_assert(std::is_same_v<decltype(TutorialEvent::TUT_LEVELUPTAB), Event<>>);
static_assert(std::is_same_v<decltype(TutorialEvent::TUT_SWPNSTAB), Event<>>);
static_assert(std::is_same_v<decltype(TutorialEvent::TUT_BUILIDINGSTAB), Event<>>);
static_assert(std::is_same_v<decltype(TutorialEvent::TUT_TURRETSTAB), Event<>>);
static_assert(std::is_same_v<decltype(TutorialEvent::TUT_FEATURES), Event<>>);
static_assert(std::is_same_v<decltype(TutorialEvent::TUT_SUPERWEAPONS), Event<>>);
static_assert(std::is_same_v<decltype(TutorialEvent::TUT_REPAIRDEPOTS), Event<>>);
static_assert(std::is_same_v<decltype(TutorialEvent::TUT_MINIMAP), Event<>>);
static_assert(std::is_same_v<decltype(TutorialEvent::TUT_MINIMAP_COMPLETE), Event<>>);
// A raw pointer, not a shared one: the payload doesn't keep the Transform alive, so a listener
// that stores it must not use it after the object is gone.
static_assert(std::is_same_v<decltype(TutorialEvent::SHOW_TUTTARGET_UI), Event<engine::Transform*>>);
static_assert(std::is_same_v<decltype(TutorialEvent::SHOW_TUTTARGET_WORLD), Event<engine::Transform*>>);
static_assert(std::is_same_v<decltype(TutorialEvent::HIDE_TUTTARGET), Event<engine::Transform*>>);
static_assert(std::is_same_v<decltype(TutorialEvent::TUT_NAVIGATE), Event<int>>);
static_assert(std::is_same_v<decltype(UIEvent::SUPERWEAPON_SELECTED), Event<std::shared_ptr<Model::Basic::SuperWeaponModel>>>);
static_assert(std::is_same_v<decltype(UIEvent::RESOURCE_SELECTED), Event<std::shared_ptr<Model::Basic::ResourceModel>>>);
static_assert(std::is_same_v<decltype(UIEvent::BUILDING_SELECTED), Event<std::shared_ptr<Model::Basic::BuildingModel>>>);
static_assert(std::is_same_v<decltype(UIEvent::CONSTRUCT_OBJ_SELECTED), Event<std::shared_ptr<Model::Basic::BuildingModel>>>);
// Uses CostsGainModel where the construction counterpart above uses BuildingModel.
static_assert(std::is_same_v<decltype(UIEvent::UPGRADE_OBJ_SELECTED), Event<std::shared_ptr<Model::Basic::CostsGainModel>>>);
static_assert(std::is_same_v<decltype(UIEvent::CONSTRUCT_INIT), Event<std::shared_ptr<Model::Basic::BuildingModel>>>);
// Passes a string although CONSTRUCT_INIT just before it passes the model.
static_assert(std::is_same_v<decltype(UIEvent::PLACEMENT_INIT), Event<std::string>>);
static_assert(std::is_same_v<decltype(UIEvent::ENEMY_SELECTED), Event<std::shared_ptr<Model::Basic::EnemyModel>>>);
static_assert(std::is_same_v<decltype(UIEvent::PROJECTILE_SELECTED), Event<std::shared_ptr<Model::Basic::ProjectileModel>>>);
// The only selection event with a raw engine pointer. It shares no ownership, so the GameObject
// can be destroyed while a listener still holds the pointer.
static_assert(std::is_same_v<decltype(UIEvent::OBJECT_SELECTED), Event<engine::GameObject*>>);
static_assert(std::is_same_v<decltype(UIEvent::OBJECT_HP_CHANGED), Event<std::shared_ptr<Model::Basic::ObjectModel>>>);
static_assert(std::is_same_v<decltype(UIEvent::SELECTED_OBJ_UPDATE), Event<std::shared_ptr<Model::Basic::ObjectModel>>>);
static_assert(std::is_same_v<decltype(UIEvent::SELECTED_OBJ_TRANSFORM_UPDATE), Event<std::shared_ptr<Model::Basic::ObjectModel>>>);
static_assert(std::is_same_v<decltype(UIEvent::UNFRAME_FORCED), Event<>>);
// The general toggle is told an ObjectType, whereas the two more special toggles after it are
// given an ObjectModel.
static_assert(std::is_same_v<decltype(UIEvent::TOGGLE_MENU), Event<Model::Enum::ObjectType>>);
static_assert(std::is_same_v<decltype(UIEvent::TOGGLE_SWPN_MENU), Event<std::shared_ptr<Model::Basic::ObjectModel>>>);
static_assert(std::is_same_v<decltype(UIEvent::TOGGLE_LVLUP_MENU), Event<std::shared_ptr<Model::Basic::ObjectModel>>>);
static_assert(std::is_same_v<decltype(UnitEvent::UNIT_ADDED), Event<std::shared_ptr<Model::Basic::ObjectModel>>>);
static_assert(std::is_same_v<decltype(UnitEvent::UNIT_REMOVED), Event<std::shared_ptr<Model::Basic::ObjectModel>>>);
// Same shape as ConstructionEvent::CONST_LVL_UPDATED, number first and flag second.
static_assert(std::is_same_v<decltype(UpgradeEvent::UPGRADE_LVL_UPDATED), Event<int, bool>>);
static_assert(std::is_same_v<decltype(UpgradeEvent::RESEARCH_CONFIRMED), Event<std::string>>);
static_assert(std::is_same_v<decltype(UpgradeEvent::RESEARCH_ABORTED), Event<std::string>>);
// Researching reports a CostsGainModel, performing an UpgradeModel; the two types are kept
// distinct on purpose of the exact match.
static_assert(std::is_same_v<decltype(UpgradeEvent::UPGRADE_RESEARCHED), Event<std::shared_ptr<Model::Basic::CostsGainModel>>>);
static_assert(std::is_same_v<decltype(UpgradeEvent::UPGRADE_PERFORMED), Event<std::shared_ptr<Model::Basic::UpgradeModel>>>);
static_assert(std::is_same_v<decltype(UpgradeEvent::REMOVABLE_FEATURE_PERFORMED), Event<std::shared_ptr<Model::Basic::UpgradeModel>>>);
// All ten wave events are empty, so a listener that needs a wave number or a time left has to read
// it elsewhere.
static_assert(std::is_same_v<decltype(WaveEvent::SURVIVED), Event<>>);
static_assert(std::is_same_v<decltype(WaveEvent::COUNTDOWN_PAUSE), Event<>>);
static_assert(std::is_same_v<decltype(WaveEvent::COUNTDOWN_UNPAUSE), Event<>>);
static_assert(std::is_same_v<decltype(WaveEvent::COUNTDOWN), Event<>>);
static_assert(std::is_same_v<decltype(WaveEvent::COUNTDOWN_ZERO), Event<>>);
static_assert(std::is_same_v<decltype(WaveEvent::PREPARE_NEXT_WAVELIST), Event<>>);
static_assert(std::is_same_v<decltype(WaveEvent::READY_FOR_WAVE_QUESTION), Event<>>);
static_assert(std::is_same_v<decltype(WaveEvent::READY_FOR_WAVE), Event<>>);
static_assert(std::is_same_v<decltype(WaveEvent::LAUNCH_NEXT_WAVE), Event<>>);
static_assert(std::is_same_v<decltype(WaveEvent::END_OF_WAVES), Event<>>);
// All eight superweapon events share this payload type, so the stage a weapon is in is told by the
// event alone and not by its type.
static_assert(std::is_same_v<decltype(WeaponEvent::SUPERWEAPON_READY_FOR_RESEARCH), Event<std::shared_ptr<Model::Basic::SuperWeaponModel>>>);
static_assert(std::is_same_v<decltype(WeaponEvent::SUPERWEAPON_RESEARCHED), Event<std::shared_ptr<Model::Basic::SuperWeaponModel>>>);
static_assert(std::is_same_v<decltype(WeaponEvent::SUPERWEAPON_DEFINED), Event<std::shared_ptr<Model::Basic::SuperWeaponModel>>>);
static_assert(std::is_same_v<decltype(WeaponEvent::SUPERWEAPON_INIT_TARGETSELECTION), Event<std::shared_ptr<Model::Basic::SuperWeaponModel>>>);
static_assert(std::is_same_v<decltype(WeaponEvent::SUPERWEAPON_READY), Event<std::shared_ptr<Model::Basic::SuperWeaponModel>>>);
static_assert(std::is_same_v<decltype(WeaponEvent::SUPERWEAPON_TARGET_SELECTED), Event<std::shared_ptr<Model::Basic::SuperWeaponModel>>>);
static_assert(std::is_same_v<decltype(WeaponEvent::SUPERWEAPON_LAUNCHED), Event<std::shared_ptr<Model::Basic::SuperWeaponModel>>>);
static_assert(std::is_same_v<decltype(WeaponEvent::SUPERWEAPON_IMPACT), Event<std::shared_ptr<Model::Basic::SuperWeaponModel>>>);

// Holds when e.Raise(...) type-checks for the given argument types; nothing is called. It turns
// false only if Raise rejects them in its signature or constraints. Were a wrong type refused
// inside the body, for instance by a static_assert there, the concept wouldn't become false and
// the negated assertions below could not pass.
template <class E, class... A>
concept Raisable = requires(E& e, A&&... a) { e.Raise(std::forward<A>(a)...); };

// Raises that must not compile: other arity, numbers for flags, flags for numbers, an unrelated
// model, a number for an enum. A subclass model and text for a string do.
static_assert(!Raisable<decltype(ResourceEvent::CASH_GAINED)>);
// By the plain language rules true would become 1, so an ordinary int parameter would take this
// call. The assertion demands a Raise that is stricter than that.
static_assert(!Raisable<decltype(ResourceEvent::CASH_GAINED), bool>);
// A float would otherwise lose its fraction without an error, 2.7 becoming 2.
static_assert(!Raisable<decltype(ResourceEvent::CASH_GAINED), float>);
// The reverse direction: any number other than 0 would turn into true.
static_assert(!Raisable<decltype(PopupEvent::POPUP_VISIBLE), int>);
static_assert(!Raisable<decltype(ResourceEvent::RESOURCE_CHANGED), int, int>);
// One argument for an event with two: the flag has no default value and can't be left out.
static_assert(!Raisable<decltype(ConstructionEvent::CONST_LVL_UPDATED), int>);
// A shared_ptr converts only where the raw pointers do. Deciding that needs the full class
// definitions, so the model headers have to be included and a forward declaration won't do.
static_assert(!Raisable<decltype(MissionEvent::MISSION_STARTED), std::shared_ptr<Model::Basic::BuildingModel>>);
// An event without payload refuses an argument too; it doesn't ignore it.
static_assert(!Raisable<decltype(GameEvent::GAME_STARTED), int>);
static_assert(Raisable<decltype(ConstructionEvent::BLD_PLACED), std::shared_ptr<Model::Basic::TurretModel>>);
// A string literal arrives as const char* and is turned into std::string, so callers needn't build
// the string themselves.
static_assert(Raisable<decltype(ConstructionEvent::CONST_CONFIRMED), const char*>);
static_assert(Raisable<decltype(ResourceEvent::RESOURCE_CHANGED), Model::Enum::ResourceType, int>);
// Null is accepted for a model, so a listener of such an event may be handed an empty pointer.
static_assert(Raisable<decltype(MissionEvent::MISSION_COMPLETE), std::nullptr_t>);

// Gathers counts and names in one walk over the registry and compares them afterwards, so that one
// failing run reports all differing classes together.
TEST(EventCatalogueTest, EveryClassHoldsItsEventsUnderUniqueNames) {
    // One row for each of the 27 event classes. The rows add up to 196, the total checked at the
    // end, so a changed row needs a changed total.
    const std::map<std::string, int> expected{
    {"AdEvents", 5},
    {"BattleEvents", 8},
    {"CameraEvent", 2},
    {"ConstructionEvent", 15},
    {"EnergyEvent", 3},
    {"FeatureEvent", 5},
    {"GameEvent", 5},
    {"InitEvent", 6},
    {"InputEvent", 3},
    {"InventoryEvent", 4},
    {"LevelUpEvent", 1},
    {"LoadingEvent", 3},
    {"MenuEvent", 12},
    {"MiniMessageEvent", 1},
    {"MissionEvent", 9},
    {"MultiplayerEvent", 6},
    {"SavegameEvent", 8},
    {"PopupEvent", 2},
    {"ResourceEvent", 6},
    {"SettingsEvent", 2},
    {"SkirmishEvent", 6},
    {"TutorialEvent", 41},
    {"UIEvent", 17},
    {"UnitEvent", 2},
    {"UpgradeEvent", 6},
    {"WaveEvent", 10},
    {"WeaponEvent", 8}
    };
    std::map<std::string, int> counted;
    std::set<std::string> names;
    for (const EventBase* e : EventBase::All()) {
        // A class seen for the first time starts at 0 in the map. A class without registered
        // events gets no entry at all, which makes the later comparison fail instead of hiding it
        // behind a zero.
        ++counted[e->className()];
        // The set drops duplicates, so its size falls below the number of events as soon as two
        // share a full name.
        names.insert(e->name());
        EXPECT_EQ(e->name(), e->className() + "." + e->eventName());
    }
    // Map equality covers keys and values: a missing class, an extra one and a wrong count all
    // fail.
    EXPECT_EQ(counted, expected);
    EXPECT_EQ(EventBase::All().size(), 196u);
    // Equal to the registry's size only if no name occurs twice. The bare event names wouldn't
    // reach it, as UNIT_ADDED and UNIT_REMOVED each occur in two classes.
    EXPECT_EQ(names.size(), 196u);
    // Compares addresses, so the lookup must return the very static object that callers raise, not
    // a copy or an equal one.
    EXPECT_EQ(EventBase::Find("ResourceEvent.RESOURCE_CHANGED"), &ResourceEvent::RESOURCE_CHANGED);
}

}  // namespace
