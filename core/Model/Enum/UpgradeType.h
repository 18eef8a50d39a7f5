/*
 * Numbers nineteen upgrades from 1 to 19, with 0 for NONE, and supplies their names. Upgrades come
 * in families of a base, an ENHANCED and an EXTREME level, apart from TURRET_SUPERBOOST, which
 * stands alone.
 */
#pragma once
#include "core/Model/Enum/EnumInfo.h"

namespace Model::Enum {

enum class UpgradeType : int {
    NONE = 0,
    // The HQ levels are not evenly spaced: defence runs 1, 4, 5, energy 2, 8, 9 and resource 3, 6,
    // 7. Adding one to a base value lands in another family, for example HQ_DEFENSE + 1 is
    // HQ_ENERGY.
    HQ_DEFENSE = 1,
    HQ_ENERGY = 2,
    HQ_RESOURCE = 3,
    HQ_DEFENSE_ENHANCED = 4,
    HQ_DEFENSE_EXTREME = 5,
    HQ_RESOURCE_ENHANCED = 6,
    HQ_RESOURCE_EXTREME = 7,
    HQ_ENERGY_ENHANCED = 8,
    HQ_ENERGY_EXTREME = 9,
    // From here the three levels of a family are consecutive, as in 10, 11, 12 for turret defence.
    TURRET_DEFENSE = 10,
    TURRET_DEFENSE_ENHANCED = 11,
    TURRET_DEFENSE_EXTREME = 12,
    TURRET_DAMAGE = 13,
    TURRET_DAMAGE_ENHANCED = 14,
    TURRET_DAMAGE_EXTREME = 15,
    // Sits between two families, so TURRET_DAMAGE_EXTREME + 1 is this upgrade and the SWPN_DAMAGE
    // levels start at 17.
    TURRET_SUPERBOOST = 16,
    SWPN_DAMAGE = 17,
    SWPN_DAMAGE_ENHANCED = 18,
    SWPN_DAMAGE_EXTREME = 19,
};

template <>
struct EnumInfo<UpgradeType> {
    using Entry = EnumEntry<UpgradeType>;
    static constexpr std::string_view typeName = "UpgradeType";
    static constexpr std::array<Entry, 20> members{{
        Entry{UpgradeType::NONE, "NONE"},
        Entry{UpgradeType::HQ_DEFENSE, "HQ_DEFENSE"},
        Entry{UpgradeType::HQ_ENERGY, "HQ_ENERGY"},
        Entry{UpgradeType::HQ_RESOURCE, "HQ_RESOURCE"},
        Entry{UpgradeType::HQ_DEFENSE_ENHANCED, "HQ_DEFENSE_ENHANCED"},
        Entry{UpgradeType::HQ_DEFENSE_EXTREME, "HQ_DEFENSE_EXTREME"},
        Entry{UpgradeType::HQ_RESOURCE_ENHANCED, "HQ_RESOURCE_ENHANCED"},
        Entry{UpgradeType::HQ_RESOURCE_EXTREME, "HQ_RESOURCE_EXTREME"},
        Entry{UpgradeType::HQ_ENERGY_ENHANCED, "HQ_ENERGY_ENHANCED"},
        Entry{UpgradeType::HQ_ENERGY_EXTREME, "HQ_ENERGY_EXTREME"},
        Entry{UpgradeType::TURRET_DEFENSE, "TURRET_DEFENSE"},
        Entry{UpgradeType::TURRET_DEFENSE_ENHANCED, "TURRET_DEFENSE_ENHANCED"},
        Entry{UpgradeType::TURRET_DEFENSE_EXTREME, "TURRET_DEFENSE_EXTREME"},
        Entry{UpgradeType::TURRET_DAMAGE, "TURRET_DAMAGE"},
        Entry{UpgradeType::TURRET_DAMAGE_ENHANCED, "TURRET_DAMAGE_ENHANCED"},
        Entry{UpgradeType::TURRET_DAMAGE_EXTREME, "TURRET_DAMAGE_EXTREME"},
        Entry{UpgradeType::TURRET_SUPERBOOST, "TURRET_SUPERBOOST"},
        Entry{UpgradeType::SWPN_DAMAGE, "SWPN_DAMAGE"},
        Entry{UpgradeType::SWPN_DAMAGE_ENHANCED, "SWPN_DAMAGE_ENHANCED"},
        Entry{UpgradeType::SWPN_DAMAGE_EXTREME, "SWPN_DAMAGE_EXTREME"},
    }};
};

}  // namespace Model::Enum
