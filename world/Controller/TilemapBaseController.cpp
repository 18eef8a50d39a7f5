/*
 * Builds a tile map in two stages and supplies the helpers that the layer builders share.
 * CreateMap seeds the random generator, copies the theme and the record's settings into the shared
 * fields, clears what the last map left and runs the first two steps. The remaining steps follow
 * in CreateCover, which an event starts once the main map is set up. Awake loads the themes and
 * GetElements finds the layers, so both come before a build that is to paint anything. Two
 * generation numbers tie delayed work, such as clearing deposits from an opening, to the build it
 * was started for.
 */
#include "world/Controller/TilemapBaseController.h"

#include "core/Extension/GameExtensionHooks.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Event/InitEvent.h"
#include "core/Model/Event/LoadingEvent.h"
#include "core/Model/Library/Library.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "core/View/Generic/ObjectView.h"
#include "engine/BoxCollider.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/Grid.h"
#include "engine/Mathf.h"
#include "engine/Physics.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/Tilemap.h"
#include "engine/TilemapRenderer.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "world/Tool/ScenarioFile.h"

namespace Controller {

using Extension::VexmoorExtension;
using Model::Enum::TerrainWallOpeningType;
using Model::Enum::WallDirectionType;
using Model::Enum::WorldType;
using Model::Strings::SceneTransforms;
using namespace Model::Event;

namespace {

// The order is shared by index with scenarioFiles_ in ReadFields and with the themes array in
// Awake. Index 2 must mean VOLCANO in all three, or a theme would load another theme's design
// file.
constexpr const char* kThemeNames[5] = {"DESERT", "MOUNTAIN", "VOLCANO", "JUNGLE", "SNOW"};

// Gives null both for a missing anchor and for an anchor without a tilemap, so a scene may lack a
// layer; code that uses the layer has to test the pointer.
engine::Tilemap* LayerOf(engine::Transform* anchor) {
    return anchor ? anchor->gameObject().GetComponent<engine::Tilemap>() : nullptr;
}

// Direct children of a container that belong to the last map.
void DestroyTagged(engine::Transform* container, bool taggedOnly) {
    if (!container) return;
    // The list is taken once before the loop, because the loop itself asks for these children to
    // be removed.
    const auto children = container->children();
    for (engine::Transform* child : children)
        if (!taggedOnly || child->gameObject().CompareTag("Respawn")) engine::World::Current().Destroy(&child->gameObject());
}

}  // namespace

// The tiles and scenarios are shared pointers, so the copy refers to the same objects as the
// original. A new setting has to be added to this list too; left out, it would silently keep its
// default in a copy.
TilemapBaseController::TilemapBaseController(const TilemapBaseController& other)
    : BaseController(other),
      currentTheme(other.currentTheme),
      b_width(other.b_width),
      b_height(other.b_height),
      mainMapOffset(other.mainMapOffset),
      emptyTile(other.emptyTile),
      gridTile_R(other.gridTile_R),
      gridTile_G(other.gridTile_G),
      gridTileEnergy(other.gridTileEnergy),
      exoGasChance(other.exoGasChance),
      specialsAmountX(other.specialsAmountX),
      DESERT(other.DESERT),
      MOUNTAIN(other.MOUNTAIN),
      VOLCANO(other.VOLCANO),
      JUNGLE(other.JUNGLE),
      SNOW(other.SNOW),
      scenarioFiles_(other.scenarioFiles_) {}

void TilemapBaseController::ReadFields(const engine::FieldReader& fields) {
    fields.Read("b_width", b_width);
    fields.Read("b_height", b_height);
    fields.Read("mainMapOffset", mainMapOffset);
    fields.Read("exoGasChance", exoGasChance);
    fields.Read("specialsAmountX", specialsAmountX);
    engine::Tile::ReadField(fields, "emptyTile", emptyTile);
    engine::Tile::ReadField(fields, "gridTile_R", gridTile_R);
    engine::Tile::ReadField(fields, "gridTile_G", gridTile_G);
    engine::Tile::ReadField(fields, "gridTileEnergy", gridTileEnergy);
    for (std::size_t i = 0; i < scenarioFiles_.size(); ++i) fields.Read(kThemeNames[i], scenarioFiles_[i]);
}

void TilemapBaseController::Awake() {
    // Pointers to the members let one loop fill five separate fields, in the order of kThemeNames.
    ScenarioPtr* themes[5] = {&DESERT, &MOUNTAIN, &VOLCANO, &JUNGLE, &SNOW};
    for (std::size_t i = 0; i < 5; ++i) {
        // A theme that is already set, for instance one taken over by the copy constructor, is
        // kept and its file is not read again.
        if (*themes[i]) continue;
        // A path read from the scene wins over the default, which is built from the theme's name:
        // index 0 gives "Design/Scenarios/DESERT.json".
        const std::string file =
            scenarioFiles_[i].empty() ? std::string("Design/Scenarios/") + kThemeNames[i] + ".json" : scenarioFiles_[i];
        *themes[i] = Tool::ScenarioFile::Load(file);
    }
    // RemoveTile paints this tile into spent cells, so a placeholder is made when the scene names
    // none.
    if (!emptyTile) emptyTile = engine::Tile::Create("empty");
    // The rule library reads the themes' landscape values through the builder on the game object.
    Extension::GameExtensionHooks::scenario = [](WorldType world) -> const Model::Basic::ScenarioModel* {
        // The hook captures nothing and looks the builder up on each call. It therefore never
        // holds a pointer to a builder that is gone, and it answers null while there is no game
        // object or no builder on it.
        engine::Transform* game = SceneTransforms::GAME();
        auto* builder = game ? game->gameObject().GetComponent<TilemapBaseController>() : nullptr;
        return builder ? builder->Scenario(world) : nullptr;
    };
}

// The layers may come later in the scene than the game object, so they are looked up again
// once every object exists.
void TilemapBaseController::Start() { GetElements(); }

// The pointer still belongs to the theme field, so callers must not delete it. Null comes back for
// an unknown world and also for a known world whose scenario is not loaded; SelectAssets handles
// both in the same way.
const Model::Basic::ScenarioModel* TilemapBaseController::Scenario(WorldType world) const {
    switch (world) {
        case WorldType::DESERT: return DESERT.get();
        case WorldType::JUNGLE_COAST: return JUNGLE.get();
        case WorldType::MOUNTAIN: return MOUNTAIN.get();
        case WorldType::VOLCANO: return VOLCANO.get();
        case WorldType::SNOW: return SNOW.get();
    }
    return nullptr;
}

// Can be called again at any time: each call replaces the seven pointers with what the scene holds
// now, null included.
void TilemapBaseController::GetElements() {
    baseMap = LayerOf(SceneTransforms::BASEMAP());
    mainMap = LayerOf(SceneTransforms::MAINMAP());
    groundcoverMap = LayerOf(SceneTransforms::GROUNDCOVERMAP());
    vegetationDecalMap = LayerOf(SceneTransforms::VEGETATIONDECALMAP());
    specialDecalMap = LayerOf(SceneTransforms::SPECIALDECALMAP());
    buildingSpaceMap = LayerOf(SceneTransforms::BUILDINGMAP());
    energyMap = LayerOf(SceneTransforms::ENERGYMAP());
}

void TilemapBaseController::UpdateListeners(bool toAdd) {
    // The cover hangs on this event instead of being called by CreateMap, so a derived AddMain may
    // finish its work later and the cover still starts after it.
    VexmoorExtension::UpdateListener(InitEvent::MAIN_MAP_SET_UP, toAdd, this, &TilemapBaseController::CreateCover);
}

// The order matters. The seed is set before any step draws a random number, the assets are chosen
// before the steps that paint with them, and the loading record exists before AddBase, because
// ReportStep does nothing without one.
void TilemapBaseController::CreateMap(int width, int height, std::shared_ptr<Model::Data::NewGameData> newGameData) {
    if (!newGameData) newGameData = std::make_shared<Model::Data::NewGameData>();
    // A build may be asked for before Start has run, so the layers are looked up here when either
    // of the two main ones is still unknown.
    if (!baseMap || !mainMap) GetElements();
    engine::Random::InitState(static_cast<std::uint32_t>(newGameData->seed));
    Model::Basic::GamePlayModel::MAPSEED = newGameData->seed;
    SelectAssets(*newGameData);
    SetMapSize(width, height);
    loadingData = std::make_shared<Model::Data::LoadingScreenData>(10);
    LoadingEvent::INIT.Raise(loadingData);
    AddBase();
    AddMain();
}

void TilemapBaseController::SelectAssets(const Model::Data::NewGameData& d) {
    currentTheme = d.worldType;
    const Model::Basic::ScenarioModel* theme = Scenario(d.worldType);
    if (!theme) {
        // Without its theme the layers stay empty but the build still runs to its end.
        engine::Debug::LogError("TilemapBaseController: no scenario for world " + std::to_string(static_cast<int>(d.worldType)));
        // Static, because theme points to it for the rest of the method and the same empty
        // scenario can serve each later failure.
        static const Model::Basic::ScenarioModel kEmpty;
        theme = &kEmpty;
    }
    // The theme's values are copied into members so that the layer steps read plain fields and
    // need not know which world is being built. Each build overwrites the whole set, so nothing of
    // the previous theme stays behind.
    baseTileX = theme->baseTile;
    baseGroundTileX = theme->baseGroundTile;
    borderWTileX = theme->borderWTile;
    borderETileX = theme->borderETile;
    borderNTileX = theme->borderNTile;
    borderSTileX = theme->borderSTile;
    cornerNWTileX = theme->cornerNWTile;
    cornerNETileX = theme->cornerNETile;
    cornerSETileX = theme->cornerSETile;
    cornerSWTileX = theme->cornerSWTile;
    vegetationDecalTilesX = theme->vegetationDecalTiles;
    groundcoverDecalTilesX = theme->groundcoverDecalTiles;
    specialDecalTilesX = theme->specialDecalTiles;
    cornerSWBeachTileX = theme->cornerSWBeachTile;
    cornerSEBeachTileX = theme->cornerSEBeachTile;
    cornerNEBeachTileX = theme->cornerNEBeachTile;
    borderSBeachTileX = theme->borderSBeachTile;
    borderEBeachTileX = theme->borderEBeachTile;
    borderSLongATileX = theme->borderSLongATile;
    borderSLongBTileX = theme->borderSLongBTile;
    borderELongATileX = theme->borderELongATile;
    borderELongBTileX = theme->borderELongBTile;
    transparentWaterTileX = theme->transparentWaterTile;
    groundcoverOffsetX = theme->groundcoverOffset;
    vegetationOffsetX = theme->vegetationOffset;
    vegeScaleVariationX = theme->vegeScaleVariation;
    groundcoverScaleVariationX = theme->groundcoverScaleVariation;

    hillCount = d.hillCount;
    hill1 = d.hill1;
    hill2 = d.hill2;
    hill3 = d.hill3;
    hill4 = d.hill4;
    landType = d.landType;
    landShift = d.landShift;

    // With the flag set, the six amounts, chances and layer limits come from the game record;
    // without it they come from the theme. Offsets and scale variations are taken from the theme
    // in both cases.
    if (d.useLandscapeFromSO) {
        vegetationAmountX = d.vegetationAmount;
        vegetationLayerAdditionChanceX = d.vegetationLayerChance;
        vegetationMaxLayersX = d.vegetationMaxLayers;
        groundcoverAmountX = d.groundCoverAmount;
        groundcoverLayerAdditionChanceX = d.groundCoverLayerChance;
        groundcoverMaxLayersX = d.groundCoverMaxLayers;
    } else {
        vegetationAmountX = theme->vegetationAmount;
        vegetationLayerAdditionChanceX = theme->vegetationLayerAdditionChance;
        vegetationMaxLayersX = theme->vegetationMaxLayers;
        groundcoverAmountX = theme->groundcoverAmount;
        groundcoverLayerAdditionChanceX = theme->groundcoverLayerAdditionChance;
        groundcoverMaxLayersX = theme->groundcoverMaxLayers;
    }
}

void TilemapBaseController::SetMapSize(int width, int height) {
    InitEvent::MAP_SIZE_AVAILABLE.Raise(width, height);
    // The building-space layer is not in this list; its own controller clears it when it repaints
    // the grid.
    ClearTilemaps({baseMap, mainMap, groundcoverMap, vegetationDecalMap, specialDecalMap}, width, height);
    if (baseMap) {
        // For a map of 30 by 24 this is cell (15, 12). The world position has to be read after
        // ClearTilemaps, which moves the parent of the layers and so shifts each cell with it.
        const engine::Vector3Int centre(engine::Mathf::RoundToInt(static_cast<float>(width) * 0.5f),
                                        engine::Mathf::RoundToInt(static_cast<float>(height) * 0.5f), 0);
        InitEvent::MAP_CENTER_AVAILABLE.Raise(baseMap->GetCellCenterWorld(centre));
    }
}

// Objects go first, then the tiles. In most containers only children tagged "Respawn" are removed,
// so objects that belong to the scene itself survive a rebuild; whatever a build step creates must
// carry that tag to disappear with its map.
void TilemapBaseController::ClearTilemaps(const std::vector<engine::Tilemap*>& tileMaps, int width, int height) {
    DestroyTagged(SceneTransforms::GRID(), true);
    DestroyTagged(SceneTransforms::MATERIALS(), true);
    DestroyTagged(SceneTransforms::MATERIALS_RECYCLEABLE(), true);
    DestroyTagged(SceneTransforms::EXOGAS(), true);
    DestroyTagged(SceneTransforms::ENVIRONMENT(), true);
    if (engine::Transform* enemies = SceneTransforms::ENEMIES()) {
        const auto children = enemies->children();
        for (engine::Transform* child : children) {
            if (!child->gameObject().CompareTag("Respawn")) continue;
            // Enemies are ended through their view instead of being destroyed here directly; a
            // tagged child without an ObjectView is left as it is.
            if (auto* view = child->gameObject().GetComponent<View::Generic::ObjectView>()) view->SilentTermination();
        }
    }
    // Projectiles need no tag: false makes the helper remove each child of this container.
    DestroyTagged(SceneTransforms::PROJECTILES(), false);

    const engine::Vector3 centre = MapCentering();
    for (engine::Tilemap* map : tileMaps) {
        if (!map) continue;
        map->ClearAllTiles();
        map->setSize(engine::Vector3Int(width, height, 0));
        // Layers that share a parent set the same position again, which changes nothing. A layer
        // without a parent is cleared and sized but not moved.
        if (engine::Transform* parent = map->transform().parent()) parent->setPosition(centre);
    }
}

// Without a loading record the step is dropped silently, so a step may also run outside a build.
// The same record is raised each time with a new number, so listeners that keep the pointer see it
// change.
void TilemapBaseController::ReportStep(int step) {
    if (!loadingData) return;
    loadingData->currentStep = step;
    LoadingEvent::PROGRESS.Raise(loadingData);
}

// The numbers 1 to 9 follow the order in which the steps run, and CreateCover closes with 10. An
// override that does not call its base version has to report the step itself, or the progress
// skips that number.
void TilemapBaseController::AddBase() { ReportStep(1); }
void TilemapBaseController::AddMain() { ReportStep(2); }
void TilemapBaseController::AddGroundcover() { ReportStep(3); }
void TilemapBaseController::AddVegetation() { ReportStep(4); }
// Nothing is detailed yet; the step is reported so the bar still moves in ten steps.
void TilemapBaseController::AddDetails() { ReportStep(5); }
void TilemapBaseController::AddSpecials() { ReportStep(6); }
void TilemapBaseController::AddBuildingSpace() { ReportStep(7); }
void TilemapBaseController::AddEnergyWeb() { ReportStep(8); }
void TilemapBaseController::AddCameraBounds() { ReportStep(9); }

void TilemapBaseController::CreateCover() {
    // Releases the RemoveOpeningMats routines waiting for this build. It is set before the layers
    // are added, which works because those routines still wait for the end of the frame before
    // they look for deposits.
    coverGeneration = buildGeneration;
    AddGroundcover();
    AddVegetation();
    AddDetails();
    AddSpecials();
    AddBuildingSpace();
    AddEnergyWeb();
    AddCameraBounds();
    // The cover can be started by its event without CreateMap having made a record, and COMPLETE
    // should still carry one.
    if (!loadingData) loadingData = std::make_shared<Model::Data::LoadingScreenData>(10);
    loadingData->currentStep = 10;
    LoadingEvent::COMPLETE.Raise(loadingData);
    InitEvent::FULL_MAP_SET_UP.Raise();
}

void TilemapBaseController::RemoveTile(engine::Tilemap* map, const engine::Vector3Int& tilePosition) {
    // The cell is overwritten with the empty tile, not set to null, so it still holds a tile
    // afterwards.
    if (map) map->SetTile(tilePosition, emptyTile);
}

// Clones a layer object under the grid and returns the clone's tilemap, or null if the origin is
// missing or the clone fails. The world owns the clone.
engine::Tilemap* TilemapBaseController::Copymap(engine::Tilemap* originMap, int siblingIndexOffset,
                                                const std::string& nameModifyer) {
    if (!originMap) return nullptr;
    engine::GameObject& origin = originMap->gameObject();
    engine::Transform* grid = SceneTransforms::GRID();
    engine::GameObject* copy = engine::World::Current().Instantiate(origin, grid, false);
    if (!copy) return nullptr;
    // A sibling index has meaning only among children of one parent, so the order is adjusted just
    // when the origin lies directly under the grid. With the origin at index 2 and an offset of 1
    // the copy goes to index 3; a negative offset counts as 0.
    if (grid && origin.transform().parent() == grid) {
        const int index = origin.transform().GetSiblingIndex() + (siblingIndexOffset > 0 ? siblingIndexOffset : 0);
        copy->transform().SetSiblingIndex(std::max(0, index));
    }
    std::string modifier = nameModifyer;
    // An empty suffix is replaced by a rounded random number from 0 to 10, so 0.37 gives "4". This
    // takes one draw from the generator that CreateMap seeds and so shifts the draws after it; two
    // copies can also get the same name.
    if (modifier.empty()) modifier = std::to_string(engine::Mathf::RoundToInt(engine::Random::value() * 10.f));
    copy->setName(origin.name() + modifier);
    // The tag lets ClearTilemaps remove the copy from the grid when the next map is built.
    copy->setTag("Respawn");
    copy->transform().setLocalPosition(engine::Vector3(0.f, 0.f, 0.f));
    copy->transform().setLocalScale(engine::Vector3::one());
    return copy->GetComponent<engine::Tilemap>();
}

// Uses the b_width and b_height fields, not the size passed to CreateMap. With 30, 24 and a factor
// of 2.7 the result is (-20.25, -16.2, 0).
engine::Vector3 TilemapBaseController::MapCentering() const {
    return engine::Vector3(tileFactor * (-static_cast<float>(b_width) * 0.25f),
                           tileFactor * (-static_cast<float>(b_height) * 0.25f), 0.f);
}

// True means that the ray met nothing. It starts 10 units before the position on the z axis and
// runs 20 units, so it covers colliders up to 10 units on either side.
bool TilemapBaseController::IsTileCollider(const engine::Vector3& position) const {
    engine::RaycastHit hit;
    return !engine::Physics::Raycast(position + engine::Vector3(0.f, 0.f, -10.f), engine::Vector3(0.f, 0.f, 1.f), 20.f, hit);
}

engine::Vector3 TilemapBaseController::GridCellSize() const {
    engine::Transform* grid = SceneTransforms::GRID();
    auto* g = grid ? grid->gameObject().GetComponent<engine::Grid>() : nullptr;
    // Without a grid component the cell is taken as a square of tileFactor, 2.7 by 2.7 by default.
    return g ? g->cellSize : engine::Vector3(tileFactor, tileFactor, 0.f);
}

void TilemapBaseController::AddTerrainWall(WallDirectionType wallType, const engine::Vector3& position) {
    engine::GameObject* wall = Model::Library::Library::Instantiate(::TemplateId::TERRAINWALL);
    if (!wall) return;
    wall->setTag("Respawn");
    wall->transform().setPosition(position);
    wall->transform().SetParent(SceneTransforms::ENVIRONMENT(), true);
    auto* box = wall->GetComponent<engine::BoxCollider>();
    if (!box) return;
    const engine::Vector3 cell = GridCellSize();
    const float a = cell.x, b = cell.y;
    float sx, sy, cx, cy;
    switch (wallType) {
        case WallDirectionType::NORTH: sx = a, sy = 0.75f * b, cx = 0.5f * a, cy = 0.6f * b; break;
        case WallDirectionType::NORTHEAST:
        case WallDirectionType::NORTHWEST: sx = a, sy = b, cx = 0.5f * a, cy = 0.25f * b; break;
        case WallDirectionType::EAST: sx = 0.65f * a, sy = b, cx = 0.65f * a, cy = 0.5f * b; break;
        case WallDirectionType::SOUTHEAST: sx = 0.5f * a, sy = b, cx = 0.65f * a, cy = 0.75f * b; break;
        case WallDirectionType::SOUTH: sx = a, sy = 0.5f * b, cx = 0.5f * a, cy = 0.35f * b; break;
        case WallDirectionType::SOUTHWEST: sx = a, sy = b, cx = 0.5f * a, cy = 0.75f * b; break;
        case WallDirectionType::WEST: sx = 0.75f * a, sy = b, cx = 0.5f * a, cy = 0.5f * b; break;
        default: return;  // the template's own collider stays
    }
    box->setSize(engine::Vector3(sx, sy, 1.f));
    box->setCenter(engine::Vector3(cx, cy, 0.f));
}

void TilemapBaseController::AddOpeningCover(const engine::Vector3& pos, TerrainWallOpeningType openingType) {
    if (currentTheme == WorldType::VOLCANO) return;
    engine::Vector2 d1, d2;
    switch (openingType) {
        case TerrainWallOpeningType::HORIZONTAL: d1 = {-1.6f, 0.f}, d2 = {1.6f, 0.f}; break;
        case TerrainWallOpeningType::VERTICAL: d1 = {0.f, 1.6f}, d2 = {0.f, -1.6f}; break;
        case TerrainWallOpeningType::CORNER_LEFT_UP: d1 = {1.6f, 0.f}, d2 = {0.f, -1.6f}; break;
        case TerrainWallOpeningType::CORNER_RIGHT_UP: d1 = {0.f, -1.6f}, d2 = {-1.6f, 0.f}; break;
        case TerrainWallOpeningType::CORNER_LEFT_DOWN: d1 = {0.f, 1.6f}, d2 = {1.6f, 0.f}; break;
        case TerrainWallOpeningType::CORNER_RIGHT_DOWN: d1 = {0.f, 1.6f}, d2 = {-1.6f, 0.f}; break;
    }
    for (const engine::Vector2& d : {d1, d2}) {
        engine::GameObject* cover = Model::Library::Library::Instantiate(::TemplateId::FX_OPENINGCOVER);
        if (!cover) return;
        // Two covers stand 1.6 units either way from a point shifted by (1.2, 1.4). For HORIZONTAL
        // at the origin they land at x -0.4 and 2.8, both at y 1.4; the corner types put one cover
        // on each arm of the bend.
        cover->transform().setPosition(engine::Vector3(pos.x + 1.2f + d.x, pos.y + 1.4f + d.y, pos.z - 1.5f));
        cover->transform().SetParent(SceneTransforms::ENVIRONMENT(), true);
    }
}

void TilemapBaseController::RemoveTerrainCollider(const engine::Vector3& position, bool useOffset, bool removeMats,
                                                  bool allWalls) {
    engine::Vector3 origin(position.x, position.y, position.z - 10.f);
    // For callers that pass the cell's corner: half a cell, 1.35 units with a cell of 2.7, moves
    // the ray to the middle.
    if (useOffset) {
        const engine::Vector3 cell = GridCellSize();
        origin.x += cell.x / 2.f;
        origin.y += cell.y / 2.f;
    }
    // The routine gets the current build number, so it can tell later whether its map has been
    // replaced in the meantime.
    if (removeMats) StartCoroutine(RemoveOpeningMats(origin, buildGeneration), "RemoveOpeningMats");
    if (allWalls) {
        bool removed = false;
        for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(origin, engine::Vector3(0.f, 0.f, 1.f))) {
            // Walls are recognised by object name, so renaming the template's object would stop
            // openings from being cut. A wall already being destroyed is skipped, so repeated
            // calls do not announce a change twice.
            if (!hit.collider || hit.collider->gameObject().name() != "TERRAINWALL" ||
                hit.collider->gameObject().isDestroying())
                continue;
            engine::World::Current().Destroy(&hit.collider->gameObject());
            removed = true;
        }
        // Raised once after the loop, however many walls went, because listeners may do costly
        // work for each event.
        if (removed) InitEvent::MAP_UPDATED.Raise();
        return;
    }
    // Only the first hit counts here: if something other than a wall lies in front, nothing is
    // removed and no event is raised.
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(origin, engine::Vector3(0.f, 0.f, 1.f), hit) && hit.collider &&
        hit.collider->gameObject().name() == "TERRAINWALL") {
        engine::World::Current().Destroy(&hit.collider->gameObject());
        InitEvent::MAP_UPDATED.Raise();
    }
}

