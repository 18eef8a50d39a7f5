/*
 * Gives each localized text a C++ name, so a mistyped term fails to compile instead of failing at
 * lookup. A term key such as "buildings/wall/name" splits at its last slash: the part before it
 * becomes a nested struct, the part after it a pair of members, one returning the text and one
 * holding the key. Text calls go through one private helper to the localization manager, while the
 * keys are plain constants that can be handed to code expecting a term, such as the popups of
 * UIExtension. A flat list repeats the keys so that HasKey can test a string that arrives at run
 * time. The struct holds no state and needs no instance or setup of its own, but a text call
 * depends on the localization manager being able to answer.
 */
#pragma once
// Written by tools/gen_terms.py from assets/Localization/terms.csv; edit the table and run the script again.
#include <array>
#include <string>
#include <string_view>

#include "engine/LocalizationManager.h"

// Every term of the game. Per category a group; per term its text in the current language,
// looked up anew on each call with no parameters filled in, and its key as the _TERM constant
// for localize components and popups.
struct TermTable {
private:
    // Single point where the table meets the localization manager; the text accessors below all
    // end here. It is private, yet the nested structs may call it, because a nested class has the
    // access rights of a member of its enclosing class. It passes the key alone, so a text with
    // numbered marks has to be fetched through its key by code that can supply the parameters.
    static std::string Text(const char* key) { return engine::LocalizationManager::GetTerm(key); }

public:
    // The pattern set here repeats through the table: an accessor is followed by the constant it
    // reads. The accessor may name a constant declared below it because member function bodies are
    // compiled as if they stood after the complete class. These structs are only scopes for static
    // members, so nothing is gained by creating one.
    struct ADS {
        // Returns an own copy of the text. A caller that stores it keeps the wording of the
        // language that was current at the call, so a label that must follow a language change has
        // to call again or be given the key instead. A caller that needs the text many times in
        // one pass can hold the copy and save the lookups.
        static std::string REWARD_HEADLINE() { return Text(REWARD_HEADLINE_TERM); }
        // Points to a string literal, so it stays valid for the whole run and nobody has to free
        // it. As a static constexpr member it is implicitly inline from C++17 on, which
        // std::string_view needs anyway, so no definition in a source file is required. Comparing
        // two such constants with == compares addresses; wrap one in a std::string_view to compare
        // the characters.
        static constexpr const char* REWARD_HEADLINE_TERM = "ads/reward_headline";
        static std::string REWARD_SUBLINE() { return Text(REWARD_SUBLINE_TERM); }
        static constexpr const char* REWARD_SUBLINE_TERM = "ads/reward_subline";
    };
    // Member names are the last key segment in capitals, with nothing added:
    // "battle/baseunderattack" has no separators between its words, so BASEUNDERATTACK has none
    // either. An underscore in a member name means there is one in the key, as in REWARD_HEADLINE
    // above.
    struct BATTLE {
        static std::string BASEUNDERATTACK() { return Text(BASEUNDERATTACK_TERM); }
        static constexpr const char* BASEUNDERATTACK_TERM = "battle/baseunderattack";
    };
    // Holds just the term that sits directly under "buildings/". The structs for the individual
    // buildings are siblings of this one and not nested in it, so the wall's name is
    // TermTable::BUILDINGS_WALL::NAME() and not something reached through BUILDINGS.
    struct BUILDINGS {
        static std::string NO_ENERGY() { return Text(NO_ENERGY_TERM); }
        static constexpr const char* NO_ENERGY_TERM = "buildings/no_energy";
    };
    // Shows how a key of three segments maps. In "buildings/airsupporttower/name" the first two
    // segments are joined with an underscore to form the struct name and the third becomes NAME.
    // The fifteen building structs from here to BUILDINGS_WRECK all carry the same two members.
    struct BUILDINGS_AIRSUPPORTTOWER {
        // NAME and SUBLINE are spelled the same in all of the building and turret structs, so a
        // template that takes one of these structs as its type argument can read T::NAME_TERM and
        // T::SUBLINE_TERM without knowing which one it got. The enemy groups further down are laid
        // out differently and do not fit such a template.
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "buildings/airsupporttower/name";
        // A separate lookup from NAME. Two calls made around a language switch can return texts in
        // different languages, so fetch both together when they are shown side by side.
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "buildings/airsupporttower/subline";
    };
    struct BUILDINGS_COLLECTOR {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "buildings/collector/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "buildings/collector/subline";
    };
    // The struct has no link to the building's model or design data. Whatever connects a building
    // to its texts has to hold the key, and the key constant is the form to store, since the text
    // would be fixed to one language.
    struct BUILDINGS_DISTRACTIONBEACON {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "buildings/distractionbeacon/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "buildings/distractionbeacon/subline";
    };
    struct BUILDINGS_HEADQUARTERS {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "buildings/headquarters/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "buildings/headquarters/subline";
    };
    // The underscore in a struct name can stand for a slash or for an underscore of the key. Here
    // it stands for both: BUILDINGS_NUCLEAR_TOWER comes from "buildings/nuclear_tower", not from
    // "buildings/nuclear/tower". A key therefore cannot be worked back from the C++ name; read it
    // from the _TERM constant.
    struct BUILDINGS_NUCLEAR_TOWER {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "buildings/nuclear_tower/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "buildings/nuclear_tower/subline";
    };
    struct BUILDINGS_OILSTATION {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "buildings/oilstation/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "buildings/oilstation/subline";
    };
    // Portal wording is spread over several groups. This struct has the name and subline, MISSIONS
    // has DESTROYPORTAL, PROTECTPORTAL and UPDATE_PORTALS, and TUTORIAL has the PORTALS_ pair.
    // They are separate keys, so a change of wording in the table has to be looked at in each
    // place.
    struct BUILDINGS_PORTAL {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "buildings/portal/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "buildings/portal/subline";
    };
    struct BUILDINGS_POWERPLANT {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "buildings/powerplant/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "buildings/powerplant/subline";
    };
    struct BUILDINGS_RADARSTATION {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "buildings/radarstation/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "buildings/radarstation/subline";
    };
    struct BUILDINGS_RECYCLESTATION {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "buildings/recyclestation/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "buildings/recyclestation/subline";
    };
    // The singular form is used in this key, "buildings/repairdepot", while the help text is
    // "help/repairdepots01" and the tutorial uses both forms. Take the constants rather than
    // composing a key from the building's word.
    struct BUILDINGS_REPAIRDEPOT {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "buildings/repairdepot/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "buildings/repairdepot/subline";
    };
    struct BUILDINGS_RESEARCHLAB {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "buildings/researchlab/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "buildings/researchlab/subline";
    };
    // The wall follows the same two-member form as the other buildings, but its help texts are in
    // HELP as WALLS01 and WALLS_HEADLINE, in the plural and under another category.
    struct BUILDINGS_WALL {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "buildings/wall/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "buildings/wall/subline";
    };
    struct BUILDINGS_WINDTURBINE {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "buildings/windturbine/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "buildings/windturbine/subline";
    };
    // Last of the building structs. Their thirty keys fill entries 4 to 33 of KEYS, counted from
    // zero, with the name before the subline each time, so this struct's two keys are entries 32
    // and 33.
    struct BUILDINGS_WRECK {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "buildings/wreck/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "buildings/wreck/subline";
    };
    // Holds two pairs that are stored crosswise: CONFIRM_CONSTRUCTION belongs by name with
    // HEADLINE_CONSTRUCTION, and CONFIRM_PLACEMENT with HEADLINE_PLACEMENT. The neighbours in the
    // list are the two confirm terms and then the two headlines, so a pair must be picked by its
    // suffix and not by its position.
    struct CONSTRUCTION {
        static std::string CONFIRM_CONSTRUCTION() { return Text(CONFIRM_CONSTRUCTION_TERM); }
        // The key form is what UIExtension::MessagePopup takes for its term arguments. Passing the
        // result of CONFIRM_CONSTRUCTION() there would hand over a finished text where a key is
        // expected. The constant converts to std::string by itself, so no cast is needed at the
        // call.
        static constexpr const char* CONFIRM_CONSTRUCTION_TERM = "construction/confirm_construction";
        static std::string CONFIRM_PLACEMENT() { return Text(CONFIRM_PLACEMENT_TERM); }
        static constexpr const char* CONFIRM_PLACEMENT_TERM = "construction/confirm_placement";
        // A headline and its question have different prefixes but the same ending, so swapping the
        // endings still compiles. Check that both say CONSTRUCTION or both say PLACEMENT when
        // passing them to one popup.
        static std::string HEADLINE_CONSTRUCTION() { return Text(HEADLINE_CONSTRUCTION_TERM); }
        static constexpr const char* HEADLINE_CONSTRUCTION_TERM = "construction/headline_construction";
        static std::string HEADLINE_PLACEMENT() { return Text(HEADLINE_PLACEMENT_TERM); }
        static constexpr const char* HEADLINE_PLACEMENT_TERM = "construction/headline_placement";
    };
    // Enemy keys put the unit into the last segment: "enemy/boss/grinder_name" instead of
    // "enemy/boss/grinder/name". That is why one struct holds five units with ten keys, and why
    // the members are called GRINDER_NAME and GRINDER_SUBLINE where a building has plain NAME and
    // SUBLINE.
    struct ENEMY_BOSS {
        static std::string BLOODLIBEL_NAME() { return Text(BLOODLIBEL_NAME_TERM); }
        static constexpr const char* BLOODLIBEL_NAME_TERM = "enemy/boss/bloodlibel_name";
        static std::string BLOODLIBEL_SUBLINE() { return Text(BLOODLIBEL_SUBLINE_TERM); }
        static constexpr const char* BLOODLIBEL_SUBLINE_TERM = "enemy/boss/bloodlibel_subline";
        // ENEMY_SHIP has a BOOMER_NAME as well. The two do not clash because each lives in its own
        // struct, and they are different terms: this one is "enemy/boss/boomer_name", the other
        // "enemy/ship/boomer_name". Exchanging the struct compiles without complaint and shows the
        // other unit's text.
        static std::string BOOMER_NAME() { return Text(BOOMER_NAME_TERM); }
        static constexpr const char* BOOMER_NAME_TERM = "enemy/boss/boomer_name";
        static std::string BOOMER_SUBLINE() { return Text(BOOMER_SUBLINE_TERM); }
        static constexpr const char* BOOMER_SUBLINE_TERM = "enemy/boss/boomer_subline";
        // The unit's words run together in the key, so they do here as well. The only underscore
        // is the one that separates the unit from "name" or "subline", which makes the last
        // underscore the place to split if code has to take such a key apart.
        static std::string FINALDESTINATION_NAME() { return Text(FINALDESTINATION_NAME_TERM); }
        static constexpr const char* FINALDESTINATION_NAME_TERM = "enemy/boss/finaldestination_name";
        static std::string FINALDESTINATION_SUBLINE() { return Text(FINALDESTINATION_SUBLINE_TERM); }
        static constexpr const char* FINALDESTINATION_SUBLINE_TERM = "enemy/boss/finaldestination_subline";
        static std::string GRINDER_NAME() { return Text(GRINDER_NAME_TERM); }
        static constexpr const char* GRINDER_NAME_TERM = "enemy/boss/grinder_name";
        static std::string GRINDER_SUBLINE() { return Text(GRINDER_SUBLINE_TERM); }
        static constexpr const char* GRINDER_SUBLINE_TERM = "enemy/boss/grinder_subline";
        static std::string ORLOG_NAME() { return Text(ORLOG_NAME_TERM); }
        static constexpr const char* ORLOG_NAME_TERM = "enemy/boss/orlog_name";
        static std::string ORLOG_SUBLINE() { return Text(ORLOG_SUBLINE_TERM); }
        static constexpr const char* ORLOG_SUBLINE_TERM = "enemy/boss/orlog_subline";
    };
    // Eleven units with two keys each, which makes the 22 entries 48 to 69 of KEYS. Adding a unit
    // here moves the index of all keys behind it, so code should keep keys and not indexes into
    // the list.
    struct ENEMY_PLANE {
        static std::string ARMAGGEDDON_NAME() { return Text(ARMAGGEDDON_NAME_TERM); }
        static constexpr const char* ARMAGGEDDON_NAME_TERM = "enemy/plane/armaggeddon_name";
        static std::string ARMAGGEDDON_SUBLINE() { return Text(ARMAGGEDDON_SUBLINE_TERM); }
        static constexpr const char* ARMAGGEDDON_SUBLINE_TERM = "enemy/plane/armaggeddon_subline";
        // Digits may stand in a C++ identifier as long as they are not first, so B1100 can be
        // taken over from the key as it is. B1100 and B2000 are two unrelated entries as far as
        // the table goes; nothing here orders them.
        static std::string B1100_NAME() { return Text(B1100_NAME_TERM); }
        static constexpr const char* B1100_NAME_TERM = "enemy/plane/b1100_name";
        static std::string B1100_SUBLINE() { return Text(B1100_SUBLINE_TERM); }
        static constexpr const char* B1100_SUBLINE_TERM = "enemy/plane/b1100_subline";
        static std::string B2000_NAME() { return Text(B2000_NAME_TERM); }
        static constexpr const char* B2000_NAME_TERM = "enemy/plane/b2000_name";
        static std::string B2000_SUBLINE() { return Text(B2000_SUBLINE_TERM); }
        static constexpr const char* B2000_SUBLINE_TERM = "enemy/plane/b2000_subline";
        static std::string CR02_NAME() { return Text(CR02_NAME_TERM); }
        static constexpr const char* CR02_NAME_TERM = "enemy/plane/cr02_name";
        static std::string CR02_SUBLINE() { return Text(CR02_SUBLINE_TERM); }
        static constexpr const char* CR02_SUBLINE_TERM = "enemy/plane/cr02_subline";
        static std::string INTERCEPTOR_NAME() { return Text(INTERCEPTOR_NAME_TERM); }
        static constexpr const char* INTERCEPTOR_NAME_TERM = "enemy/plane/interceptor_name";
        static std::string INTERCEPTOR_SUBLINE() { return Text(INTERCEPTOR_SUBLINE_TERM); }
        static constexpr const char* INTERCEPTOR_SUBLINE_TERM = "enemy/plane/interceptor_subline";
        static std::string JAG_NAME() { return Text(JAG_NAME_TERM); }
        static constexpr const char* JAG_NAME_TERM = "enemy/plane/jag_name";
        static std::string JAG_SUBLINE() { return Text(JAG_SUBLINE_TERM); }
        static constexpr const char* JAG_SUBLINE_TERM = "enemy/plane/jag_subline";
        // NUCLEUS1, NUCLEUS2 and NUCLEUS3 are three independent terms. The digit belongs to the
        // unit's part of the key and comes before the underscore, as in
        // "enemy/plane/nucleus2_name". Code that builds such a key from a number has to put the
        // digit there and stay within 1 to 3, or HasKey answers false.
        static std::string NUCLEUS1_NAME() { return Text(NUCLEUS1_NAME_TERM); }
        static constexpr const char* NUCLEUS1_NAME_TERM = "enemy/plane/nucleus1_name";
        static std::string NUCLEUS1_SUBLINE() { return Text(NUCLEUS1_SUBLINE_TERM); }
        static constexpr const char* NUCLEUS1_SUBLINE_TERM = "enemy/plane/nucleus1_subline";
        static std::string NUCLEUS2_NAME() { return Text(NUCLEUS2_NAME_TERM); }
        static constexpr const char* NUCLEUS2_NAME_TERM = "enemy/plane/nucleus2_name";
        static std::string NUCLEUS2_SUBLINE() { return Text(NUCLEUS2_SUBLINE_TERM); }
        static constexpr const char* NUCLEUS2_SUBLINE_TERM = "enemy/plane/nucleus2_subline";
        static std::string NUCLEUS3_NAME() { return Text(NUCLEUS3_NAME_TERM); }
        static constexpr const char* NUCLEUS3_NAME_TERM = "enemy/plane/nucleus3_name";
        static std::string NUCLEUS3_SUBLINE() { return Text(NUCLEUS3_SUBLINE_TERM); }
        static constexpr const char* NUCLEUS3_SUBLINE_TERM = "enemy/plane/nucleus3_subline";
        static std::string TRAITOR_NAME() { return Text(TRAITOR_NAME_TERM); }
        static constexpr const char* TRAITOR_NAME_TERM = "enemy/plane/traitor_name";
        static std::string TRAITOR_SUBLINE() { return Text(TRAITOR_SUBLINE_TERM); }
        static constexpr const char* TRAITOR_SUBLINE_TERM = "enemy/plane/traitor_subline";
        // Last unit of the plane group. Within the group the order is by the unit's name, which is
        // an effect of the table and no promise; a new row elsewhere in the table would break it
        // without changing how any accessor works.
        static std::string VIKING_NAME() { return Text(VIKING_NAME_TERM); }
        static constexpr const char* VIKING_NAME_TERM = "enemy/plane/viking_name";
        static std::string VIKING_SUBLINE() { return Text(VIKING_SUBLINE_TERM); }
        static constexpr const char* VIKING_SUBLINE_TERM = "enemy/plane/viking_subline";
    };
    // Six units with the same name and subline pairs as the other enemy groups. The category is
    // the only thing that tells these members from equally named ones in ENEMY_BOSS, so it is
    // worth writing the struct name in full at the call rather than hiding it behind an alias.
    struct ENEMY_SHIP {
        // Counterpart of ENEMY_BOSS::BOOMER_NAME with its own key, "enemy/ship/boomer_name". The
        // two texts can be translated differently, so neither accessor may stand in for the other.
        static std::string BOOMER_NAME() { return Text(BOOMER_NAME_TERM); }
        static constexpr const char* BOOMER_NAME_TERM = "enemy/ship/boomer_name";
        static std::string BOOMER_SUBLINE() { return Text(BOOMER_SUBLINE_TERM); }
        static constexpr const char* BOOMER_SUBLINE_TERM = "enemy/ship/boomer_subline";
        static std::string DESTROYER_NAME() { return Text(DESTROYER_NAME_TERM); }
        static constexpr const char* DESTROYER_NAME_TERM = "enemy/ship/destroyer_name";
        static std::string DESTROYER_SUBLINE() { return Text(DESTROYER_SUBLINE_TERM); }
        static constexpr const char* DESTROYER_SUBLINE_TERM = "enemy/ship/destroyer_subline";
        static std::string EMINENCE_NAME() { return Text(EMINENCE_NAME_TERM); }
        static constexpr const char* EMINENCE_NAME_TERM = "enemy/ship/eminence_name";
        static std::string EMINENCE_SUBLINE() { return Text(EMINENCE_SUBLINE_TERM); }
        static constexpr const char* EMINENCE_SUBLINE_TERM = "enemy/ship/eminence_subline";
        static std::string LUX_NAME() { return Text(LUX_NAME_TERM); }
        static constexpr const char* LUX_NAME_TERM = "enemy/ship/lux_name";
        static std::string LUX_SUBLINE() { return Text(LUX_SUBLINE_TERM); }
        static constexpr const char* LUX_SUBLINE_TERM = "enemy/ship/lux_subline";
        static std::string PERSEUS_NAME() { return Text(PERSEUS_NAME_TERM); }
        static constexpr const char* PERSEUS_NAME_TERM = "enemy/ship/perseus_name";
        static std::string PERSEUS_SUBLINE() { return Text(PERSEUS_SUBLINE_TERM); }
        static constexpr const char* PERSEUS_SUBLINE_TERM = "enemy/ship/perseus_subline";
        static std::string SCYTHE_NAME() { return Text(SCYTHE_NAME_TERM); }
        static constexpr const char* SCYTHE_NAME_TERM = "enemy/ship/scythe_name";
        static std::string SCYTHE_SUBLINE() { return Text(SCYTHE_SUBLINE_TERM); }
        static constexpr const char* SCYTHE_SUBLINE_TERM = "enemy/ship/scythe_subline";
    };
    // Several units here share the ending of another: "cyborg_name" is also the tail of
    // "atomiccyborg_name", "lasercyborg_name", "railguncyborg_name" and "stealthcyborg_name". A
    // search for part of a key would hit all of them, so match the whole key, which is what HasKey
    // does.
    struct ENEMY_SOLDIER {
        static std::string ATOMICCYBORG_NAME() { return Text(ATOMICCYBORG_NAME_TERM); }
        static constexpr const char* ATOMICCYBORG_NAME_TERM = "enemy/soldier/atomiccyborg_name";
        static std::string ATOMICCYBORG_SUBLINE() { return Text(ATOMICCYBORG_SUBLINE_TERM); }
        static constexpr const char* ATOMICCYBORG_SUBLINE_TERM = "enemy/soldier/atomiccyborg_subline";
        // The plain unit beside its longer-named neighbours. CYBORG_NAME is a complete name of its
        // own and not a general term that the others fall back to; nothing in the table passes one
        // key on to another when a text is absent.
        static std::string CYBORG_NAME() { return Text(CYBORG_NAME_TERM); }
        static constexpr const char* CYBORG_NAME_TERM = "enemy/soldier/cyborg_name";
        static std::string CYBORG_SUBLINE() { return Text(CYBORG_SUBLINE_TERM); }
        static constexpr const char* CYBORG_SUBLINE_TERM = "enemy/soldier/cyborg_subline";
        static std::string CYBOTRON_NAME() { return Text(CYBOTRON_NAME_TERM); }
        static constexpr const char* CYBOTRON_NAME_TERM = "enemy/soldier/cybotron_name";
        static std::string CYBOTRON_SUBLINE() { return Text(CYBOTRON_SUBLINE_TERM); }
        static constexpr const char* CYBOTRON_SUBLINE_TERM = "enemy/soldier/cybotron_subline";
        static std::string LASERCYBORG_NAME() { return Text(LASERCYBORG_NAME_TERM); }
        static constexpr const char* LASERCYBORG_NAME_TERM = "enemy/soldier/lasercyborg_name";
        static std::string LASERCYBORG_SUBLINE() { return Text(LASERCYBORG_SUBLINE_TERM); }
        static constexpr const char* LASERCYBORG_SUBLINE_TERM = "enemy/soldier/lasercyborg_subline";
        static std::string RAILGUNCYBORG_NAME() { return Text(RAILGUNCYBORG_NAME_TERM); }
        static constexpr const char* RAILGUNCYBORG_NAME_TERM = "enemy/soldier/railguncyborg_name";
        static std::string RAILGUNCYBORG_SUBLINE() { return Text(RAILGUNCYBORG_SUBLINE_TERM); }
        static constexpr const char* RAILGUNCYBORG_SUBLINE_TERM = "enemy/soldier/railguncyborg_subline";
        static std::string STEALTHCYBORG_NAME() { return Text(STEALTHCYBORG_NAME_TERM); }
        static constexpr const char* STEALTHCYBORG_NAME_TERM = "enemy/soldier/stealthcyborg_name";
        static std::string STEALTHCYBORG_SUBLINE() { return Text(STEALTHCYBORG_SUBLINE_TERM); }
        static constexpr const char* STEALTHCYBORG_SUBLINE_TERM = "enemy/soldier/stealthcyborg_subline";
        static std::string SUICIDEJOGGER_NAME() { return Text(SUICIDEJOGGER_NAME_TERM); }
        static constexpr const char* SUICIDEJOGGER_NAME_TERM = "enemy/soldier/suicidejogger_name";
        static std::string SUICIDEJOGGER_SUBLINE() { return Text(SUICIDEJOGGER_SUBLINE_TERM); }
        static constexpr const char* SUICIDEJOGGER_SUBLINE_TERM = "enemy/soldier/suicidejogger_subline";
    };
    // Largest of the enemy groups: seventeen units and 34 keys, entries 96 to 129 of KEYS. As with
    // the other enemy groups there is no list of the units themselves, so looping over all tanks
    // means filtering KEYS by the prefix "enemy/tank/" and by the ending "_name" or "_subline".
    struct ENEMY_TANK {
        static std::string ARPBULLDOZER_NAME() { return Text(ARPBULLDOZER_NAME_TERM); }
        static constexpr const char* ARPBULLDOZER_NAME_TERM = "enemy/tank/arpbulldozer_name";
        static std::string ARPBULLDOZER_SUBLINE() { return Text(ARPBULLDOZER_SUBLINE_TERM); }
        static constexpr const char* ARPBULLDOZER_SUBLINE_TERM = "enemy/tank/arpbulldozer_subline";
        static std::string ARPROCKETEER_NAME() { return Text(ARPROCKETEER_NAME_TERM); }
        static constexpr const char* ARPROCKETEER_NAME_TERM = "enemy/tank/arprocketeer_name";
        static std::string ARPROCKETEER_SUBLINE() { return Text(ARPROCKETEER_SUBLINE_TERM); }
        static constexpr const char* ARPROCKETEER_SUBLINE_TERM = "enemy/tank/arprocketeer_subline";
        static std::string BMT_NAME() { return Text(BMT_NAME_TERM); }
        static constexpr const char* BMT_NAME_TERM = "enemy/tank/bmt_name";
        static std::string BMT_SUBLINE() { return Text(BMT_SUBLINE_TERM); }
        static constexpr const char* BMT_SUBLINE_TERM = "enemy/tank/bmt_subline";
        static std::string DEVILJET_NAME() { return Text(DEVILJET_NAME_TERM); }
        static constexpr const char* DEVILJET_NAME_TERM = "enemy/tank/deviljet_name";
        static std::string DEVILJET_SUBLINE() { return Text(DEVILJET_SUBLINE_TERM); }
        static constexpr const char* DEVILJET_SUBLINE_TERM = "enemy/tank/deviljet_subline";
        static std::string FALCHION_NAME() { return Text(FALCHION_NAME_TERM); }
        static constexpr const char* FALCHION_NAME_TERM = "enemy/tank/falchion_name";
        static std::string FALCHION_SUBLINE() { return Text(FALCHION_SUBLINE_TERM); }
        static constexpr const char* FALCHION_SUBLINE_TERM = "enemy/tank/falchion_subline";
        static std::string HAMMERFIST_NAME() { return Text(HAMMERFIST_NAME_TERM); }
        static constexpr const char* HAMMERFIST_NAME_TERM = "enemy/tank/hammerfist_name";
        static std::string HAMMERFIST_SUBLINE() { return Text(HAMMERFIST_SUBLINE_TERM); }
        static constexpr const char* HAMMERFIST_SUBLINE_TERM = "enemy/tank/hammerfist_subline";
        static std::string HEED_NAME() { return Text(HEED_NAME_TERM); }
        static constexpr const char* HEED_NAME_TERM = "enemy/tank/heed_name";
        static std::string HEED_SUBLINE() { return Text(HEED_SUBLINE_TERM); }
        static constexpr const char* HEED_SUBLINE_TERM = "enemy/tank/heed_subline";
        // The accessor name has to change whenever the key changes, since one is derived from the
        // other. Callers of the old accessor then stop compiling, which finds them all. Keys
        // written as text in data files get no such check and have to be searched for.
        static std::string INFLECTOR_NAME() { return Text(INFLECTOR_NAME_TERM); }
        static constexpr const char* INFLECTOR_NAME_TERM = "enemy/tank/inflector_name";
        static std::string INFLECTOR_SUBLINE() { return Text(INFLECTOR_SUBLINE_TERM); }
        static constexpr const char* INFLECTOR_SUBLINE_TERM = "enemy/tank/inflector_subline";
        static std::string RETRIBUTOR_NAME() { return Text(RETRIBUTOR_NAME_TERM); }
        static constexpr const char* RETRIBUTOR_NAME_TERM = "enemy/tank/retributor_name";
        static std::string RETRIBUTOR_SUBLINE() { return Text(RETRIBUTOR_SUBLINE_TERM); }
        static constexpr const char* RETRIBUTOR_SUBLINE_TERM = "enemy/tank/retributor_subline";
        static std::string RHINO_NAME() { return Text(RHINO_NAME_TERM); }
        static constexpr const char* RHINO_NAME_TERM = "enemy/tank/rhino_name";
        static std::string RHINO_SUBLINE() { return Text(RHINO_SUBLINE_TERM); }
        static constexpr const char* RHINO_SUBLINE_TERM = "enemy/tank/rhino_subline";
        static std::string SUICIDICUS_NAME() { return Text(SUICIDICUS_NAME_TERM); }
        static constexpr const char* SUICIDICUS_NAME_TERM = "enemy/tank/suicidicus_name";
        static std::string SUICIDICUS_SUBLINE() { return Text(SUICIDICUS_SUBLINE_TERM); }
        static constexpr const char* SUICIDICUS_SUBLINE_TERM = "enemy/tank/suicidicus_subline";
        static std::string TEMPEST_NAME() { return Text(TEMPEST_NAME_TERM); }
        static constexpr const char* TEMPEST_NAME_TERM = "enemy/tank/tempest_name";
        static std::string TEMPEST_SUBLINE() { return Text(TEMPEST_SUBLINE_TERM); }
        static constexpr const char* TEMPEST_SUBLINE_TERM = "enemy/tank/tempest_subline";
        static std::string TERMINUS_NAME() { return Text(TERMINUS_NAME_TERM); }
        static constexpr const char* TERMINUS_NAME_TERM = "enemy/tank/terminus_name";
        static std::string TERMINUS_SUBLINE() { return Text(TERMINUS_SUBLINE_TERM); }
        static constexpr const char* TERMINUS_SUBLINE_TERM = "enemy/tank/terminus_subline";
        // THOR1 and THOR2 differ in one digit and are separate terms with a name and a subline
        // each. There is no THOR_NAME without a digit, so code that strips the number from a
        // unit's key ends up with a key that is not in the table.
        static std::string THOR1_NAME() { return Text(THOR1_NAME_TERM); }
        static constexpr const char* THOR1_NAME_TERM = "enemy/tank/thor1_name";
        static std::string THOR1_SUBLINE() { return Text(THOR1_SUBLINE_TERM); }
        static constexpr const char* THOR1_SUBLINE_TERM = "enemy/tank/thor1_subline";
        static std::string THOR2_NAME() { return Text(THOR2_NAME_TERM); }
        static constexpr const char* THOR2_NAME_TERM = "enemy/tank/thor2_name";
        static std::string THOR2_SUBLINE() { return Text(THOR2_SUBLINE_TERM); }
        static constexpr const char* THOR2_SUBLINE_TERM = "enemy/tank/thor2_subline";
        static std::string TIGER_NAME() { return Text(TIGER_NAME_TERM); }
        static constexpr const char* TIGER_NAME_TERM = "enemy/tank/tiger_name";
        static std::string TIGER_SUBLINE() { return Text(TIGER_SUBLINE_TERM); }
        static constexpr const char* TIGER_SUBLINE_TERM = "enemy/tank/tiger_subline";
        // Closes the enemy terms. The four unit groups and the bosses together hold 92 keys,
        // entries 38 to 129 of KEYS, all with "enemy/" in front, so one prefix test is enough to
        // tell an enemy key from the rest.
        static std::string WARTHUNDER_NAME() { return Text(WARTHUNDER_NAME_TERM); }
        static constexpr const char* WARTHUNDER_NAME_TERM = "enemy/tank/warthunder_name";
        static std::string WARTHUNDER_SUBLINE() { return Text(WARTHUNDER_SUBLINE_TERM); }
        static constexpr const char* WARTHUNDER_SUBLINE_TERM = "enemy/tank/warthunder_subline";
    };
    // A category with a single term still gets its own struct, so that the rule from key to name
    // has no exceptions: "game/title" is GAME::TITLE. The texts for a completed game are not here
    // but in MISSIONS_GAME_COMPLETE.
    struct GAME {
        static std::string TITLE() { return Text(TITLE_TERM); }
        static constexpr const char* TITLE_TERM = "game/title";
    };
    // Short words that are not tied to one screen. Their keys can be passed as the button terms of
    // a popup, where an argument left empty would keep the label of the template instead.
    struct GENERIC {
        static std::string BACK() { return Text(BACK_TERM); }
        static constexpr const char* BACK_TERM = "generic/back";
        static std::string EMPTY() { return Text(EMPTY_TERM); }
        // This key is itself a string of thirteen characters. Passing it to
        // UIExtension::MessagePopup is therefore not the same as passing an empty term: the empty
        // term keeps the template's text, while this key makes the popup use the text stored under
        // "generic/empty".
        static constexpr const char* EMPTY_TERM = "generic/empty";
        // NO and YES are separate entries and not neighbours, with OKAY and PLACEHOLDER between
        // them in table order. For a question with two buttons pass YES_TERM for the positive and
        // NO_TERM for the negative one; the argument order of MessagePopup is positive first, the
        // reverse of the order here.
        static std::string NO() { return Text(NO_TERM); }
        static constexpr const char* NO_TERM = "generic/no";
        static std::string OKAY() { return Text(OKAY_TERM); }
        static constexpr const char* OKAY_TERM = "generic/okay";
        static std::string PLACEHOLDER() { return Text(PLACEHOLDER_TERM); }
        static constexpr const char* PLACEHOLDER_TERM = "generic/placeholder";
        static std::string YES() { return Text(YES_TERM); }
        static constexpr const char* YES_TERM = "generic/yes";
    };
    // The order of this group shows that the table is not sorted throughout: MATERIALS01 and
    // FEATURES01 come after WELCOME01. KEYS has the same order, so a binary search over it would
    // miss entries, and a lookup has to scan.
    struct HELP {
        static std::string BASEATTACKEDBUTTON() { return Text(BASEATTACKEDBUTTON_TERM); }
        static constexpr const char* BASEATTACKEDBUTTON_TERM = "help/baseattackedbutton";
        // The two-digit ending is part of the key and has to be kept, so "help/enemies1" is not a
        // term. In this group only STRUCTURES goes beyond 01. The hints below number their terms
        // without a leading zero, so the two styles cannot share one routine that builds keys from
        // a number.
        static std::string ENEMIES01() { return Text(ENEMIES01_TERM); }
        static constexpr const char* ENEMIES01_TERM = "help/enemies01";
        static std::string ENERGY01() { return Text(ENERGY01_TERM); }
        static constexpr const char* ENERGY01_TERM = "help/energy01";
        static std::string EXOGAS01() { return Text(EXOGAS01_TERM); }
        static constexpr const char* EXOGAS01_TERM = "help/exogas01";
        // HEADLINE appears in HELP, MISSIONS, TUTORIAL and the two completion groups of the
        // missions, with a different key in each. The struct in front of it decides which text is
        // meant.
        static std::string HEADLINE() { return Text(HEADLINE_TERM); }
        static constexpr const char* HEADLINE_TERM = "help/headline";
        static std::string MISSIONS01() { return Text(MISSIONS01_TERM); }
        static constexpr const char* MISSIONS01_TERM = "help/missions01";
        static std::string REPAIRDEPOTS01() { return Text(REPAIRDEPOTS01_TERM); }
        static constexpr const char* REPAIRDEPOTS01_TERM = "help/repairdepots01";
        static std::string STARTWAVE() { return Text(STARTWAVE_TERM); }
        static constexpr const char* STARTWAVE_TERM = "help/startwave";
        static std::string STRUCTURES01() { return Text(STRUCTURES01_TERM); }
        static constexpr const char* STRUCTURES01_TERM = "help/structures01";
        // STRUCTURES02 continues STRUCTURES01 by name only. The table has no notion of pages, so
        // the code that shows the help has to know that this topic has two texts where the others
        // have one.
        static std::string STRUCTURES02() { return Text(STRUCTURES02_TERM); }
        static constexpr const char* STRUCTURES02_TERM = "help/structures02";
        static std::string SWPNS01() { return Text(SWPNS01_TERM); }
        static constexpr const char* SWPNS01_TERM = "help/swpns01";
        static std::string TURRETS01() { return Text(TURRETS01_TERM); }
        static constexpr const char* TURRETS01_TERM = "help/turrets01";
        static std::string WALLS01() { return Text(WALLS01_TERM); }
        static constexpr const char* WALLS01_TERM = "help/walls01";
        // Walls are the one topic in this group with a headline of their own, next to the general
        // HEADLINE. A routine that asks for "help/<topic>_headline" would find a key only for the
        // topic "walls".
        static std::string WALLS_HEADLINE() { return Text(WALLS_HEADLINE_TERM); }
        static constexpr const char* WALLS_HEADLINE_TERM = "help/walls_headline";
        static std::string WAVEDIRECTION() { return Text(WAVEDIRECTION_TERM); }
        static constexpr const char* WAVEDIRECTION_TERM = "help/wavedirection";
        static std::string WELCOME01() { return Text(WELCOME01_TERM); }
        static constexpr const char* WELCOME01_TERM = "help/welcome01";
        // This and the FEATURES01 term below stand at the end of the group, out of alphabetical
        // order. In KEYS they are entries 153 and 154, the last two before the hints.
        static std::string MATERIALS01() { return Text(MATERIALS01_TERM); }
        static constexpr const char* MATERIALS01_TERM = "help/materials01";
        static std::string FEATURES01() { return Text(FEATURES01_TERM); }
        static constexpr const char* FEATURES01_TERM = "help/features01";
    };
    // Twenty-four hints: one without a number and then 1 to 23. A random pick that builds its key
    // has to treat the first as a special case, because there is no "hints/basic0", and has to
    // write the number without a leading zero. For example 7 gives "hints/basic7", and 24 gives a
    // key for which HasKey returns false.
    struct HINTS {
        // The hint without a number. It is entry 155 of KEYS and hint n is entry 155 + n, so hint
        // 7 is entry 162 and hint 23 is entry 178. This holds only until a term is added in front
        // of the group, so build the key from the number instead of relying on the index.
        static std::string BASIC() { return Text(BASIC_TERM); }
        static constexpr const char* BASIC_TERM = "hints/basic";
        // "hints/basic1" is also the beginning of "hints/basic10" to "hints/basic19". Code that
        // tests with a prefix would take those for the first hint, so compare complete keys.
        static std::string BASIC1() { return Text(BASIC1_TERM); }
        static constexpr const char* BASIC1_TERM = "hints/basic1";
        static std::string BASIC2() { return Text(BASIC2_TERM); }
        static constexpr const char* BASIC2_TERM = "hints/basic2";
        static std::string BASIC3() { return Text(BASIC3_TERM); }
        static constexpr const char* BASIC3_TERM = "hints/basic3";
        static std::string BASIC4() { return Text(BASIC4_TERM); }
        static constexpr const char* BASIC4_TERM = "hints/basic4";
        static std::string BASIC5() { return Text(BASIC5_TERM); }
        static constexpr const char* BASIC5_TERM = "hints/basic5";
        static std::string BASIC6() { return Text(BASIC6_TERM); }
        static constexpr const char* BASIC6_TERM = "hints/basic6";
        static std::string BASIC7() { return Text(BASIC7_TERM); }
        static constexpr const char* BASIC7_TERM = "hints/basic7";
        static std::string BASIC8() { return Text(BASIC8_TERM); }
        static constexpr const char* BASIC8_TERM = "hints/basic8";
        static std::string BASIC9() { return Text(BASIC9_TERM); }
        static constexpr const char* BASIC9_TERM = "hints/basic9";
        // The numbers are in counting order here, 10 after 9. Sorted as plain strings,
        // "hints/basic10" would come before "hints/basic2", so sorting a list of these keys
        // changes the order of the hints.
        static std::string BASIC10() { return Text(BASIC10_TERM); }
        static constexpr const char* BASIC10_TERM = "hints/basic10";
        static std::string BASIC11() { return Text(BASIC11_TERM); }
        static constexpr const char* BASIC11_TERM = "hints/basic11";
        static std::string BASIC12() { return Text(BASIC12_TERM); }
        static constexpr const char* BASIC12_TERM = "hints/basic12";
        static std::string BASIC13() { return Text(BASIC13_TERM); }
        static constexpr const char* BASIC13_TERM = "hints/basic13";
        static std::string BASIC14() { return Text(BASIC14_TERM); }
        static constexpr const char* BASIC14_TERM = "hints/basic14";
        static std::string BASIC15() { return Text(BASIC15_TERM); }
        static constexpr const char* BASIC15_TERM = "hints/basic15";
        static std::string BASIC16() { return Text(BASIC16_TERM); }
        static constexpr const char* BASIC16_TERM = "hints/basic16";
        static std::string BASIC17() { return Text(BASIC17_TERM); }
        static constexpr const char* BASIC17_TERM = "hints/basic17";
        static std::string BASIC18() { return Text(BASIC18_TERM); }
        static constexpr const char* BASIC18_TERM = "hints/basic18";
        static std::string BASIC19() { return Text(BASIC19_TERM); }
        static constexpr const char* BASIC19_TERM = "hints/basic19";
        static std::string BASIC20() { return Text(BASIC20_TERM); }
        static constexpr const char* BASIC20_TERM = "hints/basic20";
        static std::string BASIC21() { return Text(BASIC21_TERM); }
        static constexpr const char* BASIC21_TERM = "hints/basic21";
        static std::string BASIC22() { return Text(BASIC22_TERM); }
        static constexpr const char* BASIC22_TERM = "hints/basic22";
        // Highest number in the group. A new hint in the table adds an accessor and an entry in
        // KEYS, but a loop in other code with 23 written into it would not notice; asking HasKey
        // for the next number until it answers false finds the end without a fixed count.
        static std::string BASIC23() { return Text(BASIC23_TERM); }
        static constexpr const char* BASIC23_TERM = "hints/basic23";
    };
    // The category is "main_menu", while the two groups that follow are "menu_credits" and
    // "menu_settings". The word "menu" changes sides, so no single prefix covers the menu texts,
    // and the struct names differ in the same way.
    struct MAIN_MENU {
        // Shares its name with MENU_CREDITS::ABOUT. This one has the key "main_menu/about", the
        // other "menu_credits/about", and they are looked up independently.
        static std::string ABOUT() { return Text(ABOUT_TERM); }
        static constexpr const char* ABOUT_TERM = "main_menu/about";
        static std::string CAMPAIGN() { return Text(CAMPAIGN_TERM); }
        static constexpr const char* CAMPAIGN_TERM = "main_menu/campaign";
        static std::string HEADER() { return Text(HEADER_TERM); }
        static constexpr const char* HEADER_TERM = "main_menu/header";
        static std::string MULTIPLAYER() { return Text(MULTIPLAYER_TERM); }
        static constexpr const char* MULTIPLAYER_TERM = "main_menu/multiplayer";
        static std::string OTHER_GAMES() { return Text(OTHER_GAMES_TERM); }
        static constexpr const char* OTHER_GAMES_TERM = "main_menu/other_games";
        static std::string PLAY() { return Text(PLAY_TERM); }
        static constexpr const char* PLAY_TERM = "main_menu/play";
        // Three terms start with QUIT: the bare one, QUIT_INGAME and QUIT_MESSAGE. Each is
        // complete by itself; calling QUIT() does not choose among them by whether a game is
        // running, so the caller has to make that choice.
        static std::string QUIT() { return Text(QUIT_TERM); }
        static constexpr const char* QUIT_TERM = "main_menu/quit";
        static std::string QUIT_INGAME() { return Text(QUIT_INGAME_TERM); }
        static constexpr const char* QUIT_INGAME_TERM = "main_menu/quit_ingame";
        static std::string QUIT_MESSAGE() { return Text(QUIT_MESSAGE_TERM); }
        static constexpr const char* QUIT_MESSAGE_TERM = "main_menu/quit_message";
        static std::string SINGLEPLAYER() { return Text(SINGLEPLAYER_TERM); }
        static constexpr const char* SINGLEPLAYER_TERM = "main_menu/singleplayer";
        // MISSIONS has a SKIRMISH term too, under "missions/skirmish". Use this one where the key
        // has to come from the menu category.
        static std::string SKIRMISH() { return Text(SKIRMISH_TERM); }
        static constexpr const char* SKIRMISH_TERM = "main_menu/skirmish";
    };
    // ABOUT and ABOUT_SHORT are a longer and a shorter key for the same subject by name. Neither
    // is cut from the other at run time: both are stored texts, so a change to one leaves the
    // other as it was.
    struct MENU_CREDITS {
        static std::string ABOUT() { return Text(ABOUT_TERM); }
        static constexpr const char* ABOUT_TERM = "menu_credits/about";
        static std::string ABOUT_SHORT() { return Text(ABOUT_SHORT_TERM); }
        static constexpr const char* ABOUT_SHORT_TERM = "menu_credits/about_short";
        static std::string DESKTOP() { return Text(DESKTOP_TERM); }
        static constexpr const char* DESKTOP_TERM = "menu_credits/desktop";
        static std::string HOMEPAGE() { return Text(HOMEPAGE_TERM); }
        static constexpr const char* HOMEPAGE_TERM = "menu_credits/homepage";
        static std::string RATE() { return Text(RATE_TERM); }
        static constexpr const char* RATE_TERM = "menu_credits/rate";
    };
    // The options come as pairs of complete texts, one for each state: MUSIC, POPUPS and SFX each
    // have an _OFF and an _ON term. Nothing here reads the setting, so the caller has to pick the
    // member that fits the state and pick again after each toggle, or the label goes stale.
    struct MENU_SETTINGS {
        static std::string BACKTOGAME() { return Text(BACKTOGAME_TERM); }
        static constexpr const char* BACKTOGAME_TERM = "menu_settings/backtogame";
        // In each pair the _OFF term is listed first. Indexing into KEYS with a bool from the
        // start of a pair thus gives "off" for false and "on" for true, but choosing between the
        // two constants by name says the same and survives a reordered table.
        static std::string MUSIC_OFF() { return Text(MUSIC_OFF_TERM); }
        static constexpr const char* MUSIC_OFF_TERM = "menu_settings/music_off";
        static std::string MUSIC_ON() { return Text(MUSIC_ON_TERM); }
        static constexpr const char* MUSIC_ON_TERM = "menu_settings/music_on";
        static std::string POPUPS_OFF() { return Text(POPUPS_OFF_TERM); }
        static constexpr const char* POPUPS_OFF_TERM = "menu_settings/popups_off";
        static std::string POPUPS_ON() { return Text(POPUPS_ON_TERM); }
        static constexpr const char* POPUPS_ON_TERM = "menu_settings/popups_on";
        static std::string RESTART_MISSION() { return Text(RESTART_MISSION_TERM); }
        static constexpr const char* RESTART_MISSION_TERM = "menu_settings/restart_mission";
        // The category's own word comes back as the term: the key is "menu_settings/settings". It
        // is an ordinary entry and not a reference to the whole group.
        static std::string SETTINGS() { return Text(SETTINGS_TERM); }
        static constexpr const char* SETTINGS_TERM = "menu_settings/settings";
        static std::string SFX_OFF() { return Text(SFX_OFF_TERM); }
        static constexpr const char* SFX_OFF_TERM = "menu_settings/sfx_off";
        static std::string SFX_ON() { return Text(SFX_ON_TERM); }
        static constexpr const char* SFX_ON_TERM = "menu_settings/sfx_on";
    };
    // The two terms directly under "message/". The messages on construction, research,
    // superweapons and upgrades have a further segment in their keys and therefore follow as
    // structs of their own.
    struct MESSAGE {
        static std::string CONSTRUCTIONLEVELREACHED() { return Text(CONSTRUCTIONLEVELREACHED_TERM); }
        static constexpr const char* CONSTRUCTIONLEVELREACHED_TERM = "message/constructionlevelreached";
        static std::string UPGRADELEVELREACHED() { return Text(UPGRADELEVELREACHED_TERM); }
        static constexpr const char* UPGRADELEVELREACHED_TERM = "message/upgradelevelreached";
    };
    // Not to be confused with CONSTRUCTION above: these keys begin with "message/construction/",
    // those with "construction/". COMPLETE also exists in MISSIONS, so the struct name has to be
    // kept with it.
    struct MESSAGE_CONSTRUCTION {
        static std::string COMPLETE() { return Text(COMPLETE_TERM); }
        static constexpr const char* COMPLETE_TERM = "message/construction/complete";
        static std::string CONSTRUCTING() { return Text(CONSTRUCTING_TERM); }
        static constexpr const char* CONSTRUCTING_TERM = "message/construction/constructing";
        // The accessor hands out the stored text as it is. If a translation contains numbered
        // marks for amounts, they are still in the string it returns, so a message with values
        // should go through the key together with its parameters.
        static std::string NOTENOUGHRESOURCES() { return Text(NOTENOUGHRESOURCES_TERM); }
        static constexpr const char* NOTENOUGHRESOURCES_TERM = "message/construction/notenoughresources";
        static std::string PLACED() { return Text(PLACED_TERM); }
        static constexpr const char* PLACED_TERM = "message/construction/placed";
        // The last segment has an underscore of its own here, "placement_blocked", while
        // NOTENOUGHRESOURCES has none. The spelling of the member follows the key in both cases,
        // so there is no house style for separating words to rely on.
        static std::string PLACEMENT_BLOCKED() { return Text(PLACEMENT_BLOCKED_TERM); }
        static constexpr const char* PLACEMENT_BLOCKED_TERM = "message/construction/placement_blocked";
    };
    // PERFORM and PERFORM_MINI are two stored versions. The caller chooses one; no length limit or
    // fallback is applied here, so the shorter one must be asked for by name.
    struct MESSAGE_RESEARCH {
        static std::string PERFORM() { return Text(PERFORM_TERM); }
        static constexpr const char* PERFORM_TERM = "message/research/perform";
        static std::string PERFORM_MINI() { return Text(PERFORM_MINI_TERM); }
        static constexpr const char* PERFORM_MINI_TERM = "message/research/perform_mini";
    };
    // The keys use the full word "superweapon" in this category, whereas HELP and TUTORIAL have
    // "swpns" and the upgrades have "swpn". A text search for one spelling finds only part of the
    // related terms.
    struct MESSAGE_SUPERWEAPON {
        static std::string LAUNCHED() { return Text(LAUNCHED_TERM); }
        static constexpr const char* LAUNCHED_TERM = "message/superweapon/launched";
        static std::string READY() { return Text(READY_TERM); }
        static constexpr const char* READY_TERM = "message/superweapon/ready";
        static std::string SELECT_TARGET() { return Text(SELECT_TARGET_TERM); }
        static constexpr const char* SELECT_TARGET_TERM = "message/superweapon/select_target";
    };
    // Three groups have nearly the same name: this one with keys under "message/upgrade/", UPGRADE
    // with "upgrade/levelup", and the many UPGRADES_ structs with "upgrades/" in the plural. A key
    // composed with the wrong number of letters is simply not in the table.
    struct MESSAGE_UPGRADE {
        // The headline and the question that follows are keys for the two term arguments of a
        // popup, headline first. Values that belong into the texts go into the parameter lists of
        // MessagePopup, one list for each of the two, and not into the term strings.
        static std::string POPUP_HEADLINE() { return Text(POPUP_HEADLINE_TERM); }
        static constexpr const char* POPUP_HEADLINE_TERM = "message/upgrade/popup_headline";
        static std::string POPUP_QUESTION() { return Text(POPUP_QUESTION_TERM); }
        static constexpr const char* POPUP_QUESTION_TERM = "message/upgrade/popup_question";
        // Filed under upgrade and not under MESSAGE_RESEARCH, in spite of its name. The same goes
        // for RESEARCHING below, so a search for research texts has to cover both groups.
        static std::string RESEARCHCOMPLETE() { return Text(RESEARCHCOMPLETE_TERM); }
        static constexpr const char* RESEARCHCOMPLETE_TERM = "message/upgrade/researchcomplete";
        static std::string RESEARCHING() { return Text(RESEARCHING_TERM); }
        static constexpr const char* RESEARCHING_TERM = "message/upgrade/researching";
    };
    // Twenty-nine terms, entries 220 to 248 of KEYS. The first 21 run from BUILDBUILDING to
    // SURVIVETIME and the last eight all start with UPDATE_. The table holds no link to
    // Model::Enum::MissionType, so the code that picks a text for a mission has to make that match
    // and must be extended when a mission type is added.
    struct MISSIONS {
        static std::string BUILDBUILDING() { return Text(BUILDBUILDING_TERM); }
        static constexpr const char* BUILDBUILDING_TERM = "missions/buildbuilding";
        // One of two COMPLETE members; the other is in MESSAGE_CONSTRUCTION. The texts for the end
        // of a campaign or of the game are again others, in the two structs after this one.
        static std::string COMPLETE() { return Text(COMPLETE_TERM); }
        static constexpr const char* COMPLETE_TERM = "missions/complete";
        static std::string CONQUERBUILDING() { return Text(CONQUERBUILDING_TERM); }
        static constexpr const char* CONQUERBUILDING_TERM = "missions/conquerbuilding";
        static std::string DESTROYPORTAL() { return Text(DESTROYPORTAL_TERM); }
        static constexpr const char* DESTROYPORTAL_TERM = "missions/destroyportal";
        static std::string FAILED() { return Text(FAILED_TERM); }
        static constexpr const char* FAILED_TERM = "missions/failed";
        static std::string GAINENERGY() { return Text(GAINENERGY_TERM); }
        static constexpr const char* GAINENERGY_TERM = "missions/gainenergy";
        static std::string GAINRESOURCES() { return Text(GAINRESOURCES_TERM); }
        static constexpr const char* GAINRESOURCES_TERM = "missions/gainresources";
        static std::string HARVESTALLEXO() { return Text(HARVESTALLEXO_TERM); }
        static constexpr const char* HARVESTALLEXO_TERM = "missions/harvestallexo";
        static std::string HARVESTALLMATERIALS() { return Text(HARVESTALLMATERIALS_TERM); }
        static constexpr const char* HARVESTALLMATERIALS_TERM = "missions/harvestallmaterials";
        static std::string HEADLINE() { return Text(HEADLINE_TERM); }
        static constexpr const char* HEADLINE_TERM = "missions/headline";
        static std::string MISSION() { return Text(MISSION_TERM); }
        static constexpr const char* MISSION_TERM = "missions/mission";
        static std::string NEXTMISSION() { return Text(NEXTMISSION_TERM); }
        static constexpr const char* NEXTMISSION_TERM = "missions/nextmission";
        static std::string PROTECTBUILDING() { return Text(PROTECTBUILDING_TERM); }
        static constexpr const char* PROTECTBUILDING_TERM = "missions/protectbuilding";
        static std::string PROTECTPORTAL() { return Text(PROTECTPORTAL_TERM); }
        static constexpr const char* PROTECTPORTAL_TERM = "missions/protectportal";
        // RETRY and RETRY_SIMPLE are separate texts. If the first holds numbered marks in some
        // language, RETRY() would return them unfilled, so look at the entry in the table before
        // showing the accessor's result directly.
        static std::string RETRY() { return Text(RETRY_TERM); }
        static constexpr const char* RETRY_TERM = "missions/retry";
        static std::string RETRY_SIMPLE() { return Text(RETRY_SIMPLE_TERM); }
        static constexpr const char* RETRY_SIMPLE_TERM = "missions/retry_simple";
        static std::string SAVEWRECK() { return Text(SAVEWRECK_TERM); }
        static constexpr const char* SAVEWRECK_TERM = "missions/savewreck";
        static std::string SKIRMISH() { return Text(SKIRMISH_TERM); }
        static constexpr const char* SKIRMISH_TERM = "missions/skirmish";
        static std::string STARTED() { return Text(STARTED_TERM); }
        static constexpr const char* STARTED_TERM = "missions/started";
        // SURVIVE and SURVIVETIME are two terms, and the shorter key is the beginning of the
        // longer one. Picking the wrong one compiles, as both accessors have the same signature.
        static std::string SURVIVE() { return Text(SURVIVE_TERM); }
        static constexpr const char* SURVIVE_TERM = "missions/survive";
        static std::string SURVIVETIME() { return Text(SURVIVETIME_TERM); }
        static constexpr const char* SURVIVETIME_TERM = "missions/survivetime";
        // First of the eight progress texts. Most of the keys name what is counted and end in
        // "left": cash, energy, exogas, materials, hit points and time. UPDATE_BUILD_BUILDING and
        // UPDATE_PORTALS do not follow that form, so the set cannot be generated from a list of
        // resources.
        static std::string UPDATE_BUILD_BUILDING() { return Text(UPDATE_BUILD_BUILDING_TERM); }
        static constexpr const char* UPDATE_BUILD_BUILDING_TERM = "missions/update_build_building";
        // Calling the accessor supplies no figure. Progress that should show a number needs a
        // lookup that takes UPDATE_CASH_LEFT_TERM and the formatted value together; joining the
        // number to the result of this call would fix its place for all languages.
        static std::string UPDATE_CASH_LEFT() { return Text(UPDATE_CASH_LEFT_TERM); }
        static constexpr const char* UPDATE_CASH_LEFT_TERM = "missions/update_cash_left";
        static std::string UPDATE_ENERGY_LEFT() { return Text(UPDATE_ENERGY_LEFT_TERM); }
        static constexpr const char* UPDATE_ENERGY_LEFT_TERM = "missions/update_energy_left";
        static std::string UPDATE_EXOGAS_LEFT() { return Text(UPDATE_EXOGAS_LEFT_TERM); }
        static constexpr const char* UPDATE_EXOGAS_LEFT_TERM = "missions/update_exogas_left";
        static std::string UPDATE_MATERIALS_LEFT() { return Text(UPDATE_MATERIALS_LEFT_TERM); }
        static constexpr const char* UPDATE_MATERIALS_LEFT_TERM = "missions/update_materials_left";
        static std::string UPDATE_PORTALS() { return Text(UPDATE_PORTALS_TERM); }
        static constexpr const char* UPDATE_PORTALS_TERM = "missions/update_portals";
        static std::string UPDATE_PROTECT_HP_LEFT() { return Text(UPDATE_PROTECT_HP_LEFT_TERM); }
        static constexpr const char* UPDATE_PROTECT_HP_LEFT_TERM = "missions/update_protect_hp_left";
        static std::string UPDATE_TIME_LEFT() { return Text(UPDATE_TIME_LEFT_TERM); }
        static constexpr const char* UPDATE_TIME_LEFT_TERM = "missions/update_time_left";
    };
    // The struct name mixes both meanings of the underscore: the first stands for the slash after
    // "missions", the second is part of "campaign_complete". HEADLINE here is thus
    // "missions/campaign_complete/headline", unlike MISSIONS::HEADLINE, which is
    // "missions/headline".
    struct MISSIONS_CAMPAIGN_COMPLETE {
        static std::string HEADLINE() { return Text(HEADLINE_TERM); }
        static constexpr const char* HEADLINE_TERM = "missions/campaign_complete/headline";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "missions/campaign_complete/subline";
    };
    // Same two members as the campaign group, so code that shows either ending can take the struct
    // as a template argument and leave the rest unchanged.
    struct MISSIONS_GAME_COMPLETE {
        static std::string HEADLINE() { return Text(HEADLINE_TERM); }
        static constexpr const char* HEADLINE_TERM = "missions/game_complete/headline";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "missions/game_complete/subline";
    };
    // The single term directly under "resource/". The three kinds of resource have their own
    // structs after it.
    struct RESOURCE {
        static std::string REWARD() { return Text(REWARD_TERM); }
        static constexpr const char* REWARD_TERM = "resource/reward";
    };
    // Has a third term, RIFT, between NAME and SUBLINE. Code that walks KEYS in steps of two,
    // taking a name and a subline each time, falls out of step here; from this point a pair has to
    // be found by its ending.
    struct RESOURCE_EXOGAS {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "resource/exogas/name";
        static std::string RIFT() { return Text(RIFT_TERM); }
        static constexpr const char* RIFT_TERM = "resource/exogas/rift";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "resource/exogas/subline";
    };
    // The key says "material" in the singular, while the tutorial, the help and the missions write
    // "materials". The constant spares the caller from remembering which form belongs to which
    // category.
    struct RESOURCE_MATERIAL {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "resource/material/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "resource/material/subline";
    };
    // The key's second segment is one word, so the struct has no underscore inside it. It is a
    // group of its own beside RESOURCE_MATERIAL, with no fallback from one to the other.
    struct RESOURCE_RECYCLEABLEMATERIAL {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "resource/recycleablematerial/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "resource/recycleablematerial/subline";
    };
    // First of 32 turret structs, all with exactly NAME and SUBLINE. Their 64 keys are entries 261
    // to 324 of KEYS, so turret number n, counted from zero, has its name at 261 + 2n and its
    // subline one further. TURRETS_CANNON is number 2 and has 265 and 266. The arithmetic ends at
    // the first row added before or within the group.
    struct TURRETS_ARTILLERY {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "turrets/artillery/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "turrets/artillery/subline";
    };
    struct TURRETS_ATOMICBOMB {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "turrets/atomicbomb/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "turrets/atomicbomb/subline";
    };
    struct TURRETS_CANNON {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "turrets/cannon/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "turrets/cannon/subline";
    };
    // "turrets/cluster" is also the beginning of "turrets/clustermine". To collect the keys of
    // this turret by prefix, include the slash that follows, as in "turrets/cluster/", or the mine
    // is taken along.
    struct TURRETS_CLUSTER {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "turrets/cluster/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "turrets/cluster/subline";
    };
    struct TURRETS_CLUSTERMINE {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "turrets/clustermine/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "turrets/clustermine/subline";
    };
    // DUALGAU and GAU are separate entries that stand far apart, because the table lists the
    // turrets by name. The word they share has no meaning to the code.
    struct TURRETS_DUALGAU {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "turrets/dualgau/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "turrets/dualgau/subline";
    };
    struct TURRETS_ENERGY {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "turrets/energy/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "turrets/energy/subline";
    };
    // The five ENHANCED turrets stand together here, away from CANNON, FLAMETHROWER, RAILGUN,
    // SAMSITE and TESLA. Each plain form exists in the table, so putting "enhanced" in front of
    // the second segment of one of these five gives a valid key. It does not for other turrets:
    // "turrets/enhancedgau/name" is not a term.
    struct TURRETS_ENHANCEDCANNON {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "turrets/enhancedcannon/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "turrets/enhancedcannon/subline";
    };
    struct TURRETS_ENHANCEDFLAMETHROWER {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "turrets/enhancedflamethrower/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "turrets/enhancedflamethrower/subline";
    };
    struct TURRETS_ENHANCEDRAILGUN {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "turrets/enhancedrailgun/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "turrets/enhancedrailgun/subline";
    };
    struct TURRETS_ENHANCEDSAMSITE {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "turrets/enhancedsamsite/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "turrets/enhancedsamsite/subline";
    };
    // Last of the enhanced forms. It has its own name and subline and inherits nothing from
    // TURRETS_TESLA, so both structs need their texts in each language.
    struct TURRETS_ENHANCEDTESLA {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "turrets/enhancedtesla/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "turrets/enhancedtesla/subline";
    };
    // FLAK2000 and FLAK4000 differ in a single character of the key. Both compile at any place
    // where one is meant, so check the digits when copying a line that uses one of them.
    struct TURRETS_FLAK2000 {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "turrets/flak2000/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "turrets/flak2000/subline";
    };
    struct TURRETS_FLAK4000 {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "turrets/flak4000/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "turrets/flak4000/subline";
    };
    struct TURRETS_FLAMETHROWER {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "turrets/flamethrower/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "turrets/flamethrower/subline";
    };
    // The shortest turret words, such as GAU and PAK, follow the same scheme as the long ones.
    // "gau/name" is also the tail of "turrets/dualgau/name", so a test on the end of a key cannot
    // tell the two apart.
    struct TURRETS_GAU {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "turrets/gau/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "turrets/gau/subline";
    };
    struct TURRETS_HIGHRANGE {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "turrets/highrange/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "turrets/highrange/subline";
    };
    struct TURRETS_INFINITY {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "turrets/infinity/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "turrets/infinity/subline";
    };
    struct TURRETS_MACHINEGUN {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "turrets/machinegun/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "turrets/machinegun/subline";
    };
    // Three turret structs end in MINE: this one, CLUSTERMINE and NUCLEARMINE. A fourth term with
    // that ending, NAPALMMINE, is not a turret by its key and is found under WEAPON_.
    struct TURRETS_MINE {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "turrets/mine/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "turrets/mine/subline";
    };
    // The stronger-sounding SUPERNAPALMIZER is further down in its place by name. Its key contains
    // this one's second segment, so search with the slash in front, "/napalmizer/", to reach only
    // this turret.
    struct TURRETS_NAPALMIZER {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "turrets/napalmizer/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "turrets/napalmizer/subline";
    };
    struct TURRETS_NUCLEARMINE {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "turrets/nuclearmine/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "turrets/nuclearmine/subline";
    };
    struct TURRETS_PAK {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "turrets/pak/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "turrets/pak/subline";
    };
    struct TURRETS_PULSELIGHT {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "turrets/pulselight/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "turrets/pulselight/subline";
    };
    // Nothing in the struct says whether or when the turret can be built. The table lists a term
    // as soon as there is a row for it, so the presence of a struct is no proof that the game uses
    // the turret.
    struct TURRETS_RAGNAROK {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "turrets/ragnarok/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "turrets/ragnarok/subline";
    };
    struct TURRETS_RAILGUN {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "turrets/railgun/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "turrets/railgun/subline";
    };
    struct TURRETS_SAMSITE {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "turrets/samsite/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "turrets/samsite/subline";
    };
    struct TURRETS_SUPERNAPALMIZER {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "turrets/supernapalmizer/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "turrets/supernapalmizer/subline";
    };
    struct TURRETS_SWARMSITE {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "turrets/swarmsite/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "turrets/swarmsite/subline";
    };
    struct TURRETS_TESLA {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "turrets/tesla/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "turrets/tesla/subline";
    };
    struct TURRETS_ULTRAVOLT {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "turrets/ultravolt/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "turrets/ultravolt/subline";
    };
    // Last turret. Its subline is entry 324 of KEYS and the tutorial begins at 325. From here on
    // the regular pairs stop for a while, so the counting rule of the turrets must not be carried
    // on.
    struct TURRETS_VITIATOR {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "turrets/vitiator/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "turrets/vitiator/subline";
    };
    // Largest single struct, with 43 terms at entries 325 to 367 of KEYS. The endings vary from
    // topic to topic: some have a headline and a subline, some numbered sublines, some neither. A
    // tutorial step should therefore name its constants one by one and not build keys from a topic
    // and a number.
    struct TUTORIAL {
        // BASICS01 is one term without an ending, while BASICS02 is split into a headline and a
        // subline. There is no "tutorial/basics01_headline" and no plain "tutorial/basics02".
        static std::string BASICS01() { return Text(BASICS01_TERM); }
        static constexpr const char* BASICS01_TERM = "tutorial/basics01";
        static std::string BASICS02_HEADLINE() { return Text(BASICS02_HEADLINE_TERM); }
        static constexpr const char* BASICS02_HEADLINE_TERM = "tutorial/basics02_headline";
        static std::string BASICS02_SUBLINE() { return Text(BASICS02_SUBLINE_TERM); }
        static constexpr const char* BASICS02_SUBLINE_TERM = "tutorial/basics02_subline";
        // The text for this tab has no ending, and only its headline has one. The other three
        // tabs, LEVELUPTAB, SWPNSTAB and TURRETSTAB, have _HEADLINE and _SUBLINE, so a routine
        // shared by all four that asks for "_subline" finds nothing for the buildings.
        static std::string BUILDINGSTAB() { return Text(BUILDINGSTAB_TERM); }
        static constexpr const char* BUILDINGSTAB_TERM = "tutorial/buildingstab";
        static std::string BUILDINGSTAB_HEADLINE() { return Text(BUILDINGSTAB_HEADLINE_TERM); }
        static constexpr const char* BUILDINGSTAB_HEADLINE_TERM = "tutorial/buildingstab_headline";
        static std::string ENEMIES_HEADLINE() { return Text(ENEMIES_HEADLINE_TERM); }
        static constexpr const char* ENEMIES_HEADLINE_TERM = "tutorial/enemies_headline";
        // The number follows the word directly, without an underscore and without a leading zero:
        // "enemies_subline1". Topics differ in how many they have: enemies and exogas two, turrets
        // four, features, superweapons and upgrading one that is still numbered.
        static std::string ENEMIES_SUBLINE1() { return Text(ENEMIES_SUBLINE1_TERM); }
        static constexpr const char* ENEMIES_SUBLINE1_TERM = "tutorial/enemies_subline1";
        static std::string ENEMIES_SUBLINE2() { return Text(ENEMIES_SUBLINE2_TERM); }
        static constexpr const char* ENEMIES_SUBLINE2_TERM = "tutorial/enemies_subline2";
        static std::string EXOGAS_HEADLINE() { return Text(EXOGAS_HEADLINE_TERM); }
        static constexpr const char* EXOGAS_HEADLINE_TERM = "tutorial/exogas_headline";
        static std::string EXOGAS_SUBLINE1() { return Text(EXOGAS_SUBLINE1_TERM); }
        static constexpr const char* EXOGAS_SUBLINE1_TERM = "tutorial/exogas_subline1";
        static std::string EXOGAS_SUBLINE2() { return Text(EXOGAS_SUBLINE2_TERM); }
        static constexpr const char* EXOGAS_SUBLINE2_TERM = "tutorial/exogas_subline2";
        static std::string FEATURES_HEADLINE() { return Text(FEATURES_HEADLINE_TERM); }
        static constexpr const char* FEATURES_HEADLINE_TERM = "tutorial/features_headline";
        static std::string FEATURES_SUBLINE1() { return Text(FEATURES_SUBLINE1_TERM); }
        static constexpr const char* FEATURES_SUBLINE1_TERM = "tutorial/features_subline1";
        static std::string HEADLINE() { return Text(HEADLINE_TERM); }
        static constexpr const char* HEADLINE_TERM = "tutorial/headline";
        static std::string LEVELUPTAB_HEADLINE() { return Text(LEVELUPTAB_HEADLINE_TERM); }
        static constexpr const char* LEVELUPTAB_HEADLINE_TERM = "tutorial/leveluptab_headline";
        static std::string LEVELUPTAB_SUBLINE() { return Text(LEVELUPTAB_SUBLINE_TERM); }
        static constexpr const char* LEVELUPTAB_SUBLINE_TERM = "tutorial/leveluptab_subline";
        // A subline with no headline beside it. The nearest related headline is
        // RESOURCES_HEADLINE, but the table does not tie the two together, so whoever shows this
        // text has to decide on the headline.
        static std::string MATERIALS_SUBLINE() { return Text(MATERIALS_SUBLINE_TERM); }
        static constexpr const char* MATERIALS_SUBLINE_TERM = "tutorial/materials_subline";
        static std::string MINIMAP() { return Text(MINIMAP_TERM); }
        static constexpr const char* MINIMAP_TERM = "tutorial/minimap";
        // A second text for the minimap step, chosen by the caller. It is looked up on its own and
        // does not depend on MINIMAP having been shown.
        static std::string MINIMAP_COMPLETE() { return Text(MINIMAP_COMPLETE_TERM); }
        static constexpr const char* MINIMAP_COMPLETE_TERM = "tutorial/minimap_complete";
        static std::string PORTALS_HEADLINE() { return Text(PORTALS_HEADLINE_TERM); }
        static constexpr const char* PORTALS_HEADLINE_TERM = "tutorial/portals_headline";
        static std::string PORTALS_SUBLINE() { return Text(PORTALS_SUBLINE_TERM); }
        static constexpr const char* PORTALS_SUBLINE_TERM = "tutorial/portals_subline";
        // The subline says "repairdepot" and the headline below "repairdepots". The two belong to
        // one topic by name but have different stems, so replacing only the ending of one key does
        // not give the other.
        static std::string REPAIRDEPOT_SUBLINE1() { return Text(REPAIRDEPOT_SUBLINE1_TERM); }
        static constexpr const char* REPAIRDEPOT_SUBLINE1_TERM = "tutorial/repairdepot_subline1";
        static std::string REPAIRDEPOTS_HEADLINE() { return Text(REPAIRDEPOTS_HEADLINE_TERM); }
        static constexpr const char* REPAIRDEPOTS_HEADLINE_TERM = "tutorial/repairdepots_headline";
        static std::string RESOURCES_HEADLINE() { return Text(RESOURCES_HEADLINE_TERM); }
        static constexpr const char* RESOURCES_HEADLINE_TERM = "tutorial/resources_headline";
        static std::string RESOURCES_SUBLINE() { return Text(RESOURCES_SUBLINE_TERM); }
        static constexpr const char* RESOURCES_SUBLINE_TERM = "tutorial/resources_subline";
        static std::string SKIP() { return Text(SKIP_TERM); }
        static constexpr const char* SKIP_TERM = "tutorial/skip";
        // Four terms share this stem: the bare one, then _SUBLINE, _SUBLINE2 and _SUBLINE3. The
        // first subline has no number, so asking for "structures_subline1" fails, in contrast to
        // the topics that start at 1.
        static std::string STRUCTURES() { return Text(STRUCTURES_TERM); }
        static constexpr const char* STRUCTURES_TERM = "tutorial/structures";
        static std::string STRUCTURES_SUBLINE() { return Text(STRUCTURES_SUBLINE_TERM); }
        static constexpr const char* STRUCTURES_SUBLINE_TERM = "tutorial/structures_subline";
        static std::string STRUCTURES_SUBLINE2() { return Text(STRUCTURES_SUBLINE2_TERM); }
        static constexpr const char* STRUCTURES_SUBLINE2_TERM = "tutorial/structures_subline2";
        static std::string STRUCTURES_SUBLINE3() { return Text(STRUCTURES_SUBLINE3_TERM); }
        static constexpr const char* STRUCTURES_SUBLINE3_TERM = "tutorial/structures_subline3";
        static std::string SWPNS_HEADLINE() { return Text(SWPNS_HEADLINE_TERM); }
        static constexpr const char* SWPNS_HEADLINE_TERM = "tutorial/swpns_headline";
        static std::string SWPNS_SUBLINE1() { return Text(SWPNS_SUBLINE1_TERM); }
        static constexpr const char* SWPNS_SUBLINE1_TERM = "tutorial/swpns_subline1";
        static std::string SWPNSTAB_HEADLINE() { return Text(SWPNSTAB_HEADLINE_TERM); }
        static constexpr const char* SWPNSTAB_HEADLINE_TERM = "tutorial/swpnstab_headline";
        static std::string SWPNSTAB_SUBLINE() { return Text(SWPNSTAB_SUBLINE_TERM); }
        static constexpr const char* SWPNSTAB_SUBLINE_TERM = "tutorial/swpnstab_subline";
        static std::string TURRETS_HEADLINE() { return Text(TURRETS_HEADLINE_TERM); }
        static constexpr const char* TURRETS_HEADLINE_TERM = "tutorial/turrets_headline";
        static std::string TURRETS_SUBLINE1() { return Text(TURRETS_SUBLINE1_TERM); }
        static constexpr const char* TURRETS_SUBLINE1_TERM = "tutorial/turrets_subline1";
        static std::string TURRETS_SUBLINE2() { return Text(TURRETS_SUBLINE2_TERM); }
        static constexpr const char* TURRETS_SUBLINE2_TERM = "tutorial/turrets_subline2";
        static std::string TURRETS_SUBLINE3() { return Text(TURRETS_SUBLINE3_TERM); }
        static constexpr const char* TURRETS_SUBLINE3_TERM = "tutorial/turrets_subline3";
        // Highest numbered subline of the tutorial; the turrets are the only topic with four. A
        // layout that reserves a fixed number of texts for each topic has to allow for this one.
        static std::string TURRETS_SUBLINE4() { return Text(TURRETS_SUBLINE4_TERM); }
        static constexpr const char* TURRETS_SUBLINE4_TERM = "tutorial/turrets_subline4";
        static std::string TURRETSTAB_HEADLINE() { return Text(TURRETSTAB_HEADLINE_TERM); }
        static constexpr const char* TURRETSTAB_HEADLINE_TERM = "tutorial/turretstab_headline";
        static std::string TURRETSTAB_SUBLINE() { return Text(TURRETSTAB_SUBLINE_TERM); }
        static constexpr const char* TURRETSTAB_SUBLINE_TERM = "tutorial/turretstab_subline";
        static std::string UPGRADING_HEADLINE() { return Text(UPGRADING_HEADLINE_TERM); }
        static constexpr const char* UPGRADING_HEADLINE_TERM = "tutorial/upgrading_headline";
        // The only subline of its topic, yet numbered. The digit may not be dropped, since
        // "tutorial/upgrading_subline" is not in the table.
        static std::string UPGRADING_SUBLINE1() { return Text(UPGRADING_SUBLINE1_TERM); }
        static constexpr const char* UPGRADING_SUBLINE1_TERM = "tutorial/upgrading_subline1";
    };
    // A group of one under the singular "upgrade/". The upgrades themselves follow under
    // "upgrades/", one struct for each with NAME and SUBLINE.
    struct UPGRADE {
        static std::string LEVELUP() { return Text(LEVELUP_TERM); }
        static constexpr const char* LEVELUP_TERM = "upgrade/levelup";
    };
    // First of 33 structs whose keys begin with "upgrades/". They fill entries 369 to 434 of KEYS,
    // and two more upgrades with a differently formed key come right after them.
    struct UPGRADES_AUTORECYCLE {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "upgrades/autorecycle/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "upgrades/autorecycle/subline";
    };
    // The second key segment is "c_doubleexo", underscore included. Splitting a key at underscores
    // would cut it in the wrong place; the slash is the only separator between segments.
    struct UPGRADES_C_DOUBLEEXO {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "upgrades/c_doubleexo/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "upgrades/c_doubleexo/subline";
    };
    struct UPGRADES_C_TRIPLEEXO {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "upgrades/c_tripleexo/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "upgrades/c_tripleexo/subline";
    };
    // This key, "cmt_increased_maxmines", and "nmt_increased_maxmines" both contain the whole of
    // "mt_increased_maxmines". The three structs stand apart in the table and are easily mistaken
    // for one another, and a search for part of the key returns all three.
    struct UPGRADES_CMT_INCREASED_MAXMINES {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "upgrades/cmt_increased_maxmines/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "upgrades/cmt_increased_maxmines/subline";
    };
    // Upgrades in steps are written as separate structs: the bare name, then _ENHANCED, then
    // _EXTREME. The step belongs to the second segment of the key, as in
    // "upgrades/hq_defense_enhanced/name", so it is placed before the last slash and not added at
    // the end of the key.
    struct UPGRADES_HQ_DEFENSE {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "upgrades/hq_defense/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "upgrades/hq_defense/subline";
    };
    // A sibling of UPGRADES_HQ_DEFENSE, not a part of it. The table records no order or dependency
    // between the steps; which one must be researched first has to be defined elsewhere.
    struct UPGRADES_HQ_DEFENSE_ENHANCED {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "upgrades/hq_defense_enhanced/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "upgrades/hq_defense_enhanced/subline";
    };
    struct UPGRADES_HQ_DEFENSE_EXTREME {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "upgrades/hq_defense_extreme/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "upgrades/hq_defense_extreme/subline";
    };
    // Same three steps as the defense upgrades. HQ_RESOURCES, SWPN_DAMAGE, TURRET_DAMAGE and
    // TURRET_DEFENSE have them as well, so for these six stems the endings "", "_enhanced" and
    // "_extreme" all lead to existing keys.
    struct UPGRADES_HQ_ENERGY {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "upgrades/hq_energy/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "upgrades/hq_energy/subline";
    };
    struct UPGRADES_HQ_ENERGY_ENHANCED {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "upgrades/hq_energy_enhanced/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "upgrades/hq_energy_enhanced/subline";
    };
    struct UPGRADES_HQ_ENERGY_EXTREME {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "upgrades/hq_energy_extreme/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "upgrades/hq_energy_extreme/subline";
    };
    struct UPGRADES_HQ_RESOURCES {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "upgrades/hq_resources/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "upgrades/hq_resources/subline";
    };
    struct UPGRADES_HQ_RESOURCES_ENHANCED {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "upgrades/hq_resources_enhanced/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "upgrades/hq_resources_enhanced/subline";
    };
    struct UPGRADES_HQ_RESOURCES_EXTREME {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "upgrades/hq_resources_extreme/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "upgrades/hq_resources_extreme/subline";
    };
    struct UPGRADES_INSTANTHARVEST {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "upgrades/instantharvest/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "upgrades/instantharvest/subline";
    };
    // The plain form of the three MAXMINES upgrades. To find it alone, search with the slash in
    // front: "/mt_increased_maxmines/" does not occur in the other two keys.
    struct UPGRADES_MT_INCREASED_MAXMINES {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "upgrades/mt_increased_maxmines/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "upgrades/mt_increased_maxmines/subline";
    };
    struct UPGRADES_NMT_INCREASED_MAXMINES {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "upgrades/nmt_increased_maxmines/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "upgrades/nmt_increased_maxmines/subline";
    };
    // OILTOENERGY and OILTOEXO share their beginning up to the last word, and both have the same
    // members. They are two upgrades with texts of their own, so a caller has to name the one it
    // means in full.
    struct UPGRADES_OS_OILTOENERGY {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "upgrades/os_oiltoenergy/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "upgrades/os_oiltoenergy/subline";
    };
    struct UPGRADES_OS_OILTOEXO {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "upgrades/os_oiltoexo/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "upgrades/os_oiltoexo/subline";
    };
    // The multiplier is written as a word in the key, here "doublemoney" and in the next struct
    // "triplemoney". It is only a name: changing the effect of the upgrade in the game data
    // changes neither the key nor the text.
    struct UPGRADES_RS_DOUBLEMONEY {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "upgrades/rs_doublemoney/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "upgrades/rs_doublemoney/subline";
    };
    struct UPGRADES_RS_TRIPLEMONEY {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "upgrades/rs_triplemoney/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "upgrades/rs_triplemoney/subline";
    };
    struct UPGRADES_SELFHEALINGWALL {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "upgrades/selfhealingwall/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "upgrades/selfhealingwall/subline";
    };
    // The three superweapon damage steps use the stem "swpn", in the singular, where the tutorial
    // and the help have "swpns". TURRET_DAMAGE below has the same three steps, so take care not to
    // mix the two stems when copying a block.
    struct UPGRADES_SWPN_DAMAGE {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "upgrades/swpn_damage/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "upgrades/swpn_damage/subline";
    };
    struct UPGRADES_SWPN_DAMAGE_ENHANCED {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "upgrades/swpn_damage_enhanced/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "upgrades/swpn_damage_enhanced/subline";
    };
    struct UPGRADES_SWPN_DAMAGE_EXTREME {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "upgrades/swpn_damage_extreme/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "upgrades/swpn_damage_extreme/subline";
    };
    struct UPGRADES_TURRET_DAMAGE {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "upgrades/turret_damage/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "upgrades/turret_damage/subline";
    };
    struct UPGRADES_TURRET_DAMAGE_ENHANCED {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "upgrades/turret_damage_enhanced/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "upgrades/turret_damage_enhanced/subline";
    };
    struct UPGRADES_TURRET_DAMAGE_EXTREME {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "upgrades/turret_damage_extreme/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "upgrades/turret_damage_extreme/subline";
    };
    // DEFENSE and DAMAGE upgrades for turrets differ in one word and have the same steps and
    // members. Nothing but the struct name protects a caller against showing the text of the wrong
    // one.
    struct UPGRADES_TURRET_DEFENSE {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "upgrades/turret_defense/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "upgrades/turret_defense/subline";
    };
    struct UPGRADES_TURRET_DEFENSE_ENHANCED {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "upgrades/turret_defense_enhanced/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "upgrades/turret_defense_enhanced/subline";
    };
    struct UPGRADES_TURRET_DEFENSE_EXTREME {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "upgrades/turret_defense_extreme/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "upgrades/turret_defense_extreme/subline";
    };
    // Stands outside the three-step scheme: there is no _ENHANCED or _EXTREME form of it in the
    // table.
    struct UPGRADES_TURRET_SUPERBOOST {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "upgrades/turret_superboost/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "upgrades/turret_superboost/subline";
    };
    // Has only the two upper steps. "upgrades/wt_energy/name" does not exist, so code that goes
    // through the steps of an upgrade must not assume that the bare form is there; ask HasKey
    // first.
    struct UPGRADES_WT_ENERGY_ENHANCED {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "upgrades/wt_energy_enhanced/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "upgrades/wt_energy_enhanced/subline";
    };
    struct UPGRADES_WT_ENERGY_EXTREME {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "upgrades/wt_energy_extreme/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "upgrades/wt_energy_extreme/subline";
    };
    // This key begins with a slash, and the empty part in front of it is what puts the underscore
    // at the start of the struct name. The slash belongs to the key: HasKey accepts
    // "/upgrades/ppenergyenhanced/name" and rejects the same string without it. A filter on the
    // prefix "upgrades/" passes over this struct and the next.
    struct _UPGRADES_PPENERGYENHANCED {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "/upgrades/ppenergyenhanced/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "/upgrades/ppenergyenhanced/subline";
    };
    // Second and last upgrade with a leading slash. In both, the step is joined to the name
    // without an underscore, "ppenergyextreme", so the endings "_enhanced" and "_extreme" of the
    // other upgrades do not match here.
    struct _UPGRADES_PPENERGYEXTREME {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "/upgrades/ppenergyextreme/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "/upgrades/ppenergyextreme/subline";
    };
    // READY is split into a headline and a subline, while INCOMING, LEFT and SURVIVED are single
    // texts. There is no plain READY term in this group; the one with that name is in
    // MESSAGE_SUPERWEAPON.
    struct WAVES {
        static std::string INCOMING() { return Text(INCOMING_TERM); }
        static constexpr const char* INCOMING_TERM = "waves/incoming";
        // The key names a count by its wording, but the accessor takes no number. A text that is
        // to show one must be fetched with LEFT_TERM and the value as a parameter.
        static std::string LEFT() { return Text(LEFT_TERM); }
        static constexpr const char* LEFT_TERM = "waves/left";
        static std::string READY_HEADLINE() { return Text(READY_HEADLINE_TERM); }
        static constexpr const char* READY_HEADLINE_TERM = "waves/ready_headline";
        static std::string READY_SUBLINE() { return Text(READY_SUBLINE_TERM); }
        static constexpr const char* READY_SUBLINE_TERM = "waves/ready_subline";
        static std::string SURVIVED() { return Text(SURVIVED_TERM); }
        static constexpr const char* SURVIVED_TERM = "waves/survived";
    };
    // The category here is "weapon" in the singular, with four structs, and the two that follow
    // them use "weapons". Both spellings are live prefixes in the table, so listing the weapon
    // texts means checking for "weapon/" and for "weapons/".
    struct WEAPON_IONBEAM {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "weapon/ionbeam/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "weapon/ionbeam/subline";
    };
    struct WEAPON_NAPALMMINE {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "weapon/napalmmine/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "weapon/napalmmine/subline";
    };
    // NAPALMSTRIKE is filed under "weapon/", whereas the strikes CLUSTERBOMBSTRIKE and EMPSTRIKE
    // are under "weapons/". The ending of the name gives no hint as to which of the two categories
    // applies.
    struct WEAPON_NAPALMSTRIKE {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "weapon/napalmstrike/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "weapon/napalmstrike/subline";
    };
    struct WEAPON_NUCLEARMISSILE {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "weapon/nuclearmissile/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "weapon/nuclearmissile/subline";
    };
    // From here the plural prefix applies: "weapons/clusterbombstrike/name". Copying one of the
    // structs above and changing only the middle segment would give a key that HasKey does not
    // know.
    struct WEAPONS_CLUSTERBOMBSTRIKE {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "weapons/clusterbombstrike/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "weapons/clusterbombstrike/subline";
    };
    // Last group of the table; its subline is entry 455, the final one in KEYS. The accessors and
    // the list are two copies of the same keys in the same order, so a change made by hand to one
    // alone would leave HasKey and the constants disagreeing.
    struct WEAPONS_EMPSTRIKE {
        static std::string NAME() { return Text(NAME_TERM); }
        static constexpr const char* NAME_TERM = "weapons/empstrike/name";
        static std::string SUBLINE() { return Text(SUBLINE_TERM); }
        static constexpr const char* SUBLINE_TERM = "weapons/empstrike/subline";
    };

