/*
 * Numbers the eight compass directions clockwise from north in steps of 45 degrees and names them
 * for lookup.
 */
#pragma once
#include "core/Model/Enum/EnumInfo.h"

namespace Model::Enum {

enum class WallDirectionType : int {
    // The order carries meaning: even values are the four main directions, and adding 4 modulo 8
    // gives the opposite one, as NORTHWEST (7) gives 3, SOUTHEAST.
    NORTH = 0,
    NORTHEAST = 1,
    EAST = 2,
    SOUTHEAST = 3,
    SOUTH = 4,
    SOUTHWEST = 5,
    WEST = 6,
    NORTHWEST = 7,
};

template <>
struct EnumInfo<WallDirectionType> {
    using Entry = EnumEntry<WallDirectionType>;
    static constexpr std::string_view typeName = "WallDirectionType";
    static constexpr std::array<Entry, 8> members{{
        Entry{WallDirectionType::NORTH, "NORTH"},
        Entry{WallDirectionType::NORTHEAST, "NORTHEAST"},
        Entry{WallDirectionType::EAST, "EAST"},
        Entry{WallDirectionType::SOUTHEAST, "SOUTHEAST"},
        Entry{WallDirectionType::SOUTH, "SOUTH"},
        Entry{WallDirectionType::SOUTHWEST, "SOUTHWEST"},
        Entry{WallDirectionType::WEST, "WEST"},
        Entry{WallDirectionType::NORTHWEST, "NORTHWEST"},
    }};
};

}  // namespace Model::Enum
