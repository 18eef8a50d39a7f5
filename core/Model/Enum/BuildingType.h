/*
 * Gives each building kind a fixed number and a text name, so data can write the name while code
 * works with the number.
 */
#pragma once
#include "core/Model/Enum/EnumInfo.h"

namespace Model::Enum {

enum class BuildingType : int {
    NONE = 0,
    HEADQUARTERS = 1,
    POWER_PLANT = 2,
    RECYCLE_STATION = 3,
    COLLECTOR = 4,
    RESEARCH_LAB = 5,
    RADAR_STATION = 6,
    NUCLEAR_TOWER = 7,
    OIL_STATION = 8,
    DISTRACTION_BEACON = 9,
    REPAIR_DEPOT = 10,
    // ANY sits in the middle of the range, not at its end: a loop over 1 to 16 that wants concrete
    // kinds has to skip 11, and one that stops at 10 leaves out WALL to WRECK.
    ANY = 11,
    WALL = 12,
    AIR_SUPPORT_TOWER = 13,
    WIND_TURBINE = 14,
    PORTAL = 15,
    WRECK = 16,
};

template <>
struct EnumInfo<BuildingType> {
    using Entry = EnumEntry<BuildingType>;
    // DesignReader puts this name in its errors: the text MOAT in a field of this type logs that
    // "MOAT" is not a member of BuildingType.
    static constexpr std::string_view typeName = "BuildingType";
    static constexpr std::array<Entry, 17> members{{
        Entry{BuildingType::NONE, "NONE"},
        Entry{BuildingType::HEADQUARTERS, "HEADQUARTERS"},
        Entry{BuildingType::POWER_PLANT, "POWER_PLANT"},
        Entry{BuildingType::RECYCLE_STATION, "RECYCLE_STATION"},
        Entry{BuildingType::COLLECTOR, "COLLECTOR"},
        Entry{BuildingType::RESEARCH_LAB, "RESEARCH_LAB"},
        Entry{BuildingType::RADAR_STATION, "RADAR_STATION"},
        Entry{BuildingType::NUCLEAR_TOWER, "NUCLEAR_TOWER"},
        Entry{BuildingType::OIL_STATION, "OIL_STATION"},
        Entry{BuildingType::DISTRACTION_BEACON, "DISTRACTION_BEACON"},
        Entry{BuildingType::REPAIR_DEPOT, "REPAIR_DEPOT"},
        Entry{BuildingType::ANY, "ANY"},
        Entry{BuildingType::WALL, "WALL"},
        Entry{BuildingType::AIR_SUPPORT_TOWER, "AIR_SUPPORT_TOWER"},
        Entry{BuildingType::WIND_TURBINE, "WIND_TURBINE"},
        Entry{BuildingType::PORTAL, "PORTAL"},
        Entry{BuildingType::WRECK, "WRECK"},
    }};
};

}  // namespace Model::Enum
