/*
 * Numbers the three axes from 0 and gives their spellings for name lookup.
 */
#pragma once
#include "core/Model/Enum/EnumInfo.h"

namespace Model::Enum {

enum class AxisType : int {
    // Value 0, so a value-initialised AxisType means X.
    X = 0,
    Y = 1,
    Z = 2,
};

template <>
struct EnumInfo<AxisType> {
    using Entry = EnumEntry<AxisType>;
    static constexpr std::string_view typeName = "AxisType";
    static constexpr std::array<Entry, 3> members{{
        Entry{AxisType::X, "X"},
        Entry{AxisType::Y, "Y"},
        Entry{AxisType::Z, "Z"},
    }};
};

}  // namespace Model::Enum
