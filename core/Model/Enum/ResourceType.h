/*
 * Gives three resources the values 0 to 2 and ties them to names for lookup.
 */
#pragma once
#include "core/Model/Enum/EnumInfo.h"

namespace Model::Enum {

enum class ResourceType : int {
    // Zero, so a value-initialised resource is CASH, not an empty choice.
    CASH = 0,
    MATERIALS = 1,
    EXOGAS = 2,
};

template <>
struct EnumInfo<ResourceType> {
    using Entry = EnumEntry<ResourceType>;
    static constexpr std::string_view typeName = "ResourceType";
    static constexpr std::array<Entry, 3> members{{
        Entry{ResourceType::CASH, "CASH"},
        Entry{ResourceType::MATERIALS, "MATERIALS"},
        Entry{ResourceType::EXOGAS, "EXOGAS"},
    }};
};

}  // namespace Model::Enum
