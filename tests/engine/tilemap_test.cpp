/*
 * Checks how a tile layer stores its tiles, turns cells into positions and hands its sprites to
 * the draw queue. The fixture puts one layer under a grid: the grid supplies the cell size, the
 * layer's own transform moves and scales the result, and the renderer on the layer's object reads
 * both to fill the queue. Tiles are shared objects that many cells can point to, while the set of
 * cells belongs to one layer. The last tests cover loading from JSON and how a layer finds its
 * nearest grid as the hierarchy changes.
 */
#include <vector>
#include <memory>

#include "engine/DataError.h"
#include "engine/FieldReader.h"
#include "engine/Grid.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/Tile.h"
#include "engine/Tilemap.h"
#include "engine/TilemapRenderer.h"
#include "harness/Harness.h"

using namespace engine;

namespace {
// A grid object with one layer below it, as the scene arranges them.
class TilemapTest : public vexmoor::test::Harness {
protected:
    Grid* grid = nullptr;
    Tilemap* layer = nullptr;

    void SetUp() override {
        grid = CreateWith<Grid>("Grid");
        GameObject* l = Create("Basemap", &grid->transform());
        layer = l->AddComponent<Tilemap>();
    }
};

// For positions that went through scaling and rotation in floats. Cells are whole numbers and are
// compared exactly instead.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}
}  // namespace

TEST_F(TilemapTest, BoundsGrowToNegativeCellsAndShrinkOnlyOnCompress) {
    auto t = Tile::Create("base");
    layer->SetTile({-3, -2, 0}, t);
    layer->SetTile({4, 5, 0}, t);
    // The size counts both end cells: 4 - (-3) + 1 = 8 across and 5 - (-2) + 1 = 8 up, with a
    // single layer in z.
    EXPECT_EQ(layer->cellBounds(), BoundsInt({-3, -2, 0}, {8, 8, 1}));
    EXPECT_TRUE(layer->cellBounds().Contains({-3, -2, 0}));

    // Setting a null tile is how a cell is cleared.
    layer->SetTile({4, 5, 0}, nullptr);
    EXPECT_FALSE(layer->HasTile({4, 5, 0}));
    EXPECT_EQ(layer->cellBounds().size, Vector3Int(8, 8, 1)) << "clearing a cell keeps the bounds";
    layer->CompressBounds();
    EXPECT_EQ(layer->cellBounds(), BoundsInt({-3, -2, 0}, {1, 1, 1}));

    layer->ClearAllTiles();
    EXPECT_EQ(layer->cellCount(), 0);
    // Clearing everything also leaves the bounds alone; only compressing an empty layer takes them
    // back to the default.
    EXPECT_EQ(layer->cellBounds().size, Vector3Int(1, 1, 1));
    layer->CompressBounds();
    EXPECT_EQ(layer->cellBounds(), BoundsInt());
}

TEST_F(TilemapTest, DeclaredSizeGrowsToHoldTilesOutsideIt) {
    // A declared depth of 0 is kept as it is; it becomes 1 once a tile is placed at z 0.
    layer->setSize({30, 24, 0});
    EXPECT_EQ(layer->cellBounds(), BoundsInt({0, 0, 0}, {30, 24, 0}));
    grid->cellSize = Vector3(2.7f, 2.7f, 1);
    // 30 cells of 2.7 make 81 and 24 make 64.8; the centre lies at half of each.
    ExpectNear(layer->localBounds().center, Vector3(40.5f, 32.4f, 0));
    ExpectNear(layer->localBounds().size(), Vector3(81, 64.8f, 0));
    layer->SetTile({40, -1, 0}, Tile::Create("tile_red"));
    // The tile adds to the declared area instead of replacing it: x runs from 0 to 40, which is 41
    // cells, and y from -1 to 23, which is 25.
    EXPECT_EQ(layer->cellBounds(), BoundsInt({0, -1, 0}, {41, 25, 1}));
}

TEST_F(TilemapTest, TilesAreSharedAndCountedOnce) {
    auto green = Tile::Create("tile_green");
    auto red = Tile::Create("tile_red");
    // Green lands on 0, 2 and 4, red on 1 and 3: five cells but two distinct tiles.
    for (int x = 0; x < 5; ++x) layer->SetTile({x, 0, 0}, x % 2 ? red : green);
    EXPECT_EQ(layer->cellCount(), 5);
    EXPECT_EQ(layer->GetUsedTilesCount(), 2);
    EXPECT_EQ(layer->GetTile({0, 0, 0}), green);
    EXPECT_EQ(layer->GetTile({9, 9, 0}), nullptr);
    // The cells hold the tile object itself, so a change made through any pointer to it shows in
    // every cell that uses it.
    green->name = "bounds";
    EXPECT_EQ(layer->GetTile({4, 0, 0})->name, "bounds");
    // The draw order is by rows from the bottom, then columns.
    layer->SetTile({2, -1, 0}, red);
    ASSERT_EQ(layer->orderedCells().size(), 6u);
    // Row -1 comes before row 0, so the tile added last is drawn first.
    EXPECT_EQ(layer->orderedCells().front().first, Vector3Int(2, -1, 0));
    EXPECT_EQ(layer->orderedCells().back().first, Vector3Int(4, 0, 0));
}

