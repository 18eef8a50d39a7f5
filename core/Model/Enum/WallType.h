/*
 * Numbers eleven wall pieces from 0 to 10, puts NONE last at 11, and ties them to names for
 * lookup.
 */
#pragma once
#include "core/Model/Enum/EnumInfo.h"

namespace Model::Enum {

enum class WallType : int {
    // Zero is a real piece, so a value-initialised WallType is CORNER_NE and not NONE.
    CORNER_NE = 0,
    CORNER_NW = 1,
    CORNER_SE = 2,
    CORNER_SW = 3,
    CROSS = 4,
    STRAIGT_SN = 5,
    STRAIGT_EW = 6,
    SIDE_N = 7,
    SIDE_S = 8,
    SIDE_W = 9,
    SIDE_E = 10,
    NONE = 11,
};

template <>
struct EnumInfo<WallType> {
    using Entry = EnumEntry<WallType>;
    static constexpr std::string_view typeName = "WallType";
    // ParseName compares letter by letter, so text for the straight pieces has to use the spelling
    // STRAIGT_SN or STRAIGT_EW.
    static constexpr std::array<Entry, 12> members{{
        Entry{WallType::CORNER_NE, "CORNER_NE"},
        Entry{WallType::CORNER_NW, "CORNER_NW"},
        Entry{WallType::CORNER_SE, "CORNER_SE"},
        Entry{WallType::CORNER_SW, "CORNER_SW"},
        Entry{WallType::CROSS, "CROSS"},
        Entry{WallType::STRAIGT_SN, "STRAIGT_SN"},
        Entry{WallType::STRAIGT_EW, "STRAIGT_EW"},
        Entry{WallType::SIDE_N, "SIDE_N"},
        Entry{WallType::SIDE_S, "SIDE_S"},
        Entry{WallType::SIDE_W, "SIDE_W"},
        Entry{WallType::SIDE_E, "SIDE_E"},
        Entry{WallType::NONE, "NONE"},
    }};
};

}  // namespace Model::Enum
