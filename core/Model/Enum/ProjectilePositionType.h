/*
 * Distinguishes a launching from an incoming projectile, with NONE for neither, and supplies their
 * names.
 */
#pragma once
#include "core/Model/Enum/EnumInfo.h"

namespace Model::Enum {

enum class ProjectilePositionType : int {
    // Value-initialised positions start as NONE, since it is zero.
    NONE = 0,
    LAUNCHING = 1,
    INCOMING = 2,
};

template <>
struct EnumInfo<ProjectilePositionType> {
    using Entry = EnumEntry<ProjectilePositionType>;
    static constexpr std::string_view typeName = "ProjectilePositionType";
    static constexpr std::array<Entry, 3> members{{
        Entry{ProjectilePositionType::NONE, "NONE"},
        Entry{ProjectilePositionType::LAUNCHING, "LAUNCHING"},
        Entry{ProjectilePositionType::INCOMING, "INCOMING"},
    }};
};

}  // namespace Model::Enum
