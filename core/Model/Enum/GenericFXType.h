/*
 * Numbers eleven effects from 0 to 10 and supplies the table through which ToName and ParseName
 * turn them into text and back.
 */
#pragma once
#include "core/Model/Enum/EnumInfo.h"

namespace Model::Enum {

enum class GenericFXType : int {
    NONE = 0,
    FX_MUZZLE_01 = 1,
    FX_NUKE_LAUNCH = 2,
    // The digits in the name are not the value: FX_NUKE_LAUNCH holds 2, so FX_MUZZLE_02 is 3 and
    // FX_MUZZLE_06 is 7.
    FX_MUZZLE_02 = 3,
    FX_MUZZLE_03 = 4,
    FX_MUZZLE_04 = 5,
    FX_MUZZLE_05 = 6,
    FX_MUZZLE_06 = 7,
    FX_ENERGYMUZZLE_01 = 8,
    FX_ENERGYMUZZLE_02 = 9,
    FX_ELECTRICMUZZLE_01 = 10,
};

// This specialisation must be visible where NamedEnum is checked; without it the constraint fails
// and ToName does not accept the type.
template <>
struct EnumInfo<GenericFXType> {
    using Entry = EnumEntry<GenericFXType>;
    static constexpr std::string_view typeName = "GenericFXType";
    static constexpr std::array<Entry, 11> members{{
        Entry{GenericFXType::NONE, "NONE"},
        Entry{GenericFXType::FX_MUZZLE_01, "FX_MUZZLE_01"},
        Entry{GenericFXType::FX_NUKE_LAUNCH, "FX_NUKE_LAUNCH"},
        Entry{GenericFXType::FX_MUZZLE_02, "FX_MUZZLE_02"},
        Entry{GenericFXType::FX_MUZZLE_03, "FX_MUZZLE_03"},
        Entry{GenericFXType::FX_MUZZLE_04, "FX_MUZZLE_04"},
        Entry{GenericFXType::FX_MUZZLE_05, "FX_MUZZLE_05"},
        Entry{GenericFXType::FX_MUZZLE_06, "FX_MUZZLE_06"},
        Entry{GenericFXType::FX_ENERGYMUZZLE_01, "FX_ENERGYMUZZLE_01"},
        Entry{GenericFXType::FX_ENERGYMUZZLE_02, "FX_ENERGYMUZZLE_02"},
        Entry{GenericFXType::FX_ELECTRICMUZZLE_01, "FX_ELECTRICMUZZLE_01"},
    }};
};

}  // namespace Model::Enum
