/*
 * Lists two straight openings and four corners, with their names for conversion to and from text.
 */
#pragma once
#include "core/Model/Enum/EnumInfo.h"

namespace Model::Enum {

enum class TerrainWallOpeningType : int {
    HORIZONTAL = 0,
    VERTICAL = 1,
    // Corners run from 2 to 5, left before right and up before down. Subtracting 2 leaves 1 for
    // right plus 2 for down: CORNER_RIGHT_DOWN is 5, and 5 - 2 = 3 = 1 + 2.
    CORNER_LEFT_UP = 2,
    CORNER_RIGHT_UP = 3,
    CORNER_LEFT_DOWN = 4,
    CORNER_RIGHT_DOWN = 5,
};

template <>
struct EnumInfo<TerrainWallOpeningType> {
    using Entry = EnumEntry<TerrainWallOpeningType>;
    static constexpr std::string_view typeName = "TerrainWallOpeningType";
    static constexpr std::array<Entry, 6> members{{
        Entry{TerrainWallOpeningType::HORIZONTAL, "HORIZONTAL"},
        Entry{TerrainWallOpeningType::VERTICAL, "VERTICAL"},
        Entry{TerrainWallOpeningType::CORNER_LEFT_UP, "CORNER_LEFT_UP"},
        Entry{TerrainWallOpeningType::CORNER_RIGHT_UP, "CORNER_RIGHT_UP"},
        Entry{TerrainWallOpeningType::CORNER_LEFT_DOWN, "CORNER_LEFT_DOWN"},
        Entry{TerrainWallOpeningType::CORNER_RIGHT_DOWN, "CORNER_RIGHT_DOWN"},
    }};
};

}  // namespace Model::Enum
