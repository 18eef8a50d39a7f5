/*
 * Distinguishes two tilemap jobs by value and supplies their names for lookup.
 */
#pragma once
#include "core/Model/Enum/EnumInfo.h"

namespace Model::Enum {

enum class TilemapControllerJobType : int {
    // Zero, so a job type that is value-initialised means GAME; MAP_ONLY has to be chosen
    // explicitly.
    GAME = 0,
    MAP_ONLY = 1,
};

template <>
struct EnumInfo<TilemapControllerJobType> {
    using Entry = EnumEntry<TilemapControllerJobType>;
    static constexpr std::string_view typeName = "TilemapControllerJobType";
    static constexpr std::array<Entry, 2> members{{
        Entry{TilemapControllerJobType::GAME, "GAME"},
        Entry{TilemapControllerJobType::MAP_ONLY, "MAP_ONLY"},
    }};
};

}  // namespace Model::Enum
