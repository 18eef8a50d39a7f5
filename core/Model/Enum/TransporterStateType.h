/*
 * Numbers three transporter states in the order in, deploy, out, and supplies their names.
 */
#pragma once
#include "core/Model/Enum/EnumInfo.h"

namespace Model::Enum {

enum class TransporterStateType : int {
    // Zero, so a value-initialised state is TRANSPORTING_IN; there is no separate member for not
    // started.
    TRANSPORTING_IN = 0,
    DEPLOYING = 1,
    MOVING_OUT = 2,
};

template <>
struct EnumInfo<TransporterStateType> {
    using Entry = EnumEntry<TransporterStateType>;
    static constexpr std::string_view typeName = "TransporterStateType";
    static constexpr std::array<Entry, 3> members{{
        Entry{TransporterStateType::TRANSPORTING_IN, "TRANSPORTING_IN"},
        Entry{TransporterStateType::DEPLOYING, "DEPLOYING"},
        Entry{TransporterStateType::MOVING_OUT, "MOVING_OUT"},
    }};
};

}  // namespace Model::Enum
