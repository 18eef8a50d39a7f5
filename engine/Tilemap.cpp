/*
 * Stores a sparse layer of tiles and converts positions between cells, the layer's local space and
 * the world. The cell map is the source of truth; the sorted drawing list is derived from it on
 * demand, while the declared box is kept separately and may be larger than the filled area. Cell
 * conversions take their scale from the nearest grid, which is cached together with the chain of
 * parents that led to it.
 */
#include "engine/Tilemap.h"

#include <algorithm>
#include <unordered_set>

#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/Grid.h"
#include "engine/Transform.h"

namespace engine {

VEXMOOR_REGISTER_COMPONENT(Tilemap, "Tilemap");

namespace {
// Grows one axis [lo, lo + n) to hold c; an empty axis (n <= 0) becomes just c.
void GrowAxis(int& lo, int& n, int c) {
    if (n <= 0) {
        lo = c;
        n = 1;
        return;
    }
    // hi is exclusive. With lo 2 and n 3, c = 7 moves hi from 5 to 8 and n becomes 6; c = -1 moves
    // lo to -1 and n also becomes 6.
    int hi = lo + n;
    lo = std::min(lo, c);
    hi = std::max(hi, c + 1);
    n = hi - lo;
}
}  // namespace

void Tilemap::SetTile(const Vector3Int& cell, std::shared_ptr<Tile> tile) {
    // Needed even when one tile replaces another: ordered_ holds raw pointers, and cells_ may be
    // dropping the last reference to the old tile.
    orderDirty_ = true;
    if (!tile) {
        cells_.erase(cell);
        return;
    }
    cells_[cell] = std::move(tile);
    Include(cell);
}

std::shared_ptr<Tile> Tilemap::GetTile(const Vector3Int& cell) const {
    auto it = cells_.find(cell);
    return it == cells_.end() ? nullptr : it->second;
}

Tile* Tilemap::FindTile(const Vector3Int& cell) const {
    auto it = cells_.find(cell);
    return it == cells_.end() ? nullptr : it->second.get();
}

void Tilemap::ClearAllTiles() {
    cells_.clear();
    orderDirty_ = true;
}

int Tilemap::GetUsedTilesCount() const {
    std::unordered_set<const Tile*> distinct;
    // Tiles are told apart by address, so a clone counts separately from the tile it was made
    // from.
    for (const auto& [cell, tile] : cells_) distinct.insert(tile.get());
    return static_cast<int>(distinct.size());
}

// The returned reference is to a member that a later call may rebuild, and its tile pointers do
// not own anything. Fetch it again after changing cells.
const std::vector<std::pair<Vector3Int, Tile*>>& Tilemap::orderedCells() const {
    if (orderDirty_) {
        ordered_.clear();
        ordered_.reserve(cells_.size());
        for (const auto& [cell, tile] : cells_) ordered_.emplace_back(cell, tile.get());
        std::sort(ordered_.begin(), ordered_.end(), [](const auto& a, const auto& b) {
            // z decides first, then y, then x: (5,0,0) comes before (0,1,0), which comes before
            // (0,0,1).
            if (a.first.z != b.first.z) return a.first.z < b.first.z;
            if (a.first.y != b.first.y) return a.first.y < b.first.y;
            return a.first.x < b.first.x;
        });
        orderDirty_ = false;
    }
    return ordered_;
}

void Tilemap::Include(const Vector3Int& cell) {
    GrowAxis(origin_.x, size_.x, cell.x);
    GrowAxis(origin_.y, size_.y, cell.y);
    GrowAxis(origin_.z, size_.z, cell.z);
}

void Tilemap::setSize(const Vector3Int& size) {
    // A negative size would make every later growth test meaningless.
    size_ = {std::max(size.x, 0), std::max(size.y, 0), std::max(size.z, 0)};
}

void Tilemap::CompressBounds() {
    // With the sizes at zero, the first Include starts the box at that cell instead of stretching
    // it from the old box.
    origin_ = Vector3Int::zero();
    size_ = Vector3Int::zero();
    for (const auto& [cell, tile] : cells_) Include(cell);
}

Bounds Tilemap::localBounds() const {
    Bounds b;
    // origin_ + size_ is the exclusive end, hence the far corner: origin x -1 and size x 3 with
    // cells 1 wide span -1 to 2.
    b.SetMinMax(CellToLocal(origin_), CellToLocal(origin_ + size_));
    return b;
}

bool Tilemap::GridStillNearest() const {
    const Grid* grid = grid_.get();
    if (!grid || grid->isDestroying() || gridGeneration_ != Grid::generation()) return false;
    const Transform* t = &transform();
    // Replays the recorded climb. An empty chain is valid too: the grid then has to sit on the
    // layer's own object.
    for (const Transform* parent : gridChain_) {
        if (t->parent() != parent) return false;
        t = parent;
    }
    return t == &grid->transform();
}

Grid* Tilemap::layoutGrid() const {
    // Only a found grid is reused. Without one GridStillNearest fails at its first test, so each
    // call searches the parents again.
    if (GridStillNearest()) return grid_.get();
    Grid* grid = GetComponentInParent<Grid>();
    grid_ = grid;
    gridGeneration_ = Grid::generation();
    gridChain_.clear();
    if (grid)
        for (const Transform* t = &transform(); t != &grid->transform(); t = t->parent()) gridChain_.push_back(t->parent());
    return grid;
}

Vector3 Tilemap::cellSize() const {
    const Grid* grid = layoutGrid();
    // Without a grid, a cell measures one unit on each axis.
    return grid ? grid->cellSize : Vector3::one();
}

Vector3 Tilemap::CellToLocal(const Vector3Int& cell) const {
    return Vector3::Scale(static_cast<Vector3>(cell), cellSize());
}

Vector3 Tilemap::GetCellCenterLocal(const Vector3Int& cell) const {
    Vector3 size = cellSize();
    // The cell's corner plus the anchor's share of the cell: cell x 2, cell width 2 and anchor x
    // 0.5 give 4 + 1 = 5.
    return Vector3::Scale(static_cast<Vector3>(cell), size) + Vector3::Scale(tileAnchor, size);
}

Vector3Int Tilemap::LocalToCell(const Vector3& local) const { return Grid::LocalToCell(local, cellSize()); }

Vector3 Tilemap::CellToWorld(const Vector3Int& cell) const { return transform().TransformPoint(CellToLocal(cell)); }

Vector3 Tilemap::GetCellCenterWorld(const Vector3Int& cell) const {
    return transform().TransformPoint(GetCellCenterLocal(cell));
}

Vector3Int Tilemap::WorldToCell(const Vector3& world) const {
    return LocalToCell(transform().InverseTransformPoint(world));
}

void Tilemap::ReadFields(const FieldReader& fields) {
    fields.Read("tileAnchor", tileAnchor);
    fields.Read("color", color);
    fields.Read("origin", origin_);
    // Seeded with the current size so an absent field keeps it, then passed through setSize so
    // that negative values are clamped to 0.
    Vector3Int size = size_;
    fields.Read("size", size);
    setSize(size);
}

}  // namespace engine
