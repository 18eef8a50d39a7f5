/*
 * Gives three land shapes the values 0 to 2 and pairs them with names for lookup in both
 * directions.
 */
#pragma once
#include "core/Model/Enum/EnumInfo.h"

namespace Model::Enum {

enum class LandType : int {
    // There is no NONE member, so a zeroed field reads as HILL.
    HILL = 0,
    VALLEY_HORIZONTAL = 1,
    VALLEY_VERTICAL = 2,
};

template <>
struct EnumInfo<LandType> {
    using Entry = EnumEntry<LandType>;
    static constexpr std::string_view typeName = "LandType";
    static constexpr std::array<Entry, 3> members{{
        Entry{LandType::HILL, "HILL"},
        Entry{LandType::VALLEY_HORIZONTAL, "VALLEY_HORIZONTAL"},
        Entry{LandType::VALLEY_VERTICAL, "VALLEY_VERTICAL"},
    }};
};

}  // namespace Model::Enum
