/*
 * Fills the vegetation map and a random number of copies of it with decal tiles, each holding a
 * material deposit. One box, built before the first layer, decides for all layers which cells may
 * grow something, and it is switched off after the last. Each layer gets its own slight scaling,
 * whose sign depends on the layer before. The box helpers and the mission test also serve derived
 * classes.
 */
#include "world/Controller/TilemapVegetationController.h"

#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/GraphicsConfigModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "engine/BoxCollider2D.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Tilemap.h"
#include "engine/Transform.h"

namespace Controller {

using Model::Basic::GraphicsConfigModel;

bool TilemapVegetationController::MissionIs(Model::Enum::MissionType type) {
    return Model::Basic::GamePlayModel::MISSION && Model::Basic::GamePlayModel::MISSION->missionType == type;
}

bool TilemapVegetationController::BoxContains(const engine::BoxCollider2D* box, const engine::Vector3& p) {
    // Without a box no cell counts as inside: vegetation then grows nowhere, while a caller that
    // excludes the inside excludes nothing.
    if (!box) return false;
    const engine::Bounds b = box->bounds();
    return p.x >= b.min().x && p.x <= b.max().x && p.y >= b.min().y && p.y <= b.max().y;
}

engine::BoxCollider2D* TilemapVegetationController::MakeBoundsBox(engine::Tilemap* layer, const std::string& modifier,
                                                                   const engine::Vector2& size) {
    engine::Tilemap* copy = Copymap(layer, +1, modifier);
    if (!copy) {
        engine::Debug::LogError("TilemapVegetationController: no layer for the " + modifier + " box");
        return nullptr;
    }
    copy->ClearAllTiles();
    engine::GameObject& o = copy->gameObject();
    auto* box = o.GetComponent<engine::BoxCollider2D>();
    if (!box) box = o.AddComponent<engine::BoxCollider2D>();
    box->setIsTrigger(true);
    box->setSize(size);
    // The far corner is one past the last main cell, so the midpoint is that of the whole area.
    // The offset is relative to the object: a centre of (50, 25) with the object at (10, 5) gives
    // (40, 20).
    const engine::Vector3 lo = copy->CellToWorld(engine::Vector3Int(0, 0, 0));
    const engine::Vector3 hi = copy->CellToWorld(engine::Vector3Int(b_width, b_height, 0));
    const engine::Vector3 centre = (lo + hi) * 0.5f;
    const engine::Vector3 at = o.transform().position();
    box->setOffset(engine::Vector2(centre.x - at.x, centre.y - at.y));
    return box;
}

void TilemapVegetationController::CreateBounds() {
    const float w = 2.f * static_cast<float>(b_width - vegetationOffsetX);
    // Four less than the plain doubled height: b_height 50 and vegetationOffsetX 3 give 2 * 47 - 4
    // = 90.
    const float h = 2.f * static_cast<float>(b_height - vegetationOffsetX) - 4.f;
    vegeBox = engine::Ref<engine::BoxCollider2D>(MakeBoundsBox(vegetationDecalMap, "Bounds", engine::Vector2(w, h)));
}

void TilemapVegetationController::AddVegetation() {
    vegetationMaps.push_back(engine::Ref<engine::Tilemap>(vegetationDecalMap));
    CreateBounds();
    CreateVegetation(vegetationDecalMap, b_width + overload, b_height + overload);
    // A maximum of 3 allows two tries, k = 1 and 2, besides the layer already laid. A failed draw
    // skips just that one layer and the loop goes on.
    for (int k = 1; static_cast<float>(k - 1) < vegetationMaxLayersX - 1.f; ++k) {
        if (!(vegetationLayerAdditionChanceX > engine::Random::value())) continue;
        engine::Tilemap* copy = Copymap(vegetationDecalMap, +1, "");
        if (!copy) continue;
        vegetationMaps.push_back(engine::Ref<engine::Tilemap>(copy));
        CreateVegetation(copy, b_width + overload, b_height + overload);
    }
    if (engine::BoxCollider2D* box = vegeBox.get()) box->setEnabled(false);
    TilemapMainController::AddVegetation();
}

// The sign alternates from layer to layer over the program's life, starting with a shrink.
float TilemapVegetationController::ScaleFactor() {
    float s = engine::Random::value() * vegeScaleVariationX;
    // The starting value 0 is not negative, hence the first shrink. With a variation of 0.1 the
    // scale ends up between 0.9 and 1.1.
    if (!(scaleFactorBefore < 0.f)) s = -s;
    scaleFactorBefore = s;
    return s;
}

void TilemapVegetationController::CreateVegetation(engine::Tilemap* map, int w, int h) {
    if (!map) return;
    map->ClearAllTiles();
    map->transform().setLocalScale(engine::Vector3::one());
    const float s = ScaleFactor();
    map->transform().setLocalScale(engine::Vector3(1.f + s, 1.f + s, 1.f + s));

    const int off = mainMapOffset, offX = vegetationOffsetX;
    const engine::BoxCollider2D* box = vegeBox.get();
    // The overload widens the range and the two offsets narrow it, equally on both sides. With
    // b_width 50, overload 5, mainMapOffset 2 and vegetationOffsetX 3, x runs from 1 to 48.
    for (int x = (b_width - w) + off + offX + 1; x < w - offX - off - 1; ++x)
        for (int y = (b_height - h) + off + offX + 1; y < h - offX - off - 1; ++y) {
            const engine::Vector3Int cell(x, y, 0);
            const engine::Vector3 p = map->GetCellCenterWorld(cell);
            // The draw comes before the box test, so cells outside the box use up a random number
            // as well and the sequence does not depend on where the box lies.
            if (vegetationAmountX > engine::Random::value() && BoxContains(box, p)) {
                auto t = engine::Tile::Create("vegetation");
                // With no decals set, or a null entry picked, the tile gets no sprite here but is
                // still placed with its deposit.
                if (!vegetationDecalTilesX.empty()) {
                    const int i = engine::Random::Range(0, static_cast<int>(vegetationDecalTilesX.size()));
                    if (const auto& decal = vegetationDecalTilesX[static_cast<std::size_t>(i)]) t->sprite = decal->sprite;
                }
                map->SetTile(cell, t);
                AddResource(Model::Enum::ResourceType::MATERIALS, map, t, cell,
                            engine::Vector3(p.x, p.y, GraphicsConfigModel::Z_RESOURCE), 1, 0.7f);
            }
            // Physics queries here see new colliders at once, so the container needs no nudge
            // for the trigger pass to find the deposits.
        }
}

}  // namespace Controller
