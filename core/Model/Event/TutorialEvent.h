/*
 * Declares the program-wide tutorial events: a long run of payload-free step signals, followed by
 * a few that carry a target transform or an int. All are static members, so no TutorialEvent
 * object is needed to reach them.
 */
#pragma once
#include <memory>

#include "core/Model/Data/TutorialData.h"
#include "core/Model/Event/Event.h"

namespace engine {
// A forward declaration is enough because the events only name a pointer to it; code that uses the
// transform's members must include its full definition.
class Transform;
}

namespace Model::Event {

class TutorialEvent {
public:
    static Event<std::shared_ptr<Model::Data::TutorialData>> TUT_REACTION;
    static Event<> TUT_START;
    static Event<> TUT_SKIPPED;
    static Event<> TUT_BASICS01;
    static Event<> TUT_BASICS02A;
    static Event<> TUT_BASICS02B;
    static Event<> TUT_MATERIALSA;
    static Event<> TUT_MATERIALSB;
    static Event<> TUT_ENERGY;
    static Event<> TUT_STRUCTURESA;
    static Event<> TUT_STRUCTURESB;
    static Event<> TUT_STRUCTURESC;
    static Event<> TUT_PLACEMENT_PP;
    static Event<> TUT_PLACED_PP;
    static Event<> TUT_PREP_PLACE_EXO;
    static Event<> TUT_PLACEMENT_EXO;
    static Event<> TUT_PLACED_EXO;
    static Event<> TUT_TURRETSA;
    static Event<> TUT_TURRETSB;
    static Event<> TUT_TURRETSC;
    static Event<> TUT_TURRETSD;
    static Event<> TUT_TURRETSE;
    static Event<> TUT_TURRETSF;
    static Event<> TUT_ENEMIESA;
    static Event<> TUT_ENEMIESB;
    static Event<> TUT_ENEMIESC;
    static Event<> TUT_ENEMIESD;
    static Event<> TUT_UPGRADESTAB;
    static Event<> TUT_LEVELUPTAB;
    static Event<> TUT_SWPNSTAB;
    static Event<> TUT_BUILIDINGSTAB;
    static Event<> TUT_TURRETSTAB;
    static Event<> TUT_FEATURES;
    static Event<> TUT_SUPERWEAPONS;
    static Event<> TUT_REPAIRDEPOTS;
    static Event<> TUT_MINIMAP;
    static Event<> TUT_MINIMAP_COMPLETE;
    // A raw pointer does not keep the transform alive, so a listener that stores it must drop it
    // before the transform is destroyed.
    static Event<engine::Transform*> SHOW_TUTTARGET_UI;
    static Event<engine::Transform*> SHOW_TUTTARGET_WORLD;
    static Event<engine::Transform*> HIDE_TUTTARGET;
    static Event<int> TUT_NAVIGATE;
};

}  // namespace Model::Event
