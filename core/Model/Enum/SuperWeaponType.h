/*
 * Numbers six superweapons from 1 to 6, keeps 0 for NONE, and supplies the names by which they can
 * be looked up.
 */
#pragma once
#include "core/Model/Enum/EnumInfo.h"

namespace Model::Enum {

enum class SuperWeaponType : int {
    NONE = 0,
    NUCLEAR_MISSILE = 1,
    NAPALM_STRIKE = 2,
    ION_BEAM = 3,
    CLUSTER_BOMB_STRIKE = 4,
    // Not next to NAPALM_STRIKE (2), so the two napalm members cannot be tested as a range without
    // including ION_BEAM and CLUSTER_BOMB_STRIKE.
    NAPALM_MINE = 5,
    EMP_STRIKE = 6,
};

template <>
struct EnumInfo<SuperWeaponType> {
    using Entry = EnumEntry<SuperWeaponType>;
    static constexpr std::string_view typeName = "SuperWeaponType";
    static constexpr std::array<Entry, 7> members{{
        Entry{SuperWeaponType::NONE, "NONE"},
        Entry{SuperWeaponType::NUCLEAR_MISSILE, "NUCLEAR_MISSILE"},
        Entry{SuperWeaponType::NAPALM_STRIKE, "NAPALM_STRIKE"},
        Entry{SuperWeaponType::ION_BEAM, "ION_BEAM"},
        Entry{SuperWeaponType::CLUSTER_BOMB_STRIKE, "CLUSTER_BOMB_STRIKE"},
        Entry{SuperWeaponType::NAPALM_MINE, "NAPALM_MINE"},
        Entry{SuperWeaponType::EMP_STRIKE, "EMP_STRIKE"},
    }};
};

}  // namespace Model::Enum