TEST_F(TilemapTest, CellCentreFollowsLayerScaleOrGridCellSize) {
    struct Case {
        const char* what;
        float layerScale;
        Vector3 cellSize;
        // Where in its cell a tile sits, as a fraction of the cell: 0.5 is the middle, 0 the lower
        // left corner.
        Vector3 anchor;
        Vector3Int cell;
        Vector3 centre;
    };
    const Case cases[] = {
        {"scaled layer", 2.7f, {1, 1, 1}, {0.5f, 0.5f, 0}, {3, 2, 0}, {3.5f * 2.7f, 2.5f * 2.7f, 0}},
        {"grid cell size", 1.f, {2.7f, 2.7f, 1}, {0.5f, 0.5f, 0}, {3, 2, 0}, {3.5f * 2.7f, 2.5f * 2.7f, 0}},
        {"negative cell", 2.7f, {1, 1, 1}, {0.5f, 0.5f, 0}, {-4, -1, 0}, {-3.5f * 2.7f, -0.5f * 2.7f, 0}},
        {"corner anchor", 1.f, {2.f, 1.f, 1}, {0, 0, 0}, {1, 1, 0}, {2, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Scale, cell size and anchor are all set anew for each case, so nothing carries over.
        // Scaling the layer and enlarging the cells must agree: (3 + 0.5) * 2.7 = 9.45 either way.
        layer->transform().setLocalScale(Vector3(c.layerScale, c.layerScale, c.layerScale));
        grid->cellSize = c.cellSize;
        layer->tileAnchor = c.anchor;
        ExpectNear(layer->GetCellCenterWorld(c.cell), c.centre);
        // With the corner anchor the point lies exactly on the cell's lower left edge, which
        // belongs to the cell itself and not to its neighbour.
        EXPECT_EQ(layer->WorldToCell(c.centre), c.cell);
    }
}

TEST_F(TilemapTest, CellsFollowARotatedAndOffsetParent) {
    grid->transform().setPosition(Vector3(10, 5, 0));
    grid->transform().setLocalEulerAngles(Vector3(0, 0, 90));
    grid->cellSize = Vector3(2, 1, 1);
    // Local centre of cell (1, 0) is (3, 0.5); turned a quarter left it points up and left.
    ExpectNear(layer->GetCellCenterLocal({1, 0, 0}), Vector3(3, 0.5f, 0));
    // A quarter turn left takes (x, y) to (-y, x), so (3, 0.5) becomes (-0.5, 3); adding the
    // grid's position (10, 5) gives (9.5, 8).
    ExpectNear(layer->GetCellCenterWorld({1, 0, 0}), Vector3(9.5f, 8, 0));
    // CellToWorld gives the corner and leaves out the anchor: (2, 0) turns into (0, 2), then moves
    // to (10, 7).
    ExpectNear(layer->CellToWorld({1, 0, 0}), Vector3(10, 7, 0));
    EXPECT_EQ(layer->WorldToCell(Vector3(9.5f, 8, 0)), Vector3Int(1, 0, 0));
    // A layer moved under the grid moves its cells with it.
    layer->transform().setLocalPosition(Vector3(-20.25f, -16.2f, 0));
    // The layer's offset is turned with the grid as well: (-20.25, -16.2) becomes (16.2, -20.25)
    // before the grid's position is added.
    ExpectNear(layer->CellToWorld({0, 0, 0}), Vector3(10 + 16.2f, 5 - 20.25f, 0));
}

TEST_F(TilemapTest, WorldToCellInvertsCellToWorld) {
    const Vector3Int cells[] = {{0, 0, 0}, {1, 0, 0}, {-1, -1, 0}, {-3, 7, 0}, {29, 23, 0}, {-100, 55, 0}, {80, -64, 0}};
    const Vector3 sizes[] = {{1, 1, 1}, {2.7f, 2.7f, 1}, {0.3f, 0.7f, 1}};
    grid->transform().setPosition(Vector3(-20.25f, -16.2f, 0));
    for (const Vector3& size : sizes) {
        grid->cellSize = size;
        for (const Vector3Int& c : cells) {
            SCOPED_TRACE(testing::Message() << "cell " << c.x << "," << c.y << " size " << size.x);
            Vector3 corner = layer->CellToWorld(c);
            // The hardest point for the way back: rounding may put the corner a hair below a whole
            // number, where a bare floor would answer with the neighbouring cell.
            EXPECT_EQ(layer->WorldToCell(corner), c);
            EXPECT_EQ(layer->WorldToCell(layer->GetCellCenterWorld(c)), c);
            // A little below and left of the corner lies the neighbour diagonally down.
            EXPECT_EQ(layer->WorldToCell(corner - Vector3(0.01f, 0.01f, 0)), c - Vector3Int(1, 1, 0));
        }
    }
    // Floors, not truncates, below zero.
    grid->transform().setPosition(Vector3::zero());
    grid->cellSize = Vector3::one();
    // Truncating would give (0, 0) here and make the cells around the origin twice as wide.
    EXPECT_EQ(layer->WorldToCell(Vector3(-0.1f, -0.9f, 0)), Vector3Int(-1, -1, 0));
}

TEST_F(TilemapTest, CloningALayerCopiesItsTilesSharingTheTileObjects) {
    auto base = Tile::Create("base");
    auto water = Tile::Create("water");
    layer->SetTile({-2, 0, 0}, base);
    layer->SetTile({3, 4, 0}, water);
    layer->color = Color(1, 1, 1, 0.5f);
    layer->tileAnchor = Vector3(0, 0, 0);
    layer->gameObject().AddComponent<TilemapRenderer>()->sortingOrder = 3;

    // Cloned under the same grid, so the copy works with the same cell size as the original.
    GameObject* copyObject = world().Instantiate(layer->gameObject(), &grid->transform());
    auto* copy = copyObject->GetComponent<Tilemap>();
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, layer);
    EXPECT_EQ(copy->cellCount(), 2);
    // Compares addresses, not contents: the copy must hold the very same tile object.
    EXPECT_EQ(copy->GetTile({-2, 0, 0}).get(), base.get());
    EXPECT_EQ(copy->GetTile({3, 4, 0}).get(), water.get());
    EXPECT_EQ(copy->cellBounds(), layer->cellBounds());
    EXPECT_EQ(copy->color, layer->color);
    EXPECT_EQ(copy->tileAnchor, layer->tileAnchor);
    EXPECT_EQ(copyObject->GetComponent<TilemapRenderer>()->sortingOrder, 3);

    // The cell sets are separate; the tile objects are not.
    copy->ClearAllTiles();
    // Emptying the copy must leave the original's cells in place, while the rename below reaches
    // them through the shared tile.
    EXPECT_EQ(layer->cellCount(), 2);
    water->name = "magma";
    EXPECT_EQ(layer->GetTile({3, 4, 0})->name, "magma");
}

TEST_F(TilemapTest, RendererDrawsOneTintedSpritePerTileAtItsOwnSize) {
    auto sprite = std::make_shared<Sprite>();
    sprite->rect = Rect(0, 0, 100, 50);  // 1 x 0.5 units
    auto decal = Tile::Create("vegetation", sprite);
    decal->color = Color(1, 0.5f, 1, 1);
    layer->SetTile({0, 0, 0}, decal);
    layer->SetTile({1, 0, 0}, Tile::Create("empty"));  // no sprite: nothing drawn
    // The draw colour is tile colour times layer colour, channel by channel: (1, 0.5, 1, 1) by (1,
    // 1, 1, 0.5) gives (1, 0.5, 1, 0.5).
    layer->color = Color(1, 1, 1, 0.5f);
    grid->cellSize = Vector3(2.7f, 2.7f, 1);
    layer->transform().setLocalPosition(Vector3(0, 0, 2));
    auto* renderer = layer->gameObject().AddComponent<TilemapRenderer>();
    renderer->sortingOrder = -1;

    RenderQueue queue;
    renderer->CollectDraws(queue);
    ASSERT_EQ(queue.items().size(), 1u);
    const DrawItem& item = queue.items()[0];
    EXPECT_EQ(item.sprite, sprite.get());
    // The middle of cell (0, 0) is half of 2.7 on both axes; the depth comes from the layer's own
    // z.
    ExpectNear(item.position, Vector3(1.35f, 1.35f, 2));
    // Tiles keep their own size (scaled with the layer), so a two-cell tile covers two cells.
    EXPECT_NEAR(item.scale.x, 1.f, 1e-4f);
    EXPECT_NEAR(item.scale.y, 1.f, 1e-4f);
    layer->transform().setLocalScale(Vector3(2, 3, 1));
    // CollectDraws adds to whatever is in the queue, so it has to be emptied before each new
    // collection.
    queue.Clear();
    renderer->CollectDraws(queue);
    ASSERT_EQ(queue.items().size(), 1u);
    EXPECT_NEAR(queue.items()[0].scale.x, 2.f, 1e-4f);
    EXPECT_NEAR(queue.items()[0].scale.y, 3.f, 1e-4f);
    layer->transform().setLocalScale(Vector3(1, 1, 1));
    EXPECT_EQ(item.color, Color(1, 0.5f, 1, 0.5f));
    EXPECT_EQ(item.sortingOrder, -1);

    layer->color.a = 0;
    queue.Clear();
    renderer->CollectDraws(queue);
    EXPECT_TRUE(queue.items().empty()) << "a faded-out layer draws nothing";
}

TEST_F(TilemapTest, RendererLeavesOutTilesNoCameraSeesAndKeepsAMarginForLargeTiles) {
    auto sprite = std::make_shared<Sprite>();
    sprite->rect = Rect(0, 0, 100, 100);
    auto tile = Tile::Create("energyweb", sprite);
    // With the anchor in the corner and unit cells, a tile's x position equals its cell number,
    // which makes the list of positions below easy to read.
    layer->tileAnchor = Vector3(0, 0, 0);
    for (int x : {0, 9, 11, 40}) layer->SetTile({x, 0, 0}, tile);
    auto* renderer = layer->gameObject().AddComponent<TilemapRenderer>();

    RenderQueue queue;
    renderer->CollectDraws(queue);
    EXPECT_EQ(queue.items().size(), 4u) << "without views every tile is drawn";

    // One view from x -5 to 5: the tiles at 0 and 9 (within the margin) stay, 11 and 40 go.
    queue.Clear();
    queue.views().push_back(Rect(-5, -5, 10, 10));
    renderer->CollectDraws(queue);
    std::vector<float> xs;
    for (const DrawItem& d : queue.items()) xs.push_back(d.position.x);
    // The view ends at 5: the tile at 9 lies 4 units beyond it and is kept, the one at 11 lies 6
    // beyond and is left out.
    EXPECT_EQ(xs, (std::vector<float>{0.f, 9.f}));

    // A second view (the minimap, say) brings the far tile back.
    queue.Clear();
    // Clear drops the draws but keeps the views, so the first one still applies. A tile is drawn
    // if either view wants it: 0 and 9 from the first, 40 from this one.
    queue.views().push_back(Rect(35, -5, 10, 10));
    renderer->CollectDraws(queue);
    EXPECT_EQ(queue.items().size(), 3u);
}

TEST_F(TilemapTest, FieldsAreReadFromTheScene) {
    LoadScene(R"({"objects": [{"name": "GRID", "components": [{"type": "Grid", "cellSize": [2.7, 2.7, 1]}],
        "children": [{"name": "Energymap", "components": [
            {"type": "Tilemap", "tileAnchor": [0, 0, 0], "color": [1, 1, 1, 0.25]},
            {"type": "TilemapRenderer", "sortingOrder": 7}]}]}]})");
    GameObject* g = world().Find("GRID");
    ASSERT_NE(g, nullptr);
    auto* map = g->transform().Find("Energymap")->gameObject().GetComponent<Tilemap>();
    ASSERT_NE(map, nullptr);
    EXPECT_FLOAT_EQ(map->cellSize().x, 2.7f);
    EXPECT_EQ(map->tileAnchor, Vector3(0, 0, 0));
    EXPECT_FLOAT_EQ(map->color.a, 0.25f);
    EXPECT_EQ(map->GetComponent<TilemapRenderer>()->sortingOrder, 7);
    // With the anchor at 0 the "centre" is the cell's corner, 1 * 2.7 on both axes.
    ExpectNear(map->GetCellCenterWorld({1, 1, 0}), Vector3(2.7f, 2.7f, 0));
}

