#pragma once
#include "core/Model/Enum/EnumInfo.h"

// Kept for loading by texture or bundle; no asset is named this way yet.
enum class Textures : int {
    NONE = 0,
};

namespace Model::Enum {

template <>
struct EnumInfo<::Textures> {
    using Entry = EnumEntry<::Textures>;
    static constexpr std::string_view typeName = "Textures";
    static constexpr std::array<Entry, 1> members{{Entry{::Textures::NONE, "NONE"}}};
};

}  // namespace Model::Enum
