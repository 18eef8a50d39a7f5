/*
 * Names four enemy states and their text forms.
 */
#pragma once
#include "core/Model/Enum/EnumInfo.h"

namespace Model::Enum {

enum class EnemyStateType : int {
    CONSTRUCT = 0,
    IDLE = 1,
    // BuildingStateType has SUGGEST at 2, so a state number means nothing without its enum, even
    // though DESTROY is 3 in both.
    ATTACK = 2,
    DESTROY = 3,
};

template <>
struct EnumInfo<EnemyStateType> {
    using Entry = EnumEntry<EnemyStateType>;
    static constexpr std::string_view typeName = "EnemyStateType";
    static constexpr std::array<Entry, 4> members{{
        Entry{EnemyStateType::CONSTRUCT, "CONSTRUCT"},
        Entry{EnemyStateType::IDLE, "IDLE"},
        Entry{EnemyStateType::ATTACK, "ATTACK"},
        Entry{EnemyStateType::DESTROY, "DESTROY"},
    }};
};

}  // namespace Model::Enum
