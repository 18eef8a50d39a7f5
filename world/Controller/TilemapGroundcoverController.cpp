/*
 * Scatters decals over the inner part of the map and places exogas rifts while walking the same
 * cells. The original layer is filled first, then a random number of copies, and
 * defaultExoSourceEnsured carries over between them so that the default rift is placed only once.
 */
#include "world/Controller/TilemapGroundcoverController.h"

#include "core/Extension/GameExtension.h"
#include "engine/Random.h"
#include "engine/Tilemap.h"

namespace Controller {

using Extension::GameExtension;
using Model::Enum::MissionType;
using Model::Enum::ResourceType;

void TilemapGroundcoverController::AddGroundcover() {
    // Must be cleared before the first layer is filled, or a second map would get no default rift.
    defaultExoSourceEnsured = false;
    CreateGroundcover(groundcoverMap, b_width, b_height);
    // With groundcoverMaxLayersX at 3 this makes two independent tries, so at most two copies join
    // the original layer.
    for (int k = 1; static_cast<float>(k - 1) < groundcoverMaxLayersX - 1.f; ++k) {
        if (!(groundcoverLayerAdditionChanceX > engine::Random::value())) continue;
        if (engine::Tilemap* copy = Copymap(groundcoverMap, +1, "")) CreateGroundcover(copy, b_width, b_height);
    }
    TilemapVegetationController::AddGroundcover();
}

void TilemapGroundcoverController::CreateGroundcover(engine::Tilemap* map, int w, int h) {
    if (!map) return;
    map->ClearAllTiles();
    const int off = mainMapOffset, offX = groundcoverOffsetX;
    // A 20 by 16 map gives cell (7, 8). The loops have to reach this cell, or the default rift is
    // not placed.
    const engine::Vector3Int defaultCell(b_width / 2 - 3, b_height / 2, 0);
    const bool riftsByChance = !MissionIs(MissionType::HARVEST_ALL_EXOGAS);
    for (int x = (b_width - w) + off + offX + 1; x < w - offX - off - 1; ++x)
        for (int y = (b_height - h) + off + offX + 1; y < h - offX - off - 1; ++y) {
            const engine::Vector3Int cell(x, y, 0);
            auto t = engine::Tile::Create("");
            const engine::Vector3 corner = map->CellToWorld(cell);
            if (!defaultExoSourceEnsured && cell.x == defaultCell.x && cell.y == defaultCell.y) {
                t->name = "exogas";
                // Placed like every rift: its markers then lie on the building cells' points
                // whatever the map's size, and in front of any deposit that shares its cells.
                AddResource(ResourceType::EXOGAS, map, t, cell, GameExtension::ExoSourceToBuildspaceCell(corner), 1, 1.f);
                defaultExoSourceEnsured = true;
            }
            // A cell that gets a decal is not considered for a random rift. With an exoGasChance
            // of 0.1 the draw passes for about one remaining cell in a hundred, before the
            // placement test.
            if (engine::Random::value() < groundcoverAmountX) {
                if (!groundcoverDecalTilesX.empty()) {
                    const int i = engine::Random::Range(0, static_cast<int>(groundcoverDecalTilesX.size()));
                    if (const auto& decal = groundcoverDecalTilesX[static_cast<std::size_t>(i)]) t->sprite = decal->sprite;
                }
                map->SetTile(cell, t);
            } else if (exoGasChance > engine::Random::value() * 10.f && riftsByChance &&
                       GameExtension::IsExogasSourcePlacementSpace(corner)) {
                t->name = "exogas";
                AddResource(ResourceType::EXOGAS, map, t, cell, GameExtension::ExoSourceToBuildspaceCell(corner), 1, 1.f);
            }
        }
}

}  // namespace Controller
