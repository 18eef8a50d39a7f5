/*
 * Numbers seven tutorial steps from 1 to 7, with 0 for NONE, and ties them to names for lookup.
 */
#pragma once
#include "core/Model/Enum/EnumInfo.h"

namespace Model::Enum {

enum class TutorialStepType : int {
    NONE = 0,
    BASICS = 1,
    // MATERIALS and EXOGAS also exist in ResourceType with other numbers, 1 and 2 there against 2
    // and 5 here, so casting between the two types gives wrong members.
    MATERIALS = 2,
    ENERGY = 3,
    STRUCTURES = 4,
    EXOGAS = 5,
    TURRETS = 6,
    ENEMIES = 7,
};

template <>
struct EnumInfo<TutorialStepType> {
    using Entry = EnumEntry<TutorialStepType>;
    static constexpr std::string_view typeName = "TutorialStepType";
    static constexpr std::array<Entry, 8> members{{
        Entry{TutorialStepType::NONE, "NONE"},
        Entry{TutorialStepType::BASICS, "BASICS"},
        Entry{TutorialStepType::MATERIALS, "MATERIALS"},
        Entry{TutorialStepType::ENERGY, "ENERGY"},
        Entry{TutorialStepType::STRUCTURES, "STRUCTURES"},
        Entry{TutorialStepType::EXOGAS, "EXOGAS"},
        Entry{TutorialStepType::TURRETS, "TURRETS"},
        Entry{TutorialStepType::ENEMIES, "ENEMIES"},
    }};
};

}  // namespace Model::Enum
