/*
 * Builds the ground of a map as nested blocks, each with a floor, walls and a way through them.
 * AddBase resets the build state and has to run before AddMain, which starts one routine per block
 * and then checks the outcome. A block lays its floor and walls, waits for the end of the frame
 * and then gets a beach or an opening. If a block is too small, a rebuild is requested, unless
 * acceptFailedLayout lets the build go on without it. Finish announces the map, and
 * buildGeneration keeps routines of a replaced build from doing so.
 */
#include "world/Controller/TilemapMainController.h"

#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Event/InitEvent.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Tilemap.h"
#include "engine/TilemapRenderer.h"
#include "engine/Transform.h"
#include "world/Tool/ObjectCircler.h"

namespace Controller {

using Extension::VexmoorExtension;
using Model::Enum::LandType;
using Model::Enum::TerrainWallOpeningType;
using Model::Enum::WallDirectionType;
using Model::Enum::WorldType;
using Model::Strings::SceneTransforms;
using namespace Model::Event;

namespace {

void Name(const std::shared_ptr<engine::Tile>& tile, const char* name) {
    // The name is written to the tile object itself, so everything that holds the same pointer
    // sees the change. An unset tile is skipped.
    if (tile) tile->name = name;
}

void SetOrder(engine::Tilemap* layer, engine::Tilemap* reference, int offset) {
    auto* mine = layer ? layer->GetComponent<engine::TilemapRenderer>() : nullptr;
    auto* theirs = reference ? reference->GetComponent<engine::TilemapRenderer>() : nullptr;
    // The order is taken relative to the reference layer, so the stacking holds whatever order the
    // scene gave that layer. If either renderer is missing, nothing changes.
    if (mine && theirs) mine->sortingOrder = theirs->sortingOrder + offset;
}

}  // namespace

void TilemapMainController::AddBase() {
    // The blocks only ever raise failedBuildup and blocksPassed, so a new attempt has to start
    // from false and zero. acceptFailedLayout is not reset here, because CheckCompletion still has
    // to read it for this attempt.
    hasFinished = false;
    failedBuildup = false;
    blocksPassed = 0;
    hasMagma = currentTheme == WorldType::VOLCANO;
    hasBeach = currentTheme == WorldType::JUNGLE_COAST;
    if (baseMap) {
        const engine::Vector3Int size = baseMap->size();
        for (int x = 0; x < size.x; ++x)
            for (int y = 0; y < size.y; ++y) baseMap->SetTile(engine::Vector3Int(x, y, 0), baseTileX);
    }
    AddWatermovement();
    ReportStep(1);
}

void TilemapMainController::AddWatermovement() {
    const int off = mainMapOffset;
    if (hasBeach) {
        engine::Tilemap* water = Copymap(baseMap, +1, "Watermap");
        if (!water) return;
        water->ClearAllTiles();
        SetOrder(water, baseMap, +1);
        water->gameObject().AddComponent<Tool::ObjectCircler>();
        Name(transparentWaterTileX, "water");
        // Both loops include their upper limit. With b_width 20 and an offset of 2, water fills
        // columns 0 to 2 and 18 to 20, and rows in the same way, leaving the middle free.
        for (int x = 0; x <= b_width; ++x)
            for (int y = 0; y <= b_height; ++y)
                if (x <= off || x >= b_width - off || y <= off || y >= b_height - off)
                    water->SetTile(engine::Vector3Int(x, y, 0), transparentWaterTileX);
    } else if (hasMagma) {
        engine::Tilemap* magma = Copymap(baseMap, -1, "");
        if (!magma) return;
        // Magma is sorted below the base layer, which is why it can fill the whole area, while
        // water lies above the base and is limited to the rim.
        SetOrder(magma, baseMap, -1);
        magma->ClearAllTiles();
        magma->gameObject().AddComponent<Tool::ObjectCircler>()->RotateSpeed = 0.2f;
        Name(transparentWaterTileX, "magma");
        for (int x = 0; x <= b_width; ++x)
            for (int y = 0; y <= b_height; ++y) magma->SetTile(engine::Vector3Int(x, y, 0), transparentWaterTileX);
    }
}

void TilemapMainController::AddMain() {
    if (mainMap) mainMap->ClearAllTiles();
    // All blocks of this build share one number, so each can tell after its wait whether a newer
    // build has replaced it.
    const int generation = buildGeneration;
    // On a beach map the outermost block is built whatever hillCount and hill4 say.
    if (hasBeach)
        StartCoroutine(CreateMainBlock(b_width, b_height, true, generation), "CreateMainBlock");
    else if (hillCount > 3 && hill4)
        StartCoroutine(CreateMainBlock(b_width, b_height, false, generation), "CreateMainBlock");

    // Range leaves out its upper bound, so a and b are 2 or 3. The later draws are taken off the
    // already reduced size, which puts each block inside the one before: a width of 30 with a = 3,
    // c = 2 and e = 2 gives 27, 25 and 23. The draws are made even for blocks that are not built,
    // so an inner block's size does not depend on which outer ones exist.
    const int a = engine::Random::Range(2, 4);
    const int b = engine::Random::Range(2, 4);
    const int w3 = b_width - a, h3 = b_height - b;
    if (hillCount > 2 && hill3) StartCoroutine(CreateMainBlock(w3, h3, false, generation), "CreateMainBlock");

    const int c = engine::Random::Range(2, 4);
    const int d = engine::Random::Range(2, 4);
    if (hillCount > 1 && hill2) StartCoroutine(CreateMainBlock(w3 - c, h3 - d, false, generation), "CreateMainBlock");

    const int e = engine::Random::Range(2, 3);
    const int f = engine::Random::Range(2, 3);
    if (hillCount > 0 && hill1) {
        StartCoroutine(CreateMainBlock(w3 - c - e, h3 - d - f, false, generation), "CreateMainBlock");
    } else {
        // With no hills and no beach there is no block routine to set this flag, and Finish would
        // wait for ever.
        hasFinished = true;
        engine::Debug::Log(std::string("TilemapMainController:AddMain ") + (failedBuildup ? "True" : "False"));
    }
    CheckCompletion();
}

engine::Routine TilemapMainController::CreateMainBlock(int w, int h, bool useBeach, int generation) {
    hasFinished = false;
    // The size lost is taken off both sides. With b_width 30, w 27 and an offset of 2, minX is 3
    // and the walls stand at columns 5 and 24, against 2 and 27 for the full size.
    const int minX = b_width - w;
    const int minY = b_height - h;
    // Only the height is tested. With b_height 30, a block of height 21 passes because 9 is below
    // 10, while a height of 20 fails because 10 reaches 10. This happens before the wait and
    // leaves hasFinished false, so a failed block does not complete the build by itself.
    if (minY >= h / 2) {
        engine::Debug::Log("TilemapSuperController: Center too small, Retrying");
        failedBuildup = true;
        co_return;
    }
    ++blocksPassed;
    const int off = mainMapOffset;
    const int xW = off + minX, xE = w - off - 1;
    const int yS = off + minY, yN = h - off - 1;

    if (baseMap) {
        Name(baseGroundTileX, "base");
        for (int x = xW + 1; x < xE; ++x)
            for (int y = yS + 1; y < yN; ++y) baseMap->SetTile(engine::Vector3Int(x, y, 0), baseGroundTileX);
    }
    auto border = [&](int x, int y, const TilePtr& tile, WallDirectionType wall) {
        if (!mainMap) return;
        const engine::Vector3Int cell(x, y, 0);
        mainMap->SetTile(cell, tile);
        // Ground is laid under the wall tile as well, because the floor loop above stops one cell
        // short of the walls. Beach blocks leave the base layer as it is there.
        if (!useBeach && baseMap) baseMap->SetTile(cell, baseGroundTileX);
        Name(tile, "border");
        AddTerrainWall(wall, mainMap->GetCellCenterWorld(cell));
    };
    if (landType == LandType::HILL) {
        const TilePtr& south = useBeach ? borderSBeachTileX : borderSTileX;
        const TilePtr& east = useBeach ? borderEBeachTileX : borderETileX;
        for (int x = xW; x <= xE; ++x)
            for (int y = yS; y <= yN; ++y) {
                // South and north are tested first, so the corner cells are laid as part of those
                // two walls for now.
                if (y == yS) border(x, y, south, WallDirectionType::SOUTH);
                else if (y == yN) border(x, y, borderNTileX, WallDirectionType::NORTH);
                else if (x == xW) border(x, y, borderWTileX, WallDirectionType::WEST);
                else if (x == xE) border(x, y, east, WallDirectionType::EAST);
            }
        auto corner = [&](int x, int y, const TilePtr& tile, WallDirectionType wall) {
            if (!mainMap) return;
            const engine::Vector3Int cell(x, y, 0);
            mainMap->SetTile(cell, tile);
            Name(tile, "corner");
            AddTerrainWall(wall, mainMap->GetCellCenterWorld(cell));
        };
        // Has to run after the border pass, since it replaces the border tiles on the four corner
        // cells. BeachStep relies on the name given here to keep its long pieces off the corners.
        for (int x = xW; x <= xE; ++x)
            for (int y = yS; y <= yN; ++y) {
                if (x == xW && y == yS) corner(x, y, useBeach ? cornerSWBeachTileX : cornerSWTileX, WallDirectionType::SOUTHWEST);
                else if (x == xE && y == yS) corner(x, y, useBeach ? cornerSEBeachTileX : cornerSETileX, WallDirectionType::SOUTHEAST);
                else if (x == xE && y == yN) corner(x, y, useBeach ? cornerNEBeachTileX : cornerNETileX, WallDirectionType::NORTHEAST);
                else if (x == xW && y == yN) corner(x, y, cornerNWTileX, WallDirectionType::NORTHWEST);
            }
    } else if (landType == LandType::VALLEY_VERTICAL) {
        const TilePtr& east = useBeach ? borderEBeachTileX : borderETileX;
        for (int x = xW; x <= xE; ++x)
            for (int y = -6; y < b_height + 6; ++y) {
                if (x == xW) border(x, y, borderWTileX, WallDirectionType::WEST);
                else if (x == xE) border(x, y, east, WallDirectionType::EAST);
            }
    } else {
        const TilePtr& south = useBeach ? borderSBeachTileX : borderSTileX;
        // The same as the vertical valley turned by a quarter: walls to the south and north only,
        // running six cells past the map to the west and east.
        for (int x = -6; x < b_width + 6; ++x)
            for (int y = yS; y <= yN; ++y) {
                if (y == yS) border(x, y, south, WallDirectionType::SOUTH);
                else if (y == yN) border(x, y, borderNTileX, WallDirectionType::NORTH);
            }
    }

    // The walls of this block are complete at this point, and the steps below replace some of
    // their tiles and remove colliders.
    co_await engine::EndOfFrame{};

    if (useBeach)
        BeachStep(xW, xE, yS, yN);
    else
        OpeningStep(xW, xE, yS, yN);

    for (engine::Transform* t : {SceneTransforms::ENVIRONMENT(), mainMap ? &mainMap->transform() : nullptr}) {
        if (!t) continue;
        // Each block runs this on the same transforms. Without the reset the shift would add up,
        // so three blocks with a landShift of 2 would move the map by 6.
        t->setLocalPosition(engine::Vector3(0.f, 0.f, 0.f));
        t->Translate(engine::Vector3(static_cast<float>(landShift.x), static_cast<float>(landShift.y), 0.f));
    }
    // A block of a replaced build must not complete the newer one.
    if (generation == buildGeneration) hasFinished = true;
}

// Varies the south and east shore with long pieces that cover two cells and removes the colliders
// along both sides. The cells are visited in rising order, which the neighbour tests depend on.
void TilemapMainController::BeachStep(int xW, int xE, int yS, int yN) {
    if (!mainMap) return;
    auto named = [&](const engine::Vector3Int& cell, const char* part) {
        engine::Tile* t = mainMap->FindTile(cell);
        return t && t->name.find(part) != std::string::npos;
    };
    for (int x = xW; x <= xE; ++x)
        for (int y = yS; y <= yN; ++y) {
            const engine::Vector3Int cell(x, y, 0);
            if (y == yS) {
                const engine::Vector3Int left(x - 1, y, 0), right(x + 1, y, 0);
                // A long piece takes this cell and empties the next one. If one starts at x = 5,
                // cell 6 is emptied, 6 is refused because its left neighbour is a beach piece, 7
                // because its left neighbour is empty, and 8 is the next possible start. The
                // corner test keeps the end of the row from being erased.
                if (VexmoorExtension::GetRandomPosNeg(1) == -1 && mainMap->HasTile(left) && mainMap->HasTile(right) &&
                    !named(left, "beach") && !named(right, "corner")) {
                    const TilePtr& tile = VexmoorExtension::GetRandomPosNeg(1) == -1 ? borderSLongATileX : borderSLongBTileX;
                    mainMap->SetTile(cell, tile);
                    mainMap->SetTile(right, nullptr);
                    Name(tile, "beach");
                }
                RemoveTerrainCollider(mainMap->GetCellCenterWorld(cell), true, false);
            } else if (x == xE) {
                // The same rule along the east side, going upwards. The lowest cell of this column
                // has already been handled by the south branch.
                const engine::Vector3Int below(x, y - 1, 0), above(x, y + 1, 0);
                if (VexmoorExtension::GetRandomPosNeg(1) == -1 && mainMap->HasTile(below) && mainMap->HasTile(above) &&
                    !named(below, "beach") && !named(above, "corner")) {
                    const TilePtr& tile = VexmoorExtension::GetRandomPosNeg(1) == -1 ? borderELongATileX : borderELongBTileX;
                    mainMap->SetTile(cell, tile);
                    mainMap->SetTile(above, nullptr);
                    Name(tile, "beach");
                }
                RemoveTerrainCollider(mainMap->GetCellCenterWorld(cell), true, false);
            }
        }
}

void TilemapMainController::OpeningStep(int xW, int xE, int yS, int yN) {
    // 0 is south, 1 north, 2 west and 3 east.
    int side = engine::Random::Range(0, 4);
    // A valley has walls on two sides only, so a side without a wall is exchanged for one of the
    // two that have one.
    if ((side == 0 || side == 1) && landType == LandType::VALLEY_VERTICAL) side = engine::Random::value() > 0.5f ? 2 : 3;
    if ((side == 2 || side == 3) && landType == LandType::VALLEY_HORIZONTAL) side = engine::Random::value() > 0.5f ? 0 : 1;
    // Both ends are included, so the opening of a hill can fall on a corner cell.
    const int xo = engine::Random::Range(xW, xE + 1);
    const int yo = engine::Random::Range(yS, yN + 1);

    const bool valley = landType != LandType::HILL;
    engine::Vector3Int first, second;
    switch (side) {
        case 0: first = {xo, yS, 0}, second = {xo, yN, 0}; break;
        case 1: first = {xo, yN, 0}, second = {xo, yS, 0}; break;
        case 2: first = {xW, yo, 0}, second = {xE, yo, 0}; break;
        default: first = {xE, yo, 0}, second = {xW, yo, 0}; break;
    }
    const engine::Vector3 p1 = SetWallOpening(first, baseGroundTileX);
    // A valley is opened through both walls on the same row or column. A hill is opened on one
    // side only, and p2 then just repeats p1.
    const engine::Vector3 p2 = valley ? SetWallOpening(second, baseGroundTileX) : p1;

    TerrainWallOpeningType type;
    if (valley) {
        type = side <= 1 ? TerrainWallOpeningType::HORIZONTAL : TerrainWallOpeningType::VERTICAL;
    } else {
        // A corner cell gets the same type from either of its sides: side 0 at xW and side 2 at yS
        // are the same cell, and both give CORNER_LEFT_DOWN.
        switch (side) {
            case 0: type = xo == xW ? TerrainWallOpeningType::CORNER_LEFT_DOWN
                         : xo == xE ? TerrainWallOpeningType::CORNER_RIGHT_DOWN : TerrainWallOpeningType::HORIZONTAL; break;
            case 1: type = xo == xW ? TerrainWallOpeningType::CORNER_LEFT_UP
                         : xo == xE ? TerrainWallOpeningType::CORNER_RIGHT_UP : TerrainWallOpeningType::HORIZONTAL; break;
            case 2: type = yo == yS ? TerrainWallOpeningType::CORNER_LEFT_DOWN
                         : yo == yN ? TerrainWallOpeningType::CORNER_LEFT_UP : TerrainWallOpeningType::VERTICAL; break;
            default: type = yo == yS ? TerrainWallOpeningType::CORNER_RIGHT_DOWN
                          : yo == yN ? TerrainWallOpeningType::CORNER_RIGHT_UP : TerrainWallOpeningType::VERTICAL; break;
        }
    }
    RemoveTerrainCollider(p1, true, true, true);
    if (valley) {
        RemoveTerrainCollider(p2, true, true, true);
        AddOpeningCover(p1, type);
    }
    // A ground unit cannot pass a corner cell alone: it would have to squeeze diagonally between
    // the ends of the two walls beside it. The border cell next to the corner along the opened
    // side opens too, so the way in is straight.
    if (!valley && type != TerrainWallOpeningType::HORIZONTAL && type != TerrainWallOpeningType::VERTICAL) {
        engine::Vector3Int beside = first;
        // The step goes away from the corner: on the south side with xW = 2 and xo = 2 cell 3
        // opens too, and at xE it is the cell to the left.
        if (side <= 1) beside.x += xo == xW ? 1 : -1;
        else beside.y += yo == yS ? 1 : -1;
        RemoveTerrainCollider(SetWallOpening(beside, baseGroundTileX), true, true, true);
    }
    AddOpeningCover(valley ? p2 : p1, type);
}

// Replaces the wall tile and returns the centre of the cell, which the caller uses to remove the
// collider and place the cover.
engine::Vector3 TilemapMainController::SetWallOpening(const engine::Vector3Int& pos, const TilePtr& tile) {
    if (!mainMap) return engine::Vector3();
    mainMap->SetTile(pos, tile);
    return mainMap->GetCellCenterWorld(pos);
}

void TilemapMainController::CheckCompletion() {
    ReportStep(2);
    // No Finish routine is started on this path, so a rejected attempt does not announce the map
    // itself.
    if (failedBuildup && !acceptFailedLayout) {
        InitEvent::MAP_REBUILD.Raise(lastGameData);
        return;
    }
    if (failedBuildup) {
        engine::Debug::LogError("TilemapMainController: layout still fails after the rebuild limit; keeping the blocks that fit");
        // If no block fitted, none will set the flag after its wait, so it is set here to let
        // Finish end.
        if (blocksPassed == 0) hasFinished = true;
    }
    // The permission holds for one attempt, so the next map can ask for rebuilds again.
    acceptFailedLayout = false;
    StartCoroutine(Finish(buildGeneration), "Finish");
}

engine::Routine TilemapMainController::Finish(int generation) {
    // The wait also ends when the generation changes. Otherwise a routine of a replaced build
    // could stay until the newer build sets hasFinished and then announce the map a second time.
    co_await engine::WaitUntil{[this, generation] { return hasFinished || generation != buildGeneration; }};
    if (generation != buildGeneration) co_return;
    InitEvent::MAIN_MAP_SET_UP.Raise();
}

}  // namespace Controller
