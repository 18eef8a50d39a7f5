/*
 * Sorts objects into twelve kinds, numbered 0 to 11, and makes the kinds available by name through
 * the shared lookups.
 */
#pragma once
#include "core/Model/Enum/EnumInfo.h"

namespace Model::Enum {

enum class ObjectType : int {
    // Zero, so a value-initialised object type is NONE.
    NONE = 0,
    ENEMY = 1,
    BUILDING = 2,
    TURRET = 3,
    UPGRADE = 4,
    SUPERWEAPON = 5,
    NEUTRAL = 6,
    RESOURCE = 7,
    UI_ITEM = 8,
    POPUP = 9,
    OBJ_LVL = 10,
    WEAPON = 11,
};

template <>
struct EnumInfo<ObjectType> {
    using Entry = EnumEntry<ObjectType>;
    static constexpr std::string_view typeName = "ObjectType";
    // The size is written out by hand: a new member needs both an entry and a higher count, as an
    // extra entry alone does not compile.
    static constexpr std::array<Entry, 12> members{{
        Entry{ObjectType::NONE, "NONE"},
        Entry{ObjectType::ENEMY, "ENEMY"},
        Entry{ObjectType::BUILDING, "BUILDING"},
        Entry{ObjectType::TURRET, "TURRET"},
        Entry{ObjectType::UPGRADE, "UPGRADE"},
        Entry{ObjectType::SUPERWEAPON, "SUPERWEAPON"},
        Entry{ObjectType::NEUTRAL, "NEUTRAL"},
        Entry{ObjectType::RESOURCE, "RESOURCE"},
        Entry{ObjectType::UI_ITEM, "UI_ITEM"},
        Entry{ObjectType::POPUP, "POPUP"},
        Entry{ObjectType::OBJ_LVL, "OBJ_LVL"},
        Entry{ObjectType::WEAPON, "WEAPON"},
    }};
};

}  // namespace Model::Enum
