/*
 * Numbers three defence kinds and gives their names.
 */
#pragma once
#include "core/Model/Enum/EnumInfo.h"

namespace Model::Enum {

enum class DefenseType : int {
    ANTI_GROUND = 0,
    ANTI_AIR = 1,
    // A value of its own, not the other two combined: 0 and 1 give 1, while this is 2.
    ANTI_ALL = 2,
};

template <>
struct EnumInfo<DefenseType> {
    using Entry = EnumEntry<DefenseType>;
    static constexpr std::string_view typeName = "DefenseType";
    static constexpr std::array<Entry, 3> members{{
        Entry{DefenseType::ANTI_GROUND, "ANTI_GROUND"},
        Entry{DefenseType::ANTI_AIR, "ANTI_AIR"},
        Entry{DefenseType::ANTI_ALL, "ANTI_ALL"},
    }};
};

}  // namespace Model::Enum
