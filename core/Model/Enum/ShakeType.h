/*
 * Orders shake sizes from NONE (0) to XXXL (6), with names for text lookup.
 */
#pragma once
#include "core/Model/Enum/EnumInfo.h"

namespace Model::Enum {

enum class ShakeType : int {
    NONE = 0,
    S = 1,
    M = 2,
    L = 3,
    XL = 4,
    XXL = 5,
    XXXL = 6,
};

template <>
struct EnumInfo<ShakeType> {
    using Entry = EnumEntry<ShakeType>;
    static constexpr std::string_view typeName = "ShakeType";
    // Names must match in full: "xl" gives XL (4), while "x" has no entry and gives nullopt.
    static constexpr std::array<Entry, 7> members{{
        Entry{ShakeType::NONE, "NONE"},
        Entry{ShakeType::S, "S"},
        Entry{ShakeType::M, "M"},
        Entry{ShakeType::L, "L"},
        Entry{ShakeType::XL, "XL"},
        Entry{ShakeType::XXL, "XXL"},
        Entry{ShakeType::XXXL, "XXXL"},
    }};
};

}  // namespace Model::Enum
