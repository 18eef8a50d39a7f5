/*
 * Numbers the turrets from 0 to 33, sets NONE apart at 100, and supplies names for text lookup.
 * Because of that gap a value cannot in general serve as an index into the table.
 */
#pragma once
#include "core/Model/Enum/EnumInfo.h"

namespace Model::Enum {

enum class TurretType : int {
    // Zero is a real turret: a value-initialised TurretType is ARTILLERY, so an unset turret must
    // be given NONE explicitly.
    ARTILLERY = 0,
    GAU = 1,
    // The digits in the name are one higher than the value; TURRET_26 follows the same pattern
    // with 25.
    TURRET_03 = 2,
    TESLA = 3,
    ENHANCED_TESLA = 4,
    ULTRAVOLT = 5,
    NAPALMIZER = 6,
    FLAMETHROWER = 7,
    SUPER_NAPALMIZER = 8,
    ENHANCED_FLAMETHROWER = 9,
    ENHANCED_SAMSITE = 10,
    SAMSITE = 11,
    SWARMSITE = 12,
    CLUSTER_MINE = 13,
    NUCLEAR_MINE = 14,
    MACHINEGUN = 15,
    FLAK2000 = 16,
    VITIATOR_CANNON = 17,
    ENHANCED_CANNON = 18,
    CANNON = 19,
    HIGH_RANGE = 20,
    DUAL_GAU = 21,
    CLUSTER = 22,
    ATOMIC_BOMB = 23,
    // Spelled with a trailing underscore: <cmath> defines INFINITY as a macro. Its name stays "INFINITY".
    INFINITY_ = 24,
    TURRET_26 = 25,
    ENHANCED_RAILGUN = 26,
    RAGNAROK_STATION = 27,
    MINE = 28,
    PAK = 29,
    ENERGY = 30,
    RAILGUN = 31,
    PULSELIGHT = 32,
    FLAK4000 = 33,
    // Values 34 to 99 have no member, and ToName returns them as digits, for example "50" for 50.
    NONE = 100,
};

template <>
struct EnumInfo<TurretType> {
    using Entry = EnumEntry<TurretType>;
    static constexpr std::string_view typeName = "TurretType";
    // The 35 entries are the 34 turrets plus NONE, which sits at index 34 although its value is
    // 100. An array sized by MemberCount therefore cannot be indexed with NONE. ParseName goes by
    // the text here, so "infinity" is found and "INFINITY_" is not.
    static constexpr std::array<Entry, 35> members{{
        Entry{TurretType::ARTILLERY, "ARTILLERY"},
        Entry{TurretType::GAU, "GAU"},
        Entry{TurretType::TURRET_03, "TURRET_03"},
        Entry{TurretType::TESLA, "TESLA"},
        Entry{TurretType::ENHANCED_TESLA, "ENHANCED_TESLA"},
        Entry{TurretType::ULTRAVOLT, "ULTRAVOLT"},
        Entry{TurretType::NAPALMIZER, "NAPALMIZER"},
        Entry{TurretType::FLAMETHROWER, "FLAMETHROWER"},
        Entry{TurretType::SUPER_NAPALMIZER, "SUPER_NAPALMIZER"},
        Entry{TurretType::ENHANCED_FLAMETHROWER, "ENHANCED_FLAMETHROWER"},
        Entry{TurretType::ENHANCED_SAMSITE, "ENHANCED_SAMSITE"},
        Entry{TurretType::SAMSITE, "SAMSITE"},
        Entry{TurretType::SWARMSITE, "SWARMSITE"},
        Entry{TurretType::CLUSTER_MINE, "CLUSTER_MINE"},
        Entry{TurretType::NUCLEAR_MINE, "NUCLEAR_MINE"},
        Entry{TurretType::MACHINEGUN, "MACHINEGUN"},
        Entry{TurretType::FLAK2000, "FLAK2000"},
        Entry{TurretType::VITIATOR_CANNON, "VITIATOR_CANNON"},
        Entry{TurretType::ENHANCED_CANNON, "ENHANCED_CANNON"},
        Entry{TurretType::CANNON, "CANNON"},
        Entry{TurretType::HIGH_RANGE, "HIGH_RANGE"},
        Entry{TurretType::DUAL_GAU, "DUAL_GAU"},
        Entry{TurretType::CLUSTER, "CLUSTER"},
        Entry{TurretType::ATOMIC_BOMB, "ATOMIC_BOMB"},
        Entry{TurretType::INFINITY_, "INFINITY"},
        Entry{TurretType::TURRET_26, "TURRET_26"},
        Entry{TurretType::ENHANCED_RAILGUN, "ENHANCED_RAILGUN"},
        Entry{TurretType::RAGNAROK_STATION, "RAGNAROK_STATION"},
        Entry{TurretType::MINE, "MINE"},
        Entry{TurretType::PAK, "PAK"},
        Entry{TurretType::ENERGY, "ENERGY"},
        Entry{TurretType::RAILGUN, "RAILGUN"},
        Entry{TurretType::PULSELIGHT, "PULSELIGHT"},
        Entry{TurretType::FLAK4000, "FLAK4000"},
        Entry{TurretType::NONE, "NONE"},
    }};
};

}  // namespace Model::Enum