TEST_F(TilemapTest, TileFieldsAreReadFromData) {
    auto doc = nlohmann::json::parse(R"({
        "emptyTile": {"name": "empty"},
        "gridTile_G": {"name": "tile_green", "color": [0, 1, 0, 0.5], "sprite": "Sprites/missing_tile.svg"},
        "none": null,
        "decals": [{"name": "a"}, {"name": "b"}],
        "cornered": {"name": "c", "sprite": "Sprites/missing_tile.svg", "pivot": [0, 0]},
        "broken": 3})");
    FieldReader fields(doc, "scene.json", "GAME", nullptr, nullptr);
    // The last two start with a tile so that two cases can be told apart: an explicit null clears
    // the variable, a missing key leaves it as it was.
    std::shared_ptr<Tile> empty, green, none = Tile::Create("kept"), absent = Tile::Create("kept");
    std::vector<std::shared_ptr<Tile>> decals;
    Tile::ReadField(fields, "emptyTile", empty);
    Tile::ReadField(fields, "gridTile_G", green);
    Tile::ReadField(fields, "none", none);
    Tile::ReadField(fields, "absent", absent);
    Tile::ReadField(fields, "decals", decals);
    ASSERT_TRUE(empty && green);
    EXPECT_EQ(empty->name, "empty");
    EXPECT_EQ(empty->sprite, nullptr);
    EXPECT_EQ(green->color, Color(0, 1, 0, 0.5f));
    ASSERT_NE(green->sprite, nullptr);
    EXPECT_TRUE(green->sprite->placeholder) << "a missing picture shows, it does not stop the game";
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(absent->name, "kept");
    ASSERT_EQ(decals.size(), 2u);
    EXPECT_EQ(decals[1]->name, "b");
    // A tile drawn from its corner has a sprite of its own; the shared one keeps its middle.
    std::shared_ptr<Tile> cornered;
    // Reads the same picture as the green tile but with its own pivot. The pivot is stored in the
    // sprite, so changing a shared one would shift every other tile that uses the picture.
    Tile::ReadField(fields, "cornered", cornered);
    ASSERT_TRUE(cornered && cornered->sprite);
    EXPECT_EQ(cornered->sprite->pivot, Vector2(0, 0));
    EXPECT_EQ(green->sprite->pivot, Vector2(0.5f, 0.5f));
    EXPECT_NE(cornered->sprite, green->sprite);
    // Data of the wrong kind is an error that names the field, unlike a missing picture, which
    // only yields a placeholder.
    try {
        Tile::ReadField(fields, "broken", empty);
        FAIL() << "a number is no tile";
    } catch (const DataError& e) {
        EXPECT_NE(std::string(e.what()).find("broken"), std::string::npos) << e.what();
    }
}

