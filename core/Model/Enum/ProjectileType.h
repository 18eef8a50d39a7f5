/*
 * Numbers twenty-four projectile kinds from 0 to 23 without gaps and supplies their names. ToName
 * and ParseName search the table one entry after another, comparing values or text.
 */
#pragma once
#include "core/Model/Enum/EnumInfo.h"

namespace Model::Enum {

enum class ProjectileType : int {
    // Zero, so a value-initialised projectile type is NONE, unlike TurretType, where NONE is 100.
    NONE = 0,
    BLASTRADIUS = 1,
    MACHINEGUN = 2,
    LIGHT_CANNON = 3,
    CANNON = 4,
    DESTROYER_CANNON = 5,
    MISSILE_GREY = 6,
    MISSILE_GREEN = 7,
    ENHANCED_CANNON = 8,
    MISSILE_FAT = 9,
    FLAME_SMALL = 10,
    ARTILLERY = 11,
    ENERGY = 12,
    RAILGUN = 13,
    PULSELIGHT = 14,
    // Several names also occur in TurretType with other numbers: TESLA is 15 here and 3 there,
    // CANNON is 4 here and 19 there. Casting one enumeration to the other would pick an unrelated
    // member.
    TESLA = 15,
    NUCLEAR = 16,
    MINE = 17,
    MINE_NUCLEAR = 18,
    MINE_CLUSTER = 19,
    LASER_SMALL = 20,
    BOMB_A = 21,
    MISSILE_NUCLEAR = 22,
    NUCLEAR_INV = 23,
};

template <>
struct EnumInfo<ProjectileType> {
    using Entry = EnumEntry<ProjectileType>;
    static constexpr std::string_view typeName = "ProjectileType";
    // ToName compares stored values rather than indexing, so a wrong position would not change its
    // result; a missing entry would make it return the number, such as "23".
    static constexpr std::array<Entry, 24> members{{
        Entry{ProjectileType::NONE, "NONE"},
        Entry{ProjectileType::BLASTRADIUS, "BLASTRADIUS"},
        Entry{ProjectileType::MACHINEGUN, "MACHINEGUN"},
        Entry{ProjectileType::LIGHT_CANNON, "LIGHT_CANNON"},
        Entry{ProjectileType::CANNON, "CANNON"},
        Entry{ProjectileType::DESTROYER_CANNON, "DESTROYER_CANNON"},
        Entry{ProjectileType::MISSILE_GREY, "MISSILE_GREY"},
        Entry{ProjectileType::MISSILE_GREEN, "MISSILE_GREEN"},
        Entry{ProjectileType::ENHANCED_CANNON, "ENHANCED_CANNON"},
        Entry{ProjectileType::MISSILE_FAT, "MISSILE_FAT"},
        Entry{ProjectileType::FLAME_SMALL, "FLAME_SMALL"},
        Entry{ProjectileType::ARTILLERY, "ARTILLERY"},
        Entry{ProjectileType::ENERGY, "ENERGY"},
        Entry{ProjectileType::RAILGUN, "RAILGUN"},
        Entry{ProjectileType::PULSELIGHT, "PULSELIGHT"},
        Entry{ProjectileType::TESLA, "TESLA"},
        Entry{ProjectileType::NUCLEAR, "NUCLEAR"},
        Entry{ProjectileType::MINE, "MINE"},
        Entry{ProjectileType::MINE_NUCLEAR, "MINE_NUCLEAR"},
        Entry{ProjectileType::MINE_CLUSTER, "MINE_CLUSTER"},
        Entry{ProjectileType::LASER_SMALL, "LASER_SMALL"},
        Entry{ProjectileType::BOMB_A, "BOMB_A"},
        Entry{ProjectileType::MISSILE_NUCLEAR, "MISSILE_NUCLEAR"},
        Entry{ProjectileType::NUCLEAR_INV, "NUCLEAR_INV"},
    }};
};

}  // namespace Model::Enum
