/*
 * Numbers the targeting choices and pairs them with the names used in text.
 */
#pragma once
#include "core/Model/Enum/EnumInfo.h"

namespace Model::Enum {

enum class EnemyTargetingType : int {
    // ReadEnum leaves its target unchanged when the field is absent, null or not a known name, so
    // a caller that wants NONE as the fallback must set it beforehand or value-initialise, which
    // gives the same 0.
    NONE = 0,
    FOCUS_HQ = 1,
    FOCUS_CLOSEST_BUILDING = 2,
    FOCUS_CLOSEST_TURRET = 3,
    FOCUS_CLOSEST_BUILDING_OR_TURRET = 4,
    FOCUS_WALL = 5,
    FOCUS_EXOGAS = 6,
    FOCUS_ENEMY = 7,
    FOCUS_ALL = 8,
    FOCUS_ENERGY = 9,
    FOCUS_REPAIR = 10,
};

template <>
struct EnumInfo<EnemyTargetingType> {
    using Entry = EnumEntry<EnemyTargetingType>;
    static constexpr std::string_view typeName = "EnemyTargetingType";
    // Values run from 0 to 10 without gaps, in the same order as these rows; a member added to the
    // enum but not here has no name to go with it.
    static constexpr std::array<Entry, 11> members{{
        Entry{EnemyTargetingType::NONE, "NONE"},
        Entry{EnemyTargetingType::FOCUS_HQ, "FOCUS_HQ"},
        Entry{EnemyTargetingType::FOCUS_CLOSEST_BUILDING, "FOCUS_CLOSEST_BUILDING"},
        Entry{EnemyTargetingType::FOCUS_CLOSEST_TURRET, "FOCUS_CLOSEST_TURRET"},
        Entry{EnemyTargetingType::FOCUS_CLOSEST_BUILDING_OR_TURRET, "FOCUS_CLOSEST_BUILDING_OR_TURRET"},
        Entry{EnemyTargetingType::FOCUS_WALL, "FOCUS_WALL"},
        Entry{EnemyTargetingType::FOCUS_EXOGAS, "FOCUS_EXOGAS"},
        Entry{EnemyTargetingType::FOCUS_ENEMY, "FOCUS_ENEMY"},
        Entry{EnemyTargetingType::FOCUS_ALL, "FOCUS_ALL"},
        Entry{EnemyTargetingType::FOCUS_ENERGY, "FOCUS_ENERGY"},
        Entry{EnemyTargetingType::FOCUS_REPAIR, "FOCUS_REPAIR"},
    }};
};

}  // namespace Model::Enum
