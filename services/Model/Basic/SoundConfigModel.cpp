/*
 * Builds a table from sound id to volume in the constructor, one group per loudness from 0.7 down
 * to 0.05, and answers lookups from it. A sound missing from the groups still gets an answer, the
 * default of 0.3.
 */
#include "services/Model/Basic/SoundConfigModel.h"

#include <initializer_list>

namespace Model::Basic {

SoundConfigModel::SoundConfigModel() {
    using S = Sounds;
    // Assignment overwrites, so an id listed in two groups would keep the volume of the later
    // call: in both the 0.6 and the 0.2 group it would end at 0.2.
    auto set = [this](float volume, std::initializer_list<Sounds> ids) {
        for (Sounds id : ids) volumeMap[id] = volume;
    };
    // The spoken announcements stand above the battle.
    set(0.7f, {S::VOX_CONSTRUCTING, S::VOX_NOT_ENOUGH_RESOURCES, S::VOX_BASE_IS_UNDER_ATTACK, S::VOX_CLUSTER,
              S::VOX_DEFENSE, S::VOX_ENEMIES_INCOMING, S::VOX_GAME_OVER, S::VOX_INSUFFICIENT_FUNDS, S::VOX_NO_ENERGY,
              S::VOX_RESEARCHING, S::VOX_RESEARCH_COMPLETE, S::VOX_STRUCTURE_COMPLETE, S::VOX_UPGRADE_COMPLETE,
              S::VOX_UPGRADING, S::VOX_WARNING, S::VOX_WAVE_SURVIVED});
    set(0.6f, {S::STRUCTURE_PLACE, S::STRUCTURE_RADAR_BEEP, S::FX_EXPLO1, S::FX_EXPLO2, S::FX_EXPLO3});
    set(0.4f, {S::MATERIAL_COLLECT});
    set(0.3f, {S::STRUCTURE_HEADQUARTERS, S::STRUCTURE_COLLECTOR, S::STRUCTURE_NUCLEAR, S::STRUCTURE_POWERPLANT,
              S::STRUCTURE_RADAR, S::STRUCTURE_RECYCLESTATION, S::STRUCTURE_RESEARCH, S::STRUCTURE_BONUS,
              S::STRUCTURE_DISTRACTIONBEACON, S::STRUCTURE_TURRET01, S::STRUCTURE_REPAIRDEPOT, S::STRUCTURE_NEW01,
              S::FX_RIFT, S::FX_EXPLO_BIG1, S::FX_EXPLO_BIG2, S::FX_EXPLO_BIG3});
    // Shots repeat fast, so they stay low.
    set(0.2f, {S::WPN_BIGCANNON01, S::WPN_BIGCANNON02, S::WPN_CANNON01, S::WPN_CANNON02, S::WPN_CANNON03,
              S::WPN_CANNON04, S::WPN_FLAME01, S::WPN_FLAME02, S::FX_REPAIR, S::FX_IMPACT_CANNON});
    set(0.1f, {S::WPN_MACHINEGUN01, S::WPN_BURST01, S::WPN_BURST02, S::WPN_LASER01, S::WPN_LASER02, S::WPN_PLASMA01,
              S::WPN_ROCKET01});
    set(0.05f, {S::FX_BURNING});
}

float SoundConfigModel::GetVolume(Sounds id) const {
    // Uses find because operator[] would insert a zero volume for an unknown id and could not be
    // called in a const method.
    auto it = volumeMap.find(id);
    return it == volumeMap.end() ? kDefaultVolume : it->second;
}

}  // namespace Model::Basic