// The position is passed by value on purpose: the routine outlives the call that starts it, and a
// reference to the caller's local origin would dangle after the first wait.
engine::Routine TilemapBaseController::RemoveOpeningMats(engine::Vector3 position, int generation) {
    // The cover comes a frame after the openings; its deposits are what must go.
    co_await engine::WaitUntil{[this, generation] { return coverGeneration == generation || generation != buildGeneration; }};
    // The wait also ends when a newer build has begun; the routine then stops, so it cannot remove
    // deposits of the new map.
    if (generation != buildGeneration) co_return;
    co_await engine::EndOfFrame{};
    bool removed = false;
    // Every deposit layer may hold one at the opening, not only the nearest.
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(position, engine::Vector3(0.f, 0.f, 1.f))) {
        if (!hit.collider) continue;
        const std::string& name = hit.collider->gameObject().name();
        // A name must contain RESOURCE and must not contain EXO, so "RESOURCE_EXOGAS" is passed
        // over and gas sources stay in place at openings.
        if (name.find("RESOURCE") == std::string::npos || name.find("EXO") != std::string::npos) continue;
        if (auto* view = hit.collider->gameObject().GetComponent<View::Generic::ObjectView>()) {
            view->SilentTermination();
            removed = true;
        }
    }
    if (removed) InitEvent::MAP_UPDATED.Raise();
}

