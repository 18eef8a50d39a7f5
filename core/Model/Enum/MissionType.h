/*
 * Numbers fifteen mission kinds from 0 to 14 and lists their names for conversion to and from
 * text.
 */
#pragma once
#include "core/Model/Enum/EnumInfo.h"

namespace Model::Enum {

enum class MissionType : int {
    TUTORIAL = 0,
    SURVIVE_ALL_WAVES = 1,
    SURVIVE_TIME = 2,
    GAIN_RESOURCE_AMOUNT = 3,
    GAIN_ENERGY_AMOUNT = 4,
    HARVEST_ALL_MATERIALS = 5,
    HARVEST_ALL_EXOGAS = 6,
    BUILD_CERTAIN_BUILDING = 7,
    PROTECT_BUILDING = 8,
    CONQUER_BUILDING = 9,
    SKIRMISH = 10,
    // Two further missions follow this value, so a range test that stops at SKIRMISH (10) misses
    // SAVE_THE_WRECK (12) and DESTROY_ALL_PORTALS (13).
    MAIN_MENU = 11,
    SAVE_THE_WRECK = 12,
    DESTROY_ALL_PORTALS = 13,
    // NONE is the last value here, not zero. A value-initialised MissionType is therefore
    // TUTORIAL, and code that means no mission has to set NONE explicitly.
    NONE = 14,
};

template <>
struct EnumInfo<MissionType> {
    using Entry = EnumEntry<MissionType>;
    static constexpr std::string_view typeName = "MissionType";
    static constexpr std::array<Entry, 15> members{{
        Entry{MissionType::TUTORIAL, "TUTORIAL"},
        Entry{MissionType::SURVIVE_ALL_WAVES, "SURVIVE_ALL_WAVES"},
        Entry{MissionType::SURVIVE_TIME, "SURVIVE_TIME"},
        Entry{MissionType::GAIN_RESOURCE_AMOUNT, "GAIN_RESOURCE_AMOUNT"},
        Entry{MissionType::GAIN_ENERGY_AMOUNT, "GAIN_ENERGY_AMOUNT"},
        Entry{MissionType::HARVEST_ALL_MATERIALS, "HARVEST_ALL_MATERIALS"},
        Entry{MissionType::HARVEST_ALL_EXOGAS, "HARVEST_ALL_EXOGAS"},
        Entry{MissionType::BUILD_CERTAIN_BUILDING, "BUILD_CERTAIN_BUILDING"},
        Entry{MissionType::PROTECT_BUILDING, "PROTECT_BUILDING"},
        Entry{MissionType::CONQUER_BUILDING, "CONQUER_BUILDING"},
        Entry{MissionType::SKIRMISH, "SKIRMISH"},
        Entry{MissionType::MAIN_MENU, "MAIN_MENU"},
        Entry{MissionType::SAVE_THE_WRECK, "SAVE_THE_WRECK"},
        Entry{MissionType::DESTROY_ALL_PORTALS, "DESTROY_ALL_PORTALS"},
        Entry{MissionType::NONE, "NONE"},
    }};
};

}  // namespace Model::Enum
