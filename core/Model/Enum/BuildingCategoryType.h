/*
 * Numbers the building categories and pairs them with their names.
 */
#pragma once
#include "core/Model/Enum/EnumInfo.h"

namespace Model::Enum {

enum class BuildingCategoryType : int {
    TURRET = 0,
    BUILDING = 1,
    // The numbers are not bit flags: TURRET and BUILDING combined with OR give 1, not 2, so a
    // match has to test for ANY by itself.
    ANY = 2,
};

template <>
struct EnumInfo<BuildingCategoryType> {
    using Entry = EnumEntry<BuildingCategoryType>;
    static constexpr std::string_view typeName = "BuildingCategoryType";
    static constexpr std::array<Entry, 3> members{{
        Entry{BuildingCategoryType::TURRET, "TURRET"},
        Entry{BuildingCategoryType::BUILDING, "BUILDING"},
        Entry{BuildingCategoryType::ANY, "ANY"},
    }};
};

}  // namespace Model::Enum