    // All 456 keys in table order.
    static constexpr std::array<std::string_view, 456> KEYS{{
        "ads/reward_headline",
        "ads/reward_subline",
        "battle/baseunderattack",
        "buildings/no_energy",
        "buildings/airsupporttower/name",
        "buildings/airsupporttower/subline",
        "buildings/collector/name",
        "buildings/collector/subline",
        "buildings/distractionbeacon/name",
        "buildings/distractionbeacon/subline",
        "buildings/headquarters/name",
        "buildings/headquarters/subline",
        "buildings/nuclear_tower/name",
        "buildings/nuclear_tower/subline",
        "buildings/oilstation/name",
        "buildings/oilstation/subline",
        "buildings/portal/name",
        "buildings/portal/subline",
        "buildings/powerplant/name",
        "buildings/powerplant/subline",
        "buildings/radarstation/name",
        "buildings/radarstation/subline",
        "buildings/recyclestation/name",
        "buildings/recyclestation/subline",
        "buildings/repairdepot/name",
        "buildings/repairdepot/subline",
        "buildings/researchlab/name",
        "buildings/researchlab/subline",
        "buildings/wall/name",
        "buildings/wall/subline",
        "buildings/windturbine/name",
        "buildings/windturbine/subline",
        "buildings/wreck/name",
        "buildings/wreck/subline",
        "construction/confirm_construction",
        "construction/confirm_placement",
        "construction/headline_construction",
        "construction/headline_placement",
        "enemy/boss/bloodlibel_name",
        "enemy/boss/bloodlibel_subline",
        "enemy/boss/boomer_name",
        "enemy/boss/boomer_subline",
        "enemy/boss/finaldestination_name",
        "enemy/boss/finaldestination_subline",
        "enemy/boss/grinder_name",
        "enemy/boss/grinder_subline",
        "enemy/boss/orlog_name",
        "enemy/boss/orlog_subline",
        "enemy/plane/armaggeddon_name",
        "enemy/plane/armaggeddon_subline",
        "enemy/plane/b1100_name",
        "enemy/plane/b1100_subline",
        "enemy/plane/b2000_name",
        "enemy/plane/b2000_subline",
        "enemy/plane/cr02_name",
        "enemy/plane/cr02_subline",
        "enemy/plane/interceptor_name",
        "enemy/plane/interceptor_subline",
        "enemy/plane/jag_name",
        "enemy/plane/jag_subline",
        "enemy/plane/nucleus1_name",
        "enemy/plane/nucleus1_subline",
        "enemy/plane/nucleus2_name",
        "enemy/plane/nucleus2_subline",
        "enemy/plane/nucleus3_name",
        "enemy/plane/nucleus3_subline",
        "enemy/plane/traitor_name",
        "enemy/plane/traitor_subline",
        "enemy/plane/viking_name",
        "enemy/plane/viking_subline",
        "enemy/ship/boomer_name",
        "enemy/ship/boomer_subline",
        "enemy/ship/destroyer_name",
        "enemy/ship/destroyer_subline",
        "enemy/ship/eminence_name",
        "enemy/ship/eminence_subline",
        "enemy/ship/lux_name",
        "enemy/ship/lux_subline",
        "enemy/ship/perseus_name",
        "enemy/ship/perseus_subline",
        "enemy/ship/scythe_name",
        "enemy/ship/scythe_subline",
        "enemy/soldier/atomiccyborg_name",
        "enemy/soldier/atomiccyborg_subline",
        "enemy/soldier/cyborg_name",
        "enemy/soldier/cyborg_subline",
        "enemy/soldier/cybotron_name",
        "enemy/soldier/cybotron_subline",
        "enemy/soldier/lasercyborg_name",
        "enemy/soldier/lasercyborg_subline",
        "enemy/soldier/railguncyborg_name",
        "enemy/soldier/railguncyborg_subline",
        "enemy/soldier/stealthcyborg_name",
        "enemy/soldier/stealthcyborg_subline",
        "enemy/soldier/suicidejogger_name",
        "enemy/soldier/suicidejogger_subline",
        "enemy/tank/arpbulldozer_name",
        "enemy/tank/arpbulldozer_subline",
        "enemy/tank/arprocketeer_name",
        "enemy/tank/arprocketeer_subline",
        "enemy/tank/bmt_name",
        "enemy/tank/bmt_subline",
        "enemy/tank/deviljet_name",
        "enemy/tank/deviljet_subline",
        "enemy/tank/falchion_name",
        "enemy/tank/falchion_subline",
        "enemy/tank/hammerfist_name",
        "enemy/tank/hammerfist_subline",
        "enemy/tank/heed_name",
        "enemy/tank/heed_subline",
        "enemy/tank/inflector_name",
        "enemy/tank/inflector_subline",
        "enemy/tank/retributor_name",
        "enemy/tank/retributor_subline",
        "enemy/tank/rhino_name",
        "enemy/tank/rhino_subline",
        "enemy/tank/suicidicus_name",
        "enemy/tank/suicidicus_subline",
        "enemy/tank/tempest_name",
        "enemy/tank/tempest_subline",
        "enemy/tank/terminus_name",
        "enemy/tank/terminus_subline",
        "enemy/tank/thor1_name",
        "enemy/tank/thor1_subline",
        "enemy/tank/thor2_name",
        "enemy/tank/thor2_subline",
        "enemy/tank/tiger_name",
        "enemy/tank/tiger_subline",
        "enemy/tank/warthunder_name",
        "enemy/tank/warthunder_subline",
        "game/title",
        "generic/back",
        "generic/empty",
        "generic/no",
        "generic/okay",
        "generic/placeholder",
        "generic/yes",
        "help/baseattackedbutton",
        "help/enemies01",
        "help/energy01",
        "help/exogas01",
        "help/headline",
        "help/missions01",
        "help/repairdepots01",
        "help/startwave",
        "help/structures01",
        "help/structures02",
        "help/swpns01",
        "help/turrets01",
        "help/walls01",
        "help/walls_headline",
        "help/wavedirection",
        "help/welcome01",
        "help/materials01",
        "help/features01",
        "hints/basic",
        "hints/basic1",
        "hints/basic2",
        "hints/basic3",
        "hints/basic4",
        "hints/basic5",
        "hints/basic6",
        "hints/basic7",
        "hints/basic8",
        "hints/basic9",
        "hints/basic10",
        "hints/basic11",
        "hints/basic12",
        "hints/basic13",
        "hints/basic14",
        "hints/basic15",
        "hints/basic16",
        "hints/basic17",
        "hints/basic18",
        "hints/basic19",
        "hints/basic20",
        "hints/basic21",
        "hints/basic22",
        "hints/basic23",
        "main_menu/about",
        "main_menu/campaign",
        "main_menu/header",
        "main_menu/multiplayer",
        "main_menu/other_games",
        "main_menu/play",
        "main_menu/quit",
        "main_menu/quit_ingame",
        "main_menu/quit_message",
        "main_menu/singleplayer",
        "main_menu/skirmish",
        "menu_credits/about",
        "menu_credits/about_short",
        "menu_credits/desktop",
        "menu_credits/homepage",
        "menu_credits/rate",
        "menu_settings/backtogame",
        "menu_settings/music_off",
        "menu_settings/music_on",
        "menu_settings/popups_off",
        "menu_settings/popups_on",
        "menu_settings/restart_mission",
        "menu_settings/settings",
        "menu_settings/sfx_off",
        "menu_settings/sfx_on",
        "message/constructionlevelreached",
        "message/upgradelevelreached",
        "message/construction/complete",
        "message/construction/constructing",
        "message/construction/notenoughresources",
        "message/construction/placed",
        "message/construction/placement_blocked",
        "message/research/perform",
        "message/research/perform_mini",
        "message/superweapon/launched",
        "message/superweapon/ready",
        "message/superweapon/select_target",
        "message/upgrade/popup_headline",
        "message/upgrade/popup_question",
        "message/upgrade/researchcomplete",
        "message/upgrade/researching",
        "missions/buildbuilding",
        "missions/complete",
        "missions/conquerbuilding",
        "missions/destroyportal",
        "missions/failed",
        "missions/gainenergy",
        "missions/gainresources",
        "missions/harvestallexo",
        "missions/harvestallmaterials",
        "missions/headline",
        "missions/mission",
        "missions/nextmission",
        "missions/protectbuilding",
        "missions/protectportal",
        "missions/retry",
        "missions/retry_simple",
        "missions/savewreck",
        "missions/skirmish",
        "missions/started",
        "missions/survive",
        "missions/survivetime",
        "missions/update_build_building",
        "missions/update_cash_left",
        "missions/update_energy_left",
        "missions/update_exogas_left",
        "missions/update_materials_left",
        "missions/update_portals",
        "missions/update_protect_hp_left",
        "missions/update_time_left",
        "missions/campaign_complete/headline",
        "missions/campaign_complete/subline",
        "missions/game_complete/headline",
        "missions/game_complete/subline",
        "resource/reward",
        "resource/exogas/name",
        "resource/exogas/rift",
        "resource/exogas/subline",
        "resource/material/name",
        "resource/material/subline",
        "resource/recycleablematerial/name",
        "resource/recycleablematerial/subline",
        "turrets/artillery/name",
        "turrets/artillery/subline",
        "turrets/atomicbomb/name",
        "turrets/atomicbomb/subline",
        "turrets/cannon/name",
        "turrets/cannon/subline",
        "turrets/cluster/name",
        "turrets/cluster/subline",
        "turrets/clustermine/name",
        "turrets/clustermine/subline",
        "turrets/dualgau/name",
        "turrets/dualgau/subline",
        "turrets/energy/name",
        "turrets/energy/subline",
        "turrets/enhancedcannon/name",
        "turrets/enhancedcannon/subline",
        "turrets/enhancedflamethrower/name",
        "turrets/enhancedflamethrower/subline",
        "turrets/enhancedrailgun/name",
        "turrets/enhancedrailgun/subline",
        "turrets/enhancedsamsite/name",
        "turrets/enhancedsamsite/subline",
        "turrets/enhancedtesla/name",
        "turrets/enhancedtesla/subline",
        "turrets/flak2000/name",
        "turrets/flak2000/subline",
        "turrets/flak4000/name",
        "turrets/flak4000/subline",
        "turrets/flamethrower/name",
        "turrets/flamethrower/subline",
        "turrets/gau/name",
        "turrets/gau/subline",
        "turrets/highrange/name",
        "turrets/highrange/subline",
        "turrets/infinity/name",
        "turrets/infinity/subline",
        "turrets/machinegun/name",
        "turrets/machinegun/subline",
        "turrets/mine/name",
        "turrets/mine/subline",
        "turrets/napalmizer/name",
        "turrets/napalmizer/subline",
        "turrets/nuclearmine/name",
        "turrets/nuclearmine/subline",
        "turrets/pak/name",
        "turrets/pak/subline",
        "turrets/pulselight/name",
        "turrets/pulselight/subline",
        "turrets/ragnarok/name",
        "turrets/ragnarok/subline",
        "turrets/railgun/name",
        "turrets/railgun/subline",
        "turrets/samsite/name",
        "turrets/samsite/subline",
        "turrets/supernapalmizer/name",
        "turrets/supernapalmizer/subline",
        "turrets/swarmsite/name",
        "turrets/swarmsite/subline",
        "turrets/tesla/name",
        "turrets/tesla/subline",
        "turrets/ultravolt/name",
        "turrets/ultravolt/subline",
        "turrets/vitiator/name",
        "turrets/vitiator/subline",
        "tutorial/basics01",
        "tutorial/basics02_headline",
        "tutorial/basics02_subline",
        "tutorial/buildingstab",
        "tutorial/buildingstab_headline",
        "tutorial/enemies_headline",
        "tutorial/enemies_subline1",
        "tutorial/enemies_subline2",
        "tutorial/exogas_headline",
        "tutorial/exogas_subline1",
        "tutorial/exogas_subline2",
        "tutorial/features_headline",
        "tutorial/features_subline1",
        "tutorial/headline",
        "tutorial/leveluptab_headline",
        "tutorial/leveluptab_subline",
        "tutorial/materials_subline",
        "tutorial/minimap",
        "tutorial/minimap_complete",
        "tutorial/portals_headline",
        "tutorial/portals_subline",
        "tutorial/repairdepot_subline1",
        "tutorial/repairdepots_headline",
        "tutorial/resources_headline",
        "tutorial/resources_subline",
        "tutorial/skip",
        "tutorial/structures",
        "tutorial/structures_subline",
        "tutorial/structures_subline2",
        "tutorial/structures_subline3",
        "tutorial/swpns_headline",
        "tutorial/swpns_subline1",
        "tutorial/swpnstab_headline",
        "tutorial/swpnstab_subline",
        "tutorial/turrets_headline",
        "tutorial/turrets_subline1",
        "tutorial/turrets_subline2",
        "tutorial/turrets_subline3",
        "tutorial/turrets_subline4",
        "tutorial/turretstab_headline",
        "tutorial/turretstab_subline",
        "tutorial/upgrading_headline",
        "tutorial/upgrading_subline1",
        "upgrade/levelup",
        "upgrades/autorecycle/name",
        "upgrades/autorecycle/subline",
        "upgrades/c_doubleexo/name",
        "upgrades/c_doubleexo/subline",
        "upgrades/c_tripleexo/name",
        "upgrades/c_tripleexo/subline",
        "upgrades/cmt_increased_maxmines/name",
        "upgrades/cmt_increased_maxmines/subline",
        "upgrades/hq_defense/name",
        "upgrades/hq_defense/subline",
        "upgrades/hq_defense_enhanced/name",
        "upgrades/hq_defense_enhanced/subline",
        "upgrades/hq_defense_extreme/name",
        "upgrades/hq_defense_extreme/subline",
        "upgrades/hq_energy/name",
        "upgrades/hq_energy/subline",
        "upgrades/hq_energy_enhanced/name",
        "upgrades/hq_energy_enhanced/subline",
        "upgrades/hq_energy_extreme/name",
        "upgrades/hq_energy_extreme/subline",
        "upgrades/hq_resources/name",
        "upgrades/hq_resources/subline",
        "upgrades/hq_resources_enhanced/name",
        "upgrades/hq_resources_enhanced/subline",
        "upgrades/hq_resources_extreme/name",
        "upgrades/hq_resources_extreme/subline",
        "upgrades/instantharvest/name",
        "upgrades/instantharvest/subline",
        "upgrades/mt_increased_maxmines/name",
        "upgrades/mt_increased_maxmines/subline",
        "upgrades/nmt_increased_maxmines/name",
        "upgrades/nmt_increased_maxmines/subline",
        "upgrades/os_oiltoenergy/name",
        "upgrades/os_oiltoenergy/subline",
        "upgrades/os_oiltoexo/name",
        "upgrades/os_oiltoexo/subline",
        "upgrades/rs_doublemoney/name",
        "upgrades/rs_doublemoney/subline",
        "upgrades/rs_triplemoney/name",
        "upgrades/rs_triplemoney/subline",
        "upgrades/selfhealingwall/name",
        "upgrades/selfhealingwall/subline",
        "upgrades/swpn_damage/name",
        "upgrades/swpn_damage/subline",
        "upgrades/swpn_damage_enhanced/name",
        "upgrades/swpn_damage_enhanced/subline",
        "upgrades/swpn_damage_extreme/name",
        "upgrades/swpn_damage_extreme/subline",
        "upgrades/turret_damage/name",
        "upgrades/turret_damage/subline",
        "upgrades/turret_damage_enhanced/name",
        "upgrades/turret_damage_enhanced/subline",
        "upgrades/turret_damage_extreme/name",
        "upgrades/turret_damage_extreme/subline",
        "upgrades/turret_defense/name",
        "upgrades/turret_defense/subline",
        "upgrades/turret_defense_enhanced/name",
        "upgrades/turret_defense_enhanced/subline",
        "upgrades/turret_defense_extreme/name",
        "upgrades/turret_defense_extreme/subline",
        "upgrades/turret_superboost/name",
        "upgrades/turret_superboost/subline",
        "upgrades/wt_energy_enhanced/name",
        "upgrades/wt_energy_enhanced/subline",
        "upgrades/wt_energy_extreme/name",
        "upgrades/wt_energy_extreme/subline",
        "/upgrades/ppenergyenhanced/name",
        "/upgrades/ppenergyenhanced/subline",
        "/upgrades/ppenergyextreme/name",
        "/upgrades/ppenergyextreme/subline",
        "waves/incoming",
        "waves/left",
        "waves/ready_headline",
        "waves/ready_subline",
        "waves/survived",
        "weapon/ionbeam/name",
        "weapon/ionbeam/subline",
        "weapon/napalmmine/name",
        "weapon/napalmmine/subline",
        "weapon/napalmstrike/name",
        "weapon/napalmstrike/subline",
        "weapon/nuclearmissile/name",
        "weapon/nuclearmissile/subline",
        "weapons/clusterbombstrike/name",
        "weapons/clusterbombstrike/subline",
        "weapons/empstrike/name",
        "weapons/empstrike/subline",
    }};

    // Tells whether a string is a key of this table, for keys that come from data and were not
    // checked by the compiler. The match is exact and case-sensitive, so "waves/left" is found and
    // "waves/Left" is not. A true result says nothing about whether the current language has a
    // text for the key. Being constexpr, it can also be used in a static_assert once the struct is
    // complete. The argument must not be a null pointer, since std::string_view cannot be built
    // from one.
    static constexpr bool HasKey(std::string_view key) {
        // Scans from the front because the list is not sorted, and stops at the first match:
        // "waves/left" is entry 440 and takes 441 comparisons, while an unknown key takes all 456.
        // That is fine for a check at load time and wasteful in code that runs each frame. Copying
        // a std::string_view copies only a pointer and a length, so the loop allocates nothing.
        for (std::string_view k : KEYS)
            if (k == key) return true;
        // Also the answer for an empty string, because none of the entries is empty. That depends
        // on the array size matching the number of keys: a size set too large would fill the rest
        // with empty views and make an empty key count as known, while one set too small does not
        // compile.
        return false;
    }
};
