#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/AnimatedColor.h"
#include "engine/AnimatedProperty.h"
#include "engine/Bounds.h"
#include "engine/BoundsInt.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Tile.h"
#include "engine/Vector3.h"
#include "engine/Vector3Int.h"

namespace engine {

class Grid;

// One layer of tiles on an object below a Grid. Cells are sparse and hold shared tiles; the
// layer's own transform (and its parents') place the cells in the world, the nearest Grid at or
// above the layer gives the cell size. A copy (as made by instantiating the object) holds the
// same tiles in the same cells.
class Tilemap : public Component, public AnimatedAlpha, public AnimatedColor {
public:
    // Where in its cell a tile sits, as a fraction of the cell size.
    Vector3 tileAnchor = Vector3(0.5f, 0.5f, 0.f);
    // Tints every tile of the layer (animations fade layers through its alpha).
    Color color = Color::white();

    float GetAnimatedAlpha() const override { return color.a; }
    void SetAnimatedAlpha(float alpha) override { color.a = alpha; }
    Color GetAnimatedColor() const override { return color; }
    void SetAnimatedColor(const Color& c) override { color = c; }

    // A null tile clears the cell.
    void SetTile(const Vector3Int& cell, std::shared_ptr<Tile> tile);
    std::shared_ptr<Tile> GetTile(const Vector3Int& cell) const;
    // Without touching the reference count, for hot loops; null for an empty cell.
    Tile* FindTile(const Vector3Int& cell) const;
    bool HasTile(const Vector3Int& cell) const { return cells_.count(cell) != 0; }
    // Empties every cell; the bounds stay until CompressBounds.
    void ClearAllTiles();
    // How many different tiles the layer uses (not how many cells are filled).
    int GetUsedTilesCount() const;
    // How many cells hold a tile.
    int cellCount() const { return static_cast<int>(cells_.size()); }
    const std::unordered_map<Vector3Int, std::shared_ptr<Tile>>& cells() const { return cells_; }
    // The filled cells ordered by row from the bottom, then by column: the order they are drawn in.
    const std::vector<std::pair<Vector3Int, Tile*>>& orderedCells() const;

    // The declared box of the layer. Setting a tile outside it grows it; emptying cells never
    // shrinks it, only CompressBounds does.
    BoundsInt cellBounds() const { return {origin_, size_}; }
    Vector3Int origin() const { return origin_; }
    Vector3Int size() const { return size_; }
    void setOrigin(const Vector3Int& origin) { origin_ = origin; }
    void setSize(const Vector3Int& size);
    // The box becomes the tight box of the filled cells (empty at the origin when none are).
    void CompressBounds();
    // The declared box in the layer's local space.
    Bounds localBounds() const;

    // Cell <-> space conversions. "Local" is the layer object's local space; world positions go
    // through the layer's full transform.
    Vector3 cellSize() const;
    Vector3 CellToLocal(const Vector3Int& cell) const;
    Vector3 GetCellCenterLocal(const Vector3Int& cell) const;
    Vector3Int LocalToCell(const Vector3& local) const;
    // The cell's corner.
    Vector3 CellToWorld(const Vector3Int& cell) const;
    // The cell's corner plus the tile anchor.
    Vector3 GetCellCenterWorld(const Vector3Int& cell) const;
    Vector3Int WorldToCell(const Vector3& world) const;
    // The nearest grid at or above the layer. It is remembered, since every cell conversion asks
    // for it: looked up again once it is gone, a link of the chain up to it changed parent, or a
    // grid was made anywhere (it could be a nearer one).
    Grid* layoutGrid() const;

    // Drawing reads the cells every frame; nothing to refresh.
    void RefreshAll() {}
    void RefreshTile(const Vector3Int&) {}

    void ReadFields(const FieldReader& fields) override;

private:
    void Include(const Vector3Int& cell);
    bool GridStillNearest() const;

    std::unordered_map<Vector3Int, std::shared_ptr<Tile>> cells_;
    Vector3Int origin_;
    Vector3Int size_;
    mutable std::vector<std::pair<Vector3Int, Tile*>> ordered_;
    mutable bool orderDirty_ = true;
    mutable Ref<Grid> grid_;
    // The parent of each transform from the layer's up to the grid's, as they were when found.
    mutable std::vector<const Transform*> gridChain_;
    mutable std::uint64_t gridGeneration_ = 0;
};

}  // namespace engine
