#pragma once
#include "core/Model/Enum/EnumInfo.h"

// Kept for loading by texture or bundle; no asset is named this way yet.
enum class Bundles : int {
    NONE = 0,
};

namespace Model::Enum {

template <>
struct EnumInfo<::Bundles> {
    using Entry = EnumEntry<::Bundles>;
    static constexpr std::string_view typeName = "Bundles";
    static constexpr std::array<Entry, 1> members{{Entry{::Bundles::NONE, "NONE"}}};
};

}  // namespace Model::Enum
