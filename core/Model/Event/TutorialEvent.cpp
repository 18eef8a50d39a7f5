/*
 * Defines the static events that tutorial code can raise or listen to. Most are plain signals
 * without a payload, one per tutorial step, so the event object itself is what tells the steps
 * apart. The few others carry tutorial data, a transform or an int. Each object is built with its
 * class name and member name as strings, which have to be kept in step with the identifiers by
 * hand.
 */
#include "core/Model/Event/TutorialEvent.h"

namespace Model::Event {

// The only event here with a shared pointer as payload; a listener that keeps a copy of it keeps
// the tutorial data alive.
Event<std::shared_ptr<Model::Data::TutorialData>> TutorialEvent::TUT_REACTION{"TutorialEvent", "TUT_REACTION"};
Event<> TutorialEvent::TUT_START{"TutorialEvent", "TUT_START"};
Event<> TutorialEvent::TUT_SKIPPED{"TutorialEvent", "TUT_SKIPPED"};
// The steps from here to TUT_MINIMAP_COMPLETE all have the type Event<>, so using the wrong one
// still compiles. A new step needs both a declaration in the header and a definition here; with
// the declaration alone, any use of it fails at link time.
Event<> TutorialEvent::TUT_BASICS01{"TutorialEvent", "TUT_BASICS01"};
Event<> TutorialEvent::TUT_BASICS02A{"TutorialEvent", "TUT_BASICS02A"};
Event<> TutorialEvent::TUT_BASICS02B{"TutorialEvent", "TUT_BASICS02B"};
Event<> TutorialEvent::TUT_MATERIALSA{"TutorialEvent", "TUT_MATERIALSA"};
Event<> TutorialEvent::TUT_MATERIALSB{"TutorialEvent", "TUT_MATERIALSB"};
Event<> TutorialEvent::TUT_ENERGY{"TutorialEvent", "TUT_ENERGY"};
Event<> TutorialEvent::TUT_STRUCTURESA{"TutorialEvent", "TUT_STRUCTURESA"};
Event<> TutorialEvent::TUT_STRUCTURESB{"TutorialEvent", "TUT_STRUCTURESB"};
Event<> TutorialEvent::TUT_STRUCTURESC{"TutorialEvent", "TUT_STRUCTURESC"};
Event<> TutorialEvent::TUT_PLACEMENT_PP{"TutorialEvent", "TUT_PLACEMENT_PP"};
Event<> TutorialEvent::TUT_PLACED_PP{"TutorialEvent", "TUT_PLACED_PP"};
Event<> TutorialEvent::TUT_PREP_PLACE_EXO{"TutorialEvent", "TUT_PREP_PLACE_EXO"};
Event<> TutorialEvent::TUT_PLACEMENT_EXO{"TutorialEvent", "TUT_PLACEMENT_EXO"};
Event<> TutorialEvent::TUT_PLACED_EXO{"TutorialEvent", "TUT_PLACED_EXO"};
Event<> TutorialEvent::TUT_TURRETSA{"TutorialEvent", "TUT_TURRETSA"};
Event<> TutorialEvent::TUT_TURRETSB{"TutorialEvent", "TUT_TURRETSB"};
Event<> TutorialEvent::TUT_TURRETSC{"TutorialEvent", "TUT_TURRETSC"};
Event<> TutorialEvent::TUT_TURRETSD{"TutorialEvent", "TUT_TURRETSD"};
Event<> TutorialEvent::TUT_TURRETSE{"TutorialEvent", "TUT_TURRETSE"};
Event<> TutorialEvent::TUT_TURRETSF{"TutorialEvent", "TUT_TURRETSF"};
Event<> TutorialEvent::TUT_ENEMIESA{"TutorialEvent", "TUT_ENEMIESA"};
Event<> TutorialEvent::TUT_ENEMIESB{"TutorialEvent", "TUT_ENEMIESB"};
Event<> TutorialEvent::TUT_ENEMIESC{"TutorialEvent", "TUT_ENEMIESC"};
Event<> TutorialEvent::TUT_ENEMIESD{"TutorialEvent", "TUT_ENEMIESD"};
Event<> TutorialEvent::TUT_UPGRADESTAB{"TutorialEvent", "TUT_UPGRADESTAB"};
Event<> TutorialEvent::TUT_LEVELUPTAB{"TutorialEvent", "TUT_LEVELUPTAB"};
Event<> TutorialEvent::TUT_SWPNSTAB{"TutorialEvent", "TUT_SWPNSTAB"};
// The identifier and the string share this spelling, as does the declaration, so a rename has to
// touch all three.
Event<> TutorialEvent::TUT_BUILIDINGSTAB{"TutorialEvent", "TUT_BUILIDINGSTAB"};
Event<> TutorialEvent::TUT_TURRETSTAB{"TutorialEvent", "TUT_TURRETSTAB"};
Event<> TutorialEvent::TUT_FEATURES{"TutorialEvent", "TUT_FEATURES"};
Event<> TutorialEvent::TUT_SUPERWEAPONS{"TutorialEvent", "TUT_SUPERWEAPONS"};
Event<> TutorialEvent::TUT_REPAIRDEPOTS{"TutorialEvent", "TUT_REPAIRDEPOTS"};
Event<> TutorialEvent::TUT_MINIMAP{"TutorialEvent", "TUT_MINIMAP"};
Event<> TutorialEvent::TUT_MINIMAP_COMPLETE{"TutorialEvent", "TUT_MINIMAP_COMPLETE"};
// The UI and world variants carry the same pointer type, so only the choice of event tells a
// listener which kind of target is meant.
Event<engine::Transform*> TutorialEvent::SHOW_TUTTARGET_UI{"TutorialEvent", "SHOW_TUTTARGET_UI"};
Event<engine::Transform*> TutorialEvent::SHOW_TUTTARGET_WORLD{"TutorialEvent", "SHOW_TUTTARGET_WORLD"};
Event<engine::Transform*> TutorialEvent::HIDE_TUTTARGET{"TutorialEvent", "HIDE_TUTTARGET"};
Event<int> TutorialEvent::TUT_NAVIGATE{"TutorialEvent", "TUT_NAVIGATE"};

}  // namespace Model::Event
