/*
 * Bundles the tiles and scatter settings that give a map its look. It has no logic: a builder
 * picks the tiles by role, such as border, corner, beach or decal. Single tiles are shared
 * pointers that start null and the decal lists start empty, so a theme is usable only for the
 * roles that were filled in.
 */
#pragma once
#include <memory>
#include <vector>

namespace engine {
class Tile;
}

namespace Model::Basic {

// The tile set and decoration parameters of one world theme; the map builder holds one per theme.
class ScenarioModel {
public:
    using TilePtr = std::shared_ptr<engine::Tile>;
    ScenarioModel();

    int vegetationOffset = 0;
    int groundcoverOffset = 0;
    float vegetationAmount = 1.f;
    float vegetationLayerAdditionChance = 0.5f;
    float vegetationMaxLayers = 3.f;
    float vegeScaleVariation = 1.f;
    float groundcoverAmount = 1.f;
    float groundcoverLayerAdditionChance = 0.5f;
    float groundcoverMaxLayers = 3.f;
    float groundcoverScaleVariation = 1.f;
    TilePtr baseTile;
    TilePtr baseGroundTile;
    TilePtr borderWTile;
    TilePtr borderETile;
    TilePtr borderNTile;
    TilePtr borderSTile;
    TilePtr cornerNWTile;
    TilePtr cornerNETile;
    TilePtr cornerSETile;
    TilePtr cornerSWTile;
    TilePtr cornerSWBeachTile;
    TilePtr cornerSEBeachTile;
    TilePtr cornerNEBeachTile;
    TilePtr borderSBeachTile;
    TilePtr borderEBeachTile;
    TilePtr borderSLongATile;
    TilePtr borderSLongBTile;
    TilePtr borderELongATile;
    TilePtr borderELongBTile;
    // A list may be empty, so check its size before picking an entry by index or by modulo.
    std::vector<TilePtr> vegetationDecalTiles;
    std::vector<TilePtr> groundcoverDecalTiles;
    std::vector<TilePtr> specialDecalTiles;
    TilePtr transparentWaterTile;
};

}  // namespace Model::Basic
