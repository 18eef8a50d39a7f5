/*
 * Shows where a building may stand by painting a grid layer green or red. Changes to the map,
 * buildings, resources or walls only set the dirty flag, and the repaint waits until a placement
 * begins or the construction mode changes. The mode change also records which kind of building is
 * being placed, since collectors and wind turbines follow their own rules in IsGreen. Painting
 * runs as a routine at the end of the frame and clears the flag when it is done.
 */
#include "world/Controller/TilemapBuildingSpaceController.h"

#include "core/Extension/GameExtension.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/ResourceModel.h"
#include "core/Model/Event/ConstructionEvent.h"
#include "core/Model/Event/InitEvent.h"
#include "core/Model/Event/ResourceEvent.h"
#include "core/Model/Event/UIEvent.h"
#include "core/Model/Strings/AnimNames.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Tilemap.h"
#include "engine/TilemapRenderer.h"
#include "engine/Transform.h"

namespace Controller {

using Extension::GameExtension;
using Extension::VexmoorExtension;
using Model::Basic::BuildingModel;
using Model::Basic::ResourceModel;
using Model::Enum::BuildingType;
using Model::Strings::AnimNames;
using namespace Model::Event;

namespace {
// A grid tile that the scene forgot: painted without a sprite so the placement rule still works.
std::shared_ptr<engine::Tile> NamedTile(const std::shared_ptr<engine::Tile>& tile, const char* name) {
    // The scene's own tile is returned, not a copy, so what the caller changes on it shows
    // wherever that tile is used.
    if (tile) return tile;
    engine::Debug::LogError(std::string("Building-space grid: the tile \"") + name + "\" is missing; painting it without a sprite");
    return engine::Tile::Create(name);
}
}  // namespace

void TilemapBuildingSpaceController::UpdateListeners(bool toAdd) {
    TilemapSpecialController::UpdateListeners(toAdd);
    using Self = TilemapBuildingSpaceController;
    // UpdateBuildingSpace has three overloads, and the casts pick the one whose parameters fit the
    // event; without them the member pointer would be ambiguous.
    VexmoorExtension::UpdateListener(InitEvent::MAP_UPDATED, toAdd, this, static_cast<void (Self::*)()>(&Self::UpdateBuildingSpace));
    VexmoorExtension::UpdateListener(ConstructionEvent::MODE_CHANGED, toAdd, this, &Self::OnShowBuildingSpaceMode);
    VexmoorExtension::UpdateListener(ConstructionEvent::BLD_PLACED, toAdd, this,
                                     static_cast<void (Self::*)(std::shared_ptr<BuildingModel>)>(&Self::UpdateBuildingSpace));
    VexmoorExtension::UpdateListener(ResourceEvent::RESOURCE_REMOVED, toAdd, this,
                                     static_cast<void (Self::*)(std::shared_ptr<ResourceModel>)>(&Self::UpdateBuildingSpace));
    VexmoorExtension::UpdateListener(ConstructionEvent::WALLS_UPDATED, toAdd, this, static_cast<void (Self::*)()>(&Self::UpdateBuildingSpace));
    VexmoorExtension::UpdateListener(UIEvent::PLACEMENT_INIT, toAdd, this, &Self::Refresh);
}

void TilemapBuildingSpaceController::AddBuildingSpace() {
    // Painting waits for the first placement; the build only marks the grid.
    buildSpaceAnimator = buildingSpaceMap ? buildingSpaceMap->gameObject().GetComponent<engine::Animator>() : nullptr;
    // A new map makes the painted grid stale, so the next placement has to repaint it.
    dirty = true;
    TilemapSpecialController::AddBuildingSpace();
}

void TilemapBuildingSpaceController::UpdateBuildingSpace(std::shared_ptr<BuildingModel>) { UpdateBuildingSpace(); }
void TilemapBuildingSpaceController::UpdateBuildingSpace(std::shared_ptr<ResourceModel>) { UpdateBuildingSpace(); }
// Setting a flag is cheap, so many events in a row still cost a single repaint when the next
// placement starts.
void TilemapBuildingSpaceController::UpdateBuildingSpace() { dirty = true; }

// Prefers the animator if it knows the state. Otherwise the renderer is switched instead: the
// invisible state turns it off and any other state turns it on.
void TilemapBuildingSpaceController::PlayLayerState(engine::Animator* animator, engine::Tilemap* layer, const std::string& state) {
    if (animator && animator->HasState(state)) {
        animator->Play(state);
        return;
    }
    if (!layer) return;
    if (auto* r = layer->gameObject().GetComponent<engine::TilemapRenderer>()) r->setEnabled(state != AnimNames::TILEMAP_INVISIBLE);
}

void TilemapBuildingSpaceController::OnShowBuildingSpaceMode(bool show, std::shared_ptr<BuildingModel> building) {
    PlayLayerState(buildSpaceAnimator.get(), buildingSpaceMap, show ? AnimNames::TILEMAP_ACTIVE : AnimNames::TILEMAP_INVISIBLE);
    // Both flags are set before the routine starts because IsGreen reads them while painting. A
    // null building clears both, which leaves the general rule.
    collectorPlacement = building && building->buildingType == BuildingType::COLLECTOR;
    turbinePlacement = building && building->buildingType == BuildingType::WIND_TURBINE;
    // Repaints even when nothing is dirty, because another kind of building can turn the same
    // cells green or red.
    StartCoroutine(UpdateBuildingSpaceCR(), "UpdateBuildingSpaceCR");
}

void TilemapBuildingSpaceController::Refresh(std::string) {
    if (dirty) StartCoroutine(UpdateBuildingSpaceCR(), "UpdateBuildingSpaceCR");
}

// Needs a building-space layer, which the routine checks before it paints. A collector cell must
// lie on a gas source, within energy range and free of buildings.
bool TilemapBuildingSpaceController::IsGreen(const engine::Vector3Int& cell) const {
    // The corner and centre are measured only where they are used: this runs for every cell.
    if (collectorPlacement)
        return GameExtension::IsOnExogasSource(buildingSpaceMap->CellToWorld(cell)) && GameExtension::IsInEnergyRange(cell) &&
               !GameExtension::IsBuildingAt(buildingSpaceMap, cell);
    // Wind turbines make their own energy: the web does not matter for them.
    if (turbinePlacement)
        return GameExtension::IsNoBuildingRelevantColliderAt(buildingSpaceMap->GetCellCenterWorld(cell)) &&
               !GameExtension::IsWater(buildingSpaceMap->CellToWorld(cell));
    return GameExtension::IsGreenTileCondition(buildingSpaceMap, cell);
}

engine::Routine TilemapBuildingSpaceController::UpdateBuildingSpaceCR() {
    // The flags and the map are read after this wait, so changes made earlier in the frame are
    // already counted.
    co_await engine::EndOfFrame{};
    if (!buildingSpaceMap) {
        engine::Debug::LogError("Building-space grid: the scene has no building-space layer");
        // Leaving here keeps the grid dirty, so the next placement tries again.
        co_return;
    }
    const auto green = NamedTile(gridTile_G, "tile_green");
    const auto red = NamedTile(gridTile_R, "tile_red");
    // The scene's tiles may carry other names; setting them here gives the painted cells the same
    // names as the substitutes from NamedTile.
    green->name = "tile_green";
    red->name = "tile_red";
    buildingSpaceMap->setSize(engine::Vector3Int(b_width, b_height, 0));
    if (engine::Transform* parent = buildingSpaceMap->transform().parent()) parent->setPosition(MapCentering());
    buildingSpaceMap->ClearAllTiles();
    // The size fields count main cells, and this layer is walked in steps 2.7 times finer. With 30
    // by 24 the limits are 81 and 64.8, so 81 columns and 65 rows are painted, each cell with its
    // own rule check.
    const float width = static_cast<float>(b_width) * 2.7f;
    const float height = static_cast<float>(b_height) * 2.7f;
    for (int i = 0; static_cast<float>(i) < width; ++i)
        for (int j = 0; static_cast<float>(j) < height; ++j) {
            const engine::Vector3Int cell(i, j, 0);
            buildingSpaceMap->SetTile(cell, IsGreen(cell) ? green : red);
        }
    // Nothing suspends between the first cell and this line, so no event handler can mark the grid
    // dirty halfway and have its mark wiped out here.
    dirty = false;
    ++paintCount_;
}

}  // namespace Controller
