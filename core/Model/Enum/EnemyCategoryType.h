/*
 * Splits enemies into ground and air, with a name for each.
 */
#pragma once
#include "core/Model/Enum/EnumInfo.h"

namespace Model::Enum {

enum class EnemyCategoryType : int {
    // Value 0, so a value-initialised category is GROUND; the enum has no member for neither or
    // both.
    GROUND = 0,
    AIR = 1,
};

template <>
struct EnumInfo<EnemyCategoryType> {
    using Entry = EnumEntry<EnemyCategoryType>;
    static constexpr std::string_view typeName = "EnemyCategoryType";
    static constexpr std::array<Entry, 2> members{{
        Entry{EnemyCategoryType::GROUND, "GROUND"},
        Entry{EnemyCategoryType::AIR, "AIR"},
    }};
};

}  // namespace Model::Enum
