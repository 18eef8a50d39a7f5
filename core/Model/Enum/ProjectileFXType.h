/*
 * Separates two effect moments, SPAWN and DESTRUCTION, and names them for text lookup.
 */
#pragma once
#include "core/Model/Enum/EnumInfo.h"

namespace Model::Enum {

enum class ProjectileFXType : int {
    // Zero is a real moment here, not an unset marker.
    SPAWN = 0,
    DESTRUCTION = 1,
};

template <>
struct EnumInfo<ProjectileFXType> {
    using Entry = EnumEntry<ProjectileFXType>;
    static constexpr std::string_view typeName = "ProjectileFXType";
    static constexpr std::array<Entry, 2> members{{
        Entry{ProjectileFXType::SPAWN, "SPAWN"},
        Entry{ProjectileFXType::DESTRUCTION, "DESTRUCTION"},
    }};
};

}  // namespace Model::Enum
