/*
 * Numbers the destination effects and NONE, and pairs each with its spelling. A name read from
 * design data goes through DesignReader::EnumElement, which hands back the matching value or
 * leaves the target as it was.
 */
#pragma once
#include "core/Model/Enum/EnumInfo.h"

namespace Model::Enum {

enum class DestFXType : int {
    // This member is 0, so it is what a value-initialised DestFXType holds; a field meant to start
    // without an effect needs NONE written out. ReadEnumList also puts this value where an element
    // fails to parse, which keeps the later elements at their positions.
    DESTFX_EXPLO_M = 0,
    DESTFX_EXPLO_PLASMA1 = 1,
    DESTFX_EXPLO_PLASMA2 = 2,
    DESTFX_EXPLO_S = 3,
    DESTFX_EXPLO_XL = 4,
    DESTFX_EXPLO_XXL = 5,
    DESTFX_EXPLO_XXXL = 6,
    DESTFX_NAPALM_01 = 7,
    DESTFX_NAPALM_CLUSTER_01 = 8,
    DESTFX_NUCLEAR_01 = 9,
    DESTFX_RED_PLASMA_01 = 10,
    DESTFX_BURN = 11,
    DESTFX_MACHINEGUN = 12,
    DESTFX_MATERIAL = 13,
    DESTFX_LANDMINE = 14,
    DESTFX_WALL = 15,
    DESTFX_BIGBOMB_M = 16,
    DESTFX_WATERBIGBOOM = 17,
    DESTFX_BODYSPLAT = 18,
    DESTFX_BIGCANNON_S = 19,
    DESTFX_CLUSTER_01 = 20,
    DESTFX_EXPLO_MISSILE1 = 21,
    DESTFX_MORTAR = 22,
    DESTFX_PURPLE_PLASMA_01 = 23,
    DESTFX_BLUE_PLASMA_01 = 24,
    DESTFX_MINE = 25,
    DESTFX_NAPALM_02 = 26,
    DESTFX_EXOBUBBLE_BREAK = 27,
    DESTFX_FLAK = 28,
    // Stands well apart from the run of 0 to 28, so a new effect can take 29 without moving it. It
    // cannot index a table with one row per member, so test for NONE before using the value that
    // way.
    NONE = 1000,
};

template <>
struct EnumInfo<DestFXType> {
    using Entry = EnumEntry<DestFXType>;
    static constexpr std::string_view typeName = "DestFXType";
    // Rows follow the declaration order, so up to DESTFX_FLAK the row number equals the value, but
    // NONE is in row 29 with value 1000. Find an entry by its value, not its position, and raise
    // the count with each new row, since a surplus row does not compile.
    static constexpr std::array<Entry, 30> members{{
        Entry{DestFXType::DESTFX_EXPLO_M, "DESTFX_EXPLO_M"},
        Entry{DestFXType::DESTFX_EXPLO_PLASMA1, "DESTFX_EXPLO_PLASMA1"},
        Entry{DestFXType::DESTFX_EXPLO_PLASMA2, "DESTFX_EXPLO_PLASMA2"},
        Entry{DestFXType::DESTFX_EXPLO_S, "DESTFX_EXPLO_S"},
        Entry{DestFXType::DESTFX_EXPLO_XL, "DESTFX_EXPLO_XL"},
        Entry{DestFXType::DESTFX_EXPLO_XXL, "DESTFX_EXPLO_XXL"},
        Entry{DestFXType::DESTFX_EXPLO_XXXL, "DESTFX_EXPLO_XXXL"},
        Entry{DestFXType::DESTFX_NAPALM_01, "DESTFX_NAPALM_01"},
        Entry{DestFXType::DESTFX_NAPALM_CLUSTER_01, "DESTFX_NAPALM_CLUSTER_01"},
        Entry{DestFXType::DESTFX_NUCLEAR_01, "DESTFX_NUCLEAR_01"},
        Entry{DestFXType::DESTFX_RED_PLASMA_01, "DESTFX_RED_PLASMA_01"},
        Entry{DestFXType::DESTFX_BURN, "DESTFX_BURN"},
        Entry{DestFXType::DESTFX_MACHINEGUN, "DESTFX_MACHINEGUN"},
        Entry{DestFXType::DESTFX_MATERIAL, "DESTFX_MATERIAL"},
        Entry{DestFXType::DESTFX_LANDMINE, "DESTFX_LANDMINE"},
        Entry{DestFXType::DESTFX_WALL, "DESTFX_WALL"},
        Entry{DestFXType::DESTFX_BIGBOMB_M, "DESTFX_BIGBOMB_M"},
        Entry{DestFXType::DESTFX_WATERBIGBOOM, "DESTFX_WATERBIGBOOM"},
        Entry{DestFXType::DESTFX_BODYSPLAT, "DESTFX_BODYSPLAT"},
        Entry{DestFXType::DESTFX_BIGCANNON_S, "DESTFX_BIGCANNON_S"},
        Entry{DestFXType::DESTFX_CLUSTER_01, "DESTFX_CLUSTER_01"},
        Entry{DestFXType::DESTFX_EXPLO_MISSILE1, "DESTFX_EXPLO_MISSILE1"},
        Entry{DestFXType::DESTFX_MORTAR, "DESTFX_MORTAR"},
        Entry{DestFXType::DESTFX_PURPLE_PLASMA_01, "DESTFX_PURPLE_PLASMA_01"},
        Entry{DestFXType::DESTFX_BLUE_PLASMA_01, "DESTFX_BLUE_PLASMA_01"},
        Entry{DestFXType::DESTFX_MINE, "DESTFX_MINE"},
        Entry{DestFXType::DESTFX_NAPALM_02, "DESTFX_NAPALM_02"},
        Entry{DestFXType::DESTFX_EXOBUBBLE_BREAK, "DESTFX_EXOBUBBLE_BREAK"},
        Entry{DestFXType::DESTFX_FLAK, "DESTFX_FLAK"},
        Entry{DestFXType::NONE, "NONE"},
    }};
};

}  // namespace Model::Enum
