#pragma once
#include <array>
#include <string>

namespace Model::Strings {

// State names that the animation controllers play. The UNIT_ names are suffixes after a view's
// own prefix (its type name, or "GENERIC").
class AnimNames {
public:
    static inline const std::string TILEMAP_ACTIVE = "Tilemap_Active_Animation";
    static inline const std::string TILEMAP_PASSIVE = "Tilemap_Passive_Animation";
    static inline const std::string TURRET_RANGE_ACTIVE = "Turret_Range_Display_Animation_Active";
    static inline const std::string TURRET_RANGE_PASSIVE = "Turret_Range_Display_Animation_Passive";
    static inline const std::string TILEMAP_INVISIBLE = "Tilemap_Invisible_Animation";
    static inline const std::string UNIT_CONSTRUCTION = "_Construction_Animation";
    static inline const std::string UNIT_SUGGEST = "_Suggest_Animation";
    static inline const std::string UNIT_IDLE = "_Idle_Animation";
    static inline const std::string UNIT_DESTROY = "_Destroy_Animation";
    static inline const std::string UNIT_ATTACK = "_Attack_Animation";
    static inline const std::string MINIMESSAGE = "Minimessage_Animation";
    static inline const std::string LOADING_FADEIN = "Loading_FadeIn_Animation";
    static inline const std::string LOADING_FADEOUT = "Loading_FadeOut_Animation";
    static inline const std::string BUTTON_FLASHING = "Buttonflash_Flashing_Animation";
    static inline const std::string INV_ITEM_LOADING = "Inv_Item_Loading_Animation";
    static inline const std::string EXOBUBBLE_APPEAR = "Exobubble_Appear_Animation";
    static inline const std::string EXOBUBBLE_VANISH = "Exobubble_Vanish_Animation";

    // The fields in declared order. The range display and the energy web pick their states by
    // position (0/1 shown and hidden web, 2/3 shown and hidden range), so the order is fixed.
    static const std::array<std::string, 17>& Fields();
    // The field at the position; the empty text outside 0 to 16.
    static const std::string& ByIndex(int index);
};

}  // namespace Model::Strings
