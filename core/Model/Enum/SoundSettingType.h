/*
 * Defines four exclusive sound settings and their names for text lookup.
 */
#pragma once
#include "core/Model/Enum/EnumInfo.h"

namespace Model::Enum {

enum class SoundSettingType : int {
    SOUND_ONLY = 0,
    VIBRATION = 1,
    // A value of its own, not a bit mask: SOUND_ONLY (0) combined with VIBRATION (1) by OR gives
    // 1, not BOTH (2).
    BOTH = 2,
    MUTE = 3,
};

template <>
struct EnumInfo<SoundSettingType> {
    using Entry = EnumEntry<SoundSettingType>;
    static constexpr std::string_view typeName = "SoundSettingType";
    static constexpr std::array<Entry, 4> members{{
        Entry{SoundSettingType::SOUND_ONLY, "SOUND_ONLY"},
        Entry{SoundSettingType::VIBRATION, "VIBRATION"},
        Entry{SoundSettingType::BOTH, "BOTH"},
        Entry{SoundSettingType::MUTE, "MUTE"},
    }};
};

}  // namespace Model::Enum
