/*
 * Defines the decal effect choices and their text names.
 */
#pragma once
#include "core/Model/Enum/EnumInfo.h"

namespace Model::Enum {

enum class DecalFXType : int {
    // Value 0, so a value-initialised field has no decal effect selected.
    NONE = 0,
    FX_CRATER = 1,
};

template <>
struct EnumInfo<DecalFXType> {
    using Entry = EnumEntry<DecalFXType>;
    static constexpr std::string_view typeName = "DecalFXType";
    static constexpr std::array<Entry, 2> members{{
        Entry{DecalFXType::NONE, "NONE"},
        Entry{DecalFXType::FX_CRATER, "FX_CRATER"},
    }};
};

}  // namespace Model::Enum
