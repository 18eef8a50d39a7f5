#pragma once
#include "engine/Vector3Int.h"

namespace engine {

// A box of whole cells: the cells from position (included) to position + size (excluded).
struct BoundsInt {
    Vector3Int position;
    Vector3Int size;

    constexpr BoundsInt() = default;
    constexpr BoundsInt(Vector3Int position_, Vector3Int size_) : position(position_), size(size_) {}

    constexpr Vector3Int min() const { return position; }
    // One past the last cell on every axis.
    constexpr Vector3Int max() const { return position + size; }
    constexpr int xMin() const { return position.x; }
    constexpr int yMin() const { return position.y; }
    constexpr int zMin() const { return position.z; }
    constexpr int xMax() const { return position.x + size.x; }
    constexpr int yMax() const { return position.y + size.y; }
    constexpr int zMax() const { return position.z + size.z; }

    // A cell on the max face lies outside.
    constexpr bool Contains(Vector3Int c) const {
        return c.x >= xMin() && c.x < xMax() && c.y >= yMin() && c.y < yMax() && c.z >= zMin() && c.z < zMax();
    }

    friend constexpr bool operator==(const BoundsInt&, const BoundsInt&) = default;
};

}  // namespace engine
