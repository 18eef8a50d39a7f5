// Cost of painting and drawing a fine overlay layer the size of the default map (81 x 65 cells).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Debug.h"
#include "engine/Grid.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/Tile.h"
#include "engine/Tilemap.h"
#include "engine/TilemapRenderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"

using namespace engine;

namespace {
constexpr int kWidth = 81;
constexpr int kHeight = 65;

struct Layer {
    World world;
    Tilemap* map = nullptr;
    TilemapRenderer* renderer = nullptr;
    std::shared_ptr<Tile> green = Tile::Create("tile_green");
    std::shared_ptr<Tile> red = Tile::Create("tile_red");

    Layer() {
        Debug::SetEcho(false);
        Time::Reset();
        world.MakeCurrent();
        GameObject* grid = world.CreateObject("GRID");
        grid->AddComponent<Grid>();
        grid->transform().setPosition(Vector3(-20.25f, -16.2f, 0));
        GameObject* layer = world.CreateObject("Buildingmap", &grid->transform());
        map = layer->AddComponent<Tilemap>();
        renderer = layer->AddComponent<TilemapRenderer>();
        auto sprite = std::make_shared<Sprite>();
        sprite->rect = Rect(0, 0, 100, 100);
        green->sprite = sprite;
        red->sprite = sprite;
    }
    void Paint(int salt) {
        map->ClearAllTiles();
        for (int i = 0; i < kWidth; ++i)
            for (int j = 0; j < kHeight; ++j) map->SetTile({i, j, 0}, ((i + j + salt) % 3) ? green : red);
    }
};
}  // namespace

// A whole repaint, as the building-space grid does when placement starts.
static void BM_RepaintFineLayer(benchmark::State& state) {
    Layer l;
    int salt = 0;
    for (auto _ : state) {
        l.Paint(++salt);
        benchmark::DoNotOptimize(l.map->cellCount());
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_RepaintFineLayer);

// One probe of every cell by tile name and world position, as the placement tests read the grid.
static void BM_ProbeEveryCell(benchmark::State& state) {
    Layer l;
    l.Paint(0);
    for (auto _ : state) {
        int green = 0;
        for (int i = 0; i < kWidth; ++i)
            for (int j = 0; j < kHeight; ++j) {
                const Tile* t = l.map->FindTile({i, j, 0});
                Vector3 p = l.map->GetCellCenterWorld({i, j, 0});
                green += (t && t->name == "tile_green" && p.x > -1000.f) ? 1 : 0;
            }
        benchmark::DoNotOptimize(green);
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_ProbeEveryCell);

// Collecting the draw items of the full layer, once per frame; the first call after a repaint
// also orders the cells.
static void BM_CollectDrawsFineLayer(benchmark::State& state) {
    Layer l;
    l.Paint(0);
    RenderQueue queue;
    for (auto _ : state) {
        queue.Clear();
        l.renderer->CollectDraws(queue);
        benchmark::DoNotOptimize(queue.items().data());
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_CollectDrawsFineLayer);