engine::GameObject* TilemapBaseController::AddResource(Model::Enum::ResourceType resourceType, engine::Tilemap* map,
                                                       const TilePtr& t, const engine::Vector3Int& tilePosition,
                                                       const engine::Vector3& position, int amount, float colliderScale) {
    const bool material = resourceType == Model::Enum::ResourceType::MATERIALS;
    engine::GameObject* res = Model::Library::Library::Instantiate(material ? ::TemplateId::RESOURCE_MATERIAL
                                                                            : ::TemplateId::RESOURCE_EXOGAS);
    if (!res) return nullptr;
    // Tagged here as well, so an object whose view could not set it up still goes with the map.
    res->setTag("Respawn");
    engine::Vector3 at = position;
    // The callers give the cell's anchor point, from which the layer draws the decal by its
    // pivot; a deposit stands in the middle of its picture, where it is clicked and blocks.
    if (material && map && t && t->sprite) {
        const engine::Vector3 scale = map->transform().lossyScale();
        const engine::Vector2 size = t->sprite->size();
        // A pivot at 0.5 gives no shift. With a pivot of 0.25, a sprite 2 units wide and a layer
        // scale of 1.5 the object moves 0.25 * 2 * 1.5 = 0.75 to the right.
        at.x += (0.5f - t->sprite->pivot.x) * size.x * scale.x;
        at.y += (0.5f - t->sprite->pivot.y) * size.y * scale.y;
    }
    res->transform().setPosition(at);
    if (material) {
        // The collider follows the picture: a sprite of 2 by 3 with a scale of 0.5 gives 1 by 1.5.
        // Without a sprite the scale itself is used as the side of a square.
        engine::Vector2 bounds(colliderScale, colliderScale);
        if (t && t->sprite) bounds = engine::Vector2(t->sprite->size().x * colliderScale, t->sprite->size().y * colliderScale);
        // The hook runs after the object has its final position and before it gets its parent, so
        // a view set-up must not count on finding the container above it.
        if (setUpMaterial)
            setUpMaterial(*res, t ? t->sprite : nullptr, tilePosition, map, bounds, amount);
        else if (static bool logged = false; !logged) {
            logged = true;
            engine::Debug::LogError("TilemapBaseController: no material view set-up; deposits stay plain objects");
        }
    } else {
        if (setUpExogas)
            setUpExogas(*res, map, tilePosition);
        else if (static bool logged = false; !logged) {
            logged = true;
            engine::Debug::LogError("TilemapBaseController: no rift view set-up; rifts stay plain objects");
        }
    }
    res->transform().SetParent(material ? SceneTransforms::MATERIALS() : SceneTransforms::EXOGAS(), true);
    return res;
}

}  // namespace Controller
