/*
 * Fixed look-and-layout constants, compiled in as constexpr values, so the class has no state and
 * needs no instance. Depth decides what covers what: a smaller z lies nearer the camera at -20, so
 * turrets at -8.5 are drawn in front of enemies at -5.4, and those in front of buildings at -1.5.
 */
#pragma once
#include "engine/Color32.h"
#include "engine/Rect.h"

namespace Model::Basic {

// Presentation constants: colours, depths along z (nearer the camera is more negative),
// camera sizes and the map's border rectangle.
class GraphicsConfigModel {
public:
    static constexpr engine::Color32 DEFAULT_COLOR{255, 255, 255, 255};
    // White with zero alpha, so a fade between this and DEFAULT_COLOR changes only the opacity.
    static constexpr engine::Color32 INVISIBLE_COLOR{255, 255, 255, 0};
    static constexpr engine::Color32 POSITIVE_COLOR{0, 255, 0, 255};
    static constexpr engine::Color32 POSITIVE_PASSIVE_COLOR{0, 64, 0, 255};
    static constexpr engine::Color32 WARNING_COLOR{255, 255, 0, 255};
    static constexpr engine::Color32 NEGATIVE_COLOR{255, 0, 0, 255};
    static constexpr engine::Color32 NEGATIVE_PASSIVE_COLOR{64, 0, 0, 255};
    static constexpr engine::Color32 ENERGYWEB_TRANSPARENT{255, 255, 255, 32};
    static constexpr float Z_CAMERA = -20.f;
    static constexpr float Z_RESOURCE = -0.1f;
    static constexpr float Z_TERRAINWALL = -1.f;
    static constexpr float Z_TURRETS = -8.5f;
    static constexpr float Z_BUILDING = -1.5f;
    static constexpr float Z_ENEMIES = -5.4f;
    static constexpr float Z_BLASTRADIUS = -3.f;
    static constexpr float Z_SPECIALS = -5.f;
    static constexpr float ORTHO_CAM_MOBILE = 5.5f;
    static constexpr float ORTHO_CAM_DESKTOP = 7.5f;
    static constexpr engine::Rect MAP{-18.f, 46.f, 76.f, 56.f};
};

}  // namespace Model::Basic
