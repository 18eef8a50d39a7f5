#pragma once
#include "core/Model/Enum/EnumInfo.h"

// Kept for loading by texture or bundle; no asset is named this way yet.
enum class BundleTemplates : int {
    NONE = 0,
};

namespace Model::Enum {

template <>
struct EnumInfo<::BundleTemplates> {
    using Entry = EnumEntry<::BundleTemplates>;
    static constexpr std::string_view typeName = "BundleTemplates";
    static constexpr std::array<Entry, 1> members{{Entry{::BundleTemplates::NONE, "NONE"}}};
};

}  // namespace Model::Enum
