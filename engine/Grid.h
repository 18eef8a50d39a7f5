#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Vector3.h"
#include "engine/Vector3Int.h"

namespace engine {

// The cell layout shared by the tile-map layers below it. A cell's corner lies at
// cell * cellSize in the local space of a layer (or of the grid itself).
class Grid : public Component {
public:
    Grid() { ++generation_; }
    Grid(const Grid& other) : Component(other), cellSize(other.cellSize) { ++generation_; }

    Vector3 cellSize = Vector3(1.f, 1.f, 1.f);

    // Counts the grids ever made, so that a layer that remembers its grid notices a nearer one.
    static std::uint64_t generation() { return generation_; }

    // Conversions through this object's own transform (layers use Tilemap's versions).
    Vector3 CellToLocal(const Vector3Int& cell) const { return Vector3::Scale(static_cast<Vector3>(cell), cellSize); }
    Vector3Int LocalToCell(const Vector3& local) const { return LocalToCell(local, cellSize); }
    Vector3 CellToWorld(const Vector3Int& cell) const;
    Vector3Int WorldToCell(const Vector3& world) const;
    // The middle of the cell in x and y, on its corner's plane in z.
    Vector3 GetCellCenterWorld(const Vector3Int& cell) const;

    // The cell holding a local point for a given cell size. A point within rounding error of a
    // cell boundary counts as on it, so that a corner maps back to its own cell; an axis of size
    // 0 always gives 0.
    static Vector3Int LocalToCell(const Vector3& local, const Vector3& cellSize);

    void ReadFields(const FieldReader& fields) override;

private:
    static inline std::uint64_t generation_ = 0;
};

}  // namespace engine
