/*
 * Defines two turret states plus NONE and links them to names for lookup.
 */
#pragma once
#include "core/Model/Enum/EnumInfo.h"

namespace Model::Enum {

enum class TurretStateType : int {
    // A value-initialised state is NONE, which is distinct from IDLE (1).
    NONE = 0,
    IDLE = 1,
    ATTACK = 2,
};

template <>
struct EnumInfo<TurretStateType> {
    using Entry = EnumEntry<TurretStateType>;
    static constexpr std::string_view typeName = "TurretStateType";
    static constexpr std::array<Entry, 3> members{{
        Entry{TurretStateType::NONE, "NONE"},
        Entry{TurretStateType::IDLE, "IDLE"},
        Entry{TurretStateType::ATTACK, "ATTACK"},
    }};
};

}  // namespace Model::Enum
