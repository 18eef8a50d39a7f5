/*
 * Identifies eight screens by value and by name, with the name table feeding the generic lookups.
 */
#pragma once
#include "core/Model/Enum/EnumInfo.h"

namespace Model::Enum {

enum class MenuType : int {
    MENU_MAIN = 0,
    UI_MAIN = 1,
    MENU_SETTINGS = 2,
    MENU_CREDITS = 3,
    MENU_QUIT = 4,
    MENU_SINGLEPLAYER = 5,
    MENU_MULTIPLAYER = 6,
    MENU_HELP = 7,
};

template <>
struct EnumInfo<MenuType> {
    using Entry = EnumEntry<MenuType>;
    static constexpr std::string_view typeName = "MenuType";
    // The prefix is part of the name: ParseName accepts "menu_help" because case is ignored, but
    // gives nullopt for "HELP". UI_MAIN is the one entry with a different prefix.
    static constexpr std::array<Entry, 8> members{{
        Entry{MenuType::MENU_MAIN, "MENU_MAIN"},
        Entry{MenuType::UI_MAIN, "UI_MAIN"},
        Entry{MenuType::MENU_SETTINGS, "MENU_SETTINGS"},
        Entry{MenuType::MENU_CREDITS, "MENU_CREDITS"},
        Entry{MenuType::MENU_QUIT, "MENU_QUIT"},
        Entry{MenuType::MENU_SINGLEPLAYER, "MENU_SINGLEPLAYER"},
        Entry{MenuType::MENU_MULTIPLAYER, "MENU_MULTIPLAYER"},
        Entry{MenuType::MENU_HELP, "MENU_HELP"},
    }};
};

}  // namespace Model::Enum
