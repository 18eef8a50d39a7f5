/*
 * Groups upgrades into fourteen categories, valued 0 to 13, and supplies the names for conversion
 * to and from text.
 */
#pragma once
#include "core/Model/Enum/EnumInfo.h"

namespace Model::Enum {

enum class UpgradeCategoryType : int {
    // Zero is a real category, so a value-initialised field reads as DEFENSE.
    DEFENSE = 0,
    ENERGY = 1,
    RESOURCE = 2,
    DAMAGE = 3,
    RANGE = 4,
    SPEED = 5,
    SPLASH = 6,
    BURN = 7,
    FEATURE = 8,
    EXOGAS = 9,
    // Singular here but MATERIALS in ResourceType, so a name taken from one type does not parse as
    // the other.
    MATERIAL = 10,
    CASH = 11,
    INTERVAL = 12,
    // A category of its own, not a combination of flags: a check for DAMAGE (3) or DEFENSE (0)
    // does not match 13.
    DAMAGE_DEFENSE = 13,
};

template <>
struct EnumInfo<UpgradeCategoryType> {
    using Entry = EnumEntry<UpgradeCategoryType>;
    static constexpr std::string_view typeName = "UpgradeCategoryType";
    static constexpr std::array<Entry, 14> members{{
        Entry{UpgradeCategoryType::DEFENSE, "DEFENSE"},
        Entry{UpgradeCategoryType::ENERGY, "ENERGY"},
        Entry{UpgradeCategoryType::RESOURCE, "RESOURCE"},
        Entry{UpgradeCategoryType::DAMAGE, "DAMAGE"},
        Entry{UpgradeCategoryType::RANGE, "RANGE"},
        Entry{UpgradeCategoryType::SPEED, "SPEED"},
        Entry{UpgradeCategoryType::SPLASH, "SPLASH"},
        Entry{UpgradeCategoryType::BURN, "BURN"},
        Entry{UpgradeCategoryType::FEATURE, "FEATURE"},
        Entry{UpgradeCategoryType::EXOGAS, "EXOGAS"},
        Entry{UpgradeCategoryType::MATERIAL, "MATERIAL"},
        Entry{UpgradeCategoryType::CASH, "CASH"},
        Entry{UpgradeCategoryType::INTERVAL, "INTERVAL"},
        Entry{UpgradeCategoryType::DAMAGE_DEFENSE, "DAMAGE_DEFENSE"},
    }};
};

}  // namespace Model::Enum
