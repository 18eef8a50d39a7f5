/*
 * Defines four damage rules, valued 0 to 3, together with the names used to look them up.
 */
#pragma once
#include "core/Model/Enum/EnumInfo.h"

namespace Model::Enum {

enum class ProjectileDamageType : int {
    // No member stands for an unset rule; a value-initialised field already means USER_ONLY_NME.
    USER_ONLY_NME = 0,
    USER_NME_RES = 1,
    NME_ALL = 2,
    USER_ALL = 3,
};

template <>
struct EnumInfo<ProjectileDamageType> {
    using Entry = EnumEntry<ProjectileDamageType>;
    static constexpr std::string_view typeName = "ProjectileDamageType";
    static constexpr std::array<Entry, 4> members{{
        Entry{ProjectileDamageType::USER_ONLY_NME, "USER_ONLY_NME"},
        Entry{ProjectileDamageType::USER_NME_RES, "USER_NME_RES"},
        Entry{ProjectileDamageType::NME_ALL, "NME_ALL"},
        Entry{ProjectileDamageType::USER_ALL, "USER_ALL"},
    }};
};

}  // namespace Model::Enum
