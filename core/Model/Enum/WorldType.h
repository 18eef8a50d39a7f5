/*
 * Gives five world settings the values 0 to 4 and pairs them with names for lookup in both
 * directions.
 */
#pragma once
#include "core/Model/Enum/EnumInfo.h"

namespace Model::Enum {

enum class WorldType : int {
    // With no NONE member, a value-initialised world is DESERT.
    DESERT = 0,
    JUNGLE_COAST = 1,
    MOUNTAIN = 2,
    VOLCANO = 3,
    SNOW = 4,
};

template <>
struct EnumInfo<WorldType> {
    using Entry = EnumEntry<WorldType>;
    static constexpr std::string_view typeName = "WorldType";
    static constexpr std::array<Entry, 5> members{{
        Entry{WorldType::DESERT, "DESERT"},
        Entry{WorldType::JUNGLE_COAST, "JUNGLE_COAST"},
        Entry{WorldType::MOUNTAIN, "MOUNTAIN"},
        Entry{WorldType::VOLCANO, "VOLCANO"},
        Entry{WorldType::SNOW, "SNOW"},
    }};
};

}  // namespace Model::Enum
