#include "engine/Grid.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/Transform.h"

namespace engine {
namespace {
int AxisToCell(float v, float size) {
    if (size == 0.f || !std::isfinite(v)) return 0;
    float c = v / size;
    float nearest = std::round(c);
    // Floating error grows with the distance from the origin; allow a few ulps at that range.
    float tolerance = 1e-4f + std::fabs(c) * 1e-6f;
    if (std::fabs(c - nearest) <= tolerance) c = nearest;
    // Far-off points clamp instead of overflowing the cast.
    c = std::fmin(std::fmax(c, -2.1e9f), 2.1e9f);
    return static_cast<int>(std::floor(c));
}
}  // namespace

VEXMOOR_REGISTER_COMPONENT(Grid, "Grid");

Vector3Int Grid::LocalToCell(const Vector3& local, const Vector3& size) {
    return {AxisToCell(local.x, size.x), AxisToCell(local.y, size.y), AxisToCell(local.z, size.z)};
}

Vector3 Grid::CellToWorld(const Vector3Int& cell) const { return transform().TransformPoint(CellToLocal(cell)); }

Vector3Int Grid::WorldToCell(const Vector3& world) const {
    return LocalToCell(transform().InverseTransformPoint(world));
}

Vector3 Grid::GetCellCenterWorld(const Vector3Int& cell) const {
    return transform().TransformPoint(CellToLocal(cell) + Vector3::Scale(Vector3(0.5f, 0.5f, 0.f), cellSize));
}

void Grid::ReadFields(const FieldReader& fields) { fields.Read("cellSize", cellSize); }

}  // namespace engine
