/*
 * Ties three phase values, 0 to 2, to their names so that ToName and ParseName work on them.
 */
#pragma once
#include "core/Model/Enum/EnumInfo.h"

namespace Model::Enum {

enum class GamePhaseType : int {
    // Zero, so a value-initialised phase is BUILDUP.
    BUILDUP = 0,
    WAVE = 1,
    IDLE = 2,
};

template <>
struct EnumInfo<GamePhaseType> {
    using Entry = EnumEntry<GamePhaseType>;
    static constexpr std::string_view typeName = "GamePhaseType";
    static constexpr std::array<Entry, 3> members{{
        Entry{GamePhaseType::BUILDUP, "BUILDUP"},
        Entry{GamePhaseType::WAVE, "WAVE"},
        Entry{GamePhaseType::IDLE, "IDLE"},
    }};
};

}  // namespace Model::Enum
