/*
 * Scatters decal tiles over the main cells at random and gives each one a material deposit,
 * leaving out cells whose centre lies in a box centred on the map. The cell loop reads that box,
 * so it is built first and switched off once the loop is done. The base class's own specials
 * follow last.
 */
#include "world/Controller/TilemapSpecialController.h"

#include "core/Model/Basic/GraphicsConfigModel.h"
#include "engine/BoxCollider2D.h"
#include "engine/Random.h"
#include "engine/Tilemap.h"

namespace Controller {

using Model::Basic::GraphicsConfigModel;

void TilemapSpecialController::AddSpecials() {
    CreateBounds();
    CreateSpecials(specialDecalMap, b_width, b_height);
    TilemapGroundcoverController::AddSpecials();
}

// The specials box takes the vegetation offset too.
void TilemapSpecialController::CreateBounds() {
    const float w = 2.f * static_cast<float>(b_width - vegetationOffsetX);
    // With b_height 50 and vegetationOffsetX 3 the height is 2 * 46 = 92; a b_width of 50 gives a
    // width of 94.
    const float h = 2.f * static_cast<float>(b_height - vegetationOffsetX - 1);
    specialsBox = engine::Ref<engine::BoxCollider2D>(MakeBoundsBox(specialDecalMap, "BoundsSpecial", engine::Vector2(w, h)));
}

void TilemapSpecialController::CreateSpecials(engine::Tilemap* map, int w, int h) {
    if (map) {
        map->ClearAllTiles();
        const bool allowed = !MissionIs(Model::Enum::MissionType::HARVEST_ALL_MATERIALS);
        const engine::BoxCollider2D* box = specialsBox.get();
        for (int x = b_width - w + 1; x <= w - 1; ++x)
            for (int y = b_height - h + 1; y <= h - 1; ++y) {
                const engine::Vector3Int cell(x, y, 0);
                const engine::Vector3 p = map->GetCellCenterWorld(cell);
                // The draw stands first, so each visited cell takes one from the generator even
                // where the box or the mission rules it out; moving it would change the layout a
                // seed gives. A null box excludes nothing.
                if (!(engine::Random::value() < specialsAmountX) || BoxContains(box, p) || !allowed) continue;
                auto t = engine::Tile::Create("special");
                if (!specialDecalTilesX.empty()) {
                    const int i = engine::Random::Range(0, static_cast<int>(specialDecalTilesX.size()));
                    if (const auto& decal = specialDecalTilesX[static_cast<std::size_t>(i)]) t->sprite = decal->sprite;
                }
                map->SetTile(cell, t);
                AddResource(Model::Enum::ResourceType::MATERIALS, map, t, cell,
                            engine::Vector3(p.x, p.y, GraphicsConfigModel::Z_SPECIALS), 4, 1.f);
            }
    }
    if (engine::BoxCollider2D* b = specialsBox.get()) b->setEnabled(false);
}

}  // namespace Controller
