/*
 * Names four building states and pairs each with its text form.
 */
#pragma once
#include "core/Model/Enum/EnumInfo.h"

namespace Model::Enum {

enum class BuildingStateType : int {
    // Value 0, so a value-initialised state is this one. EnemyStateType spells its first state
    // CONSTRUCT, so the names do not carry over.
    CONSTRUCTION = 0,
    IDLE = 1,
    SUGGEST = 2,
    DESTROY = 3,
};

template <>
struct EnumInfo<BuildingStateType> {
    using Entry = EnumEntry<BuildingStateType>;
    static constexpr std::string_view typeName = "BuildingStateType";
    static constexpr std::array<Entry, 4> members{{
        Entry{BuildingStateType::CONSTRUCTION, "CONSTRUCTION"},
        Entry{BuildingStateType::IDLE, "IDLE"},
        Entry{BuildingStateType::SUGGEST, "SUGGEST"},
        Entry{BuildingStateType::DESTROY, "DESTROY"},
    }};
};

}  // namespace Model::Enum