// The layer remembers its grid; every change that could make another grid the nearest one must
// be seen at once.
TEST_F(TilemapTest, LayersFollowTheNearestGridThroughEveryChange) {
    grid->cellSize = Vector3(2, 2, 1);
    EXPECT_EQ(layer->cellSize(), Vector3(2, 2, 1));
    grid->cellSize = Vector3(3, 3, 1);
    EXPECT_EQ(layer->cellSize(), Vector3(3, 3, 1)) << "the grid's own fields are read live";

    Grid* other = CreateWith<Grid>("Other");
    other->cellSize = Vector3(5, 5, 1);
    layer->transform().SetParent(&other->transform());
    EXPECT_EQ(layer->layoutGrid(), other) << "re-parented under another grid";

    // A plain object between the layer and its grid, moved under the first grid.
    GameObject* mid = Create("Mid", &other->transform());
    layer->transform().SetParent(&mid->transform());
    EXPECT_EQ(layer->layoutGrid(), other);
    // The layer's own parent doesn't change here, only the one above it, so watching the layer
    // alone would miss this move.
    mid->transform().SetParent(&grid->transform());
    EXPECT_EQ(layer->layoutGrid(), grid) << "an ancestor changed parent";

    // A grid added between them is nearer.
    Grid* nearer = mid->AddComponent<Grid>();
    nearer->cellSize = Vector3(7, 7, 1);
    EXPECT_EQ(layer->cellSize(), Vector3(7, 7, 1));

    // A grid on its way out no longer counts, nor once it is gone.
    world().Destroy(nearer);
    // Destroy is deferred and the component still exists at this point, but the search already
    // passes over it. The check after the Step covers the time when it is gone.
    EXPECT_EQ(layer->layoutGrid(), grid);
    Step();
    EXPECT_EQ(layer->layoutGrid(), grid);
    world().Destroy(&grid->gameObject());
    Step();
    // A fresh object is needed: Mid and the layer hang below the first grid and went with it, so
    // the layer pointer must not be used from here on.
    GameObject* loose = Create("Loose");
    auto* alone = loose->AddComponent<Tilemap>();
    EXPECT_EQ(alone->layoutGrid(), nullptr);
    EXPECT_EQ(alone->cellSize(), Vector3::one()) << "no grid: unit cells";
    // Added after the layer has already looked and found nothing, so a remembered "no grid" has to
    // be dropped as well.
    Grid* own = loose->AddComponent<Grid>();
    EXPECT_EQ(alone->layoutGrid(), own) << "a grid on the layer's own object";
}
