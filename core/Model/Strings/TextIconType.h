/*
 * Supplies ready-made tags that are joined into rich text to show an icon within a line. The
 * strings are static inline members, so the header needs no matching source file and all includers
 * share one object for each tag.
 */
#pragma once
#include <string>

namespace Model::Strings {

// Inline sprite tags of rich text; the number is the icon's index in the icon sheet.
class TextIconType {
public:
    // The indices follow the icon sheet, not the order here (EXOGAS comes second but is 44), so
    // rearranging the sheet means changing these numbers too.
    static inline const std::string CASH = "<sprite=0>";
    static inline const std::string EXOGAS = "<sprite=44>";
    static inline const std::string MATERIAL = "<sprite=6>";
    static inline const std::string RESOURCE = "<sprite=1>";
    static inline const std::string HP = "<sprite=23>";
    static inline const std::string DAMAGE = "<sprite=16>";
    static inline const std::string DAMAGE_UPGRADE = "<sprite=35>";
    static inline const std::string DEFENSE = "<sprite=27>";
    static inline const std::string ENERGY = "<sprite=17>";
    static inline const std::string RANGE = "<sprite=12>";
    static inline const std::string SPEED = "<sprite=43>";
    static inline const std::string SPLASH = "<sprite=40>";
    static inline const std::string BURN = "<sprite=33>";
    static inline const std::string HOMING = "<sprite=18>";
    static inline const std::string PIERCING = "<sprite=34>";
    static inline const std::string WAVE = "<sprite=42>";
    static inline const std::string DAMAGE_DEFENSE = "<sprite=28>";
};

}  // namespace Model::Strings
