/*
 * Numbers the four compass directions and pairs them with their names.
 */
#pragma once
#include "core/Model/Enum/EnumInfo.h"

namespace Model::Enum {

enum class CardinalDirectionType : int {
    // Opposites sit together, 0 with 1 and 2 with 3, so the numbers do not run clockwise: one up
    // from NORTH is SOUTH, not EAST.
    NORTH = 0,
    SOUTH = 1,
    EAST = 2,
    WEST = 3,
};

template <>
struct EnumInfo<CardinalDirectionType> {
    using Entry = EnumEntry<CardinalDirectionType>;
    static constexpr std::string_view typeName = "CardinalDirectionType";
    static constexpr std::array<Entry, 4> members{{
        Entry{CardinalDirectionType::NORTH, "NORTH"},
        Entry{CardinalDirectionType::SOUTH, "SOUTH"},
        Entry{CardinalDirectionType::EAST, "EAST"},
        Entry{CardinalDirectionType::WEST, "WEST"},
    }};
};

}  // namespace Model::Enum
