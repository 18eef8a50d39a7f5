/*
 * Numbers five enemy behaviours and gives each its text name.
 */
#pragma once
#include "core/Model/Enum/EnumInfo.h"

namespace Model::Enum {

enum class EnemyBehaviourType : int {
    // ReadEnumList starts each element from value 0, so a misspelt name in a list of these goes in
    // as DIRECT while the call returns false.
    DIRECT = 0,
    CIRCLE = 1,
    FLYBY = 2,
    FRENZY = 3,
    COAST_PATROL = 4,
};

template <>
struct EnumInfo<EnemyBehaviourType> {
    using Entry = EnumEntry<EnemyBehaviourType>;
    static constexpr std::string_view typeName = "EnemyBehaviourType";
    static constexpr std::array<Entry, 5> members{{
        Entry{EnemyBehaviourType::DIRECT, "DIRECT"},
        Entry{EnemyBehaviourType::CIRCLE, "CIRCLE"},
        Entry{EnemyBehaviourType::FLYBY, "FLYBY"},
        Entry{EnemyBehaviourType::FRENZY, "FRENZY"},
        Entry{EnemyBehaviourType::COAST_PATROL, "COAST_PATROL"},
    }};
};

}  // namespace Model::Enum
