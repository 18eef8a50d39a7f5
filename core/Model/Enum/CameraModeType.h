/*
 * Defines two camera modes and the names that stand for them in text.
 */
#pragma once
#include "core/Model/Enum/EnumInfo.h"

namespace Model::Enum {

enum class CameraModeType : int {
    // Value-initialisation gives this mode, as its value is 0.
    PLAYING = 0,
    CRUISING = 1,
};

template <>
struct EnumInfo<CameraModeType> {
    using Entry = EnumEntry<CameraModeType>;
    static constexpr std::string_view typeName = "CameraModeType";
    static constexpr std::array<Entry, 2> members{{
        Entry{CameraModeType::PLAYING, "PLAYING"},
        Entry{CameraModeType::CRUISING, "CRUISING"},
    }};
};

}  // namespace Model::Enum
