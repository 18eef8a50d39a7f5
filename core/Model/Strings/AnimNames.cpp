/*
 * Gathers the animation state names into one ordered array and looks them up by position.
 */
#include "core/Model/Strings/AnimNames.h"

namespace Model::Strings {

const std::array<std::string, 17>& AnimNames::Fields() {
    static const std::array<std::string, 17> fields{
        TILEMAP_ACTIVE, TILEMAP_PASSIVE, TURRET_RANGE_ACTIVE, TURRET_RANGE_PASSIVE, TILEMAP_INVISIBLE, UNIT_CONSTRUCTION,
        UNIT_SUGGEST,   UNIT_IDLE,       UNIT_DESTROY,        UNIT_ATTACK,          MINIMESSAGE,       LOADING_FADEIN,
        LOADING_FADEOUT, BUTTON_FLASHING, INV_ITEM_LOADING,   EXOBUBBLE_APPEAR,     EXOBUBBLE_VANISH};
    return fields;
}

const std::string& AnimNames::ByIndex(int index) {
    // Static, so the returned reference outlives the call.
    static const std::string empty;
    // Tested while still signed, because -1 cast to size_t would become a huge position.
    if (index < 0 || index >= static_cast<int>(Fields().size())) return empty;
    return Fields()[static_cast<std::size_t>(index)];
}

}  // namespace Model::Strings
