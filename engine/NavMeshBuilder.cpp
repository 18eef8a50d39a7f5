/*
 * Turns flat outlines of ground and obstacles into a Detour navigation mesh made of one tile.
 * Build paints the convex outlines into a cell grid, loads it into a Recast compact height field,
 * shrinks it by the agent radius, partitions it into regions, and goes on through contours and
 * polygons to the tile data. Each stage reads what the one before left, so their order is fixed.
 * Map x and y become Recast's x and z, with Recast's y as the height. ConvexHull and BoxFootprint
 * produce outlines in the form the painting step needs, and a failing stage leaves through Fail
 * with a message and no mesh.
 */
#include "engine/NavMeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <RecastAlloc.h>

#include "engine/Transform.h"

namespace engine {

namespace {

// The mesh is flat at y = 0; heights only matter to Recast's bookkeeping.
constexpr float kCellHeight = 0.2f;
constexpr float kAgentHeight = 2.0f;
// Larger grids would exceed what one tile can address and take far longer than a frame.
constexpr int kMaxCellsPerSide = 2048;
// Detour refuses tiles whose polygons may have more than 6 vertices, so this cannot be raised on
// its own.
constexpr int kVertsPerPolygon = 6;
// At the largest grid of 2048 cells a side this gives at most 43 x 43 chunks.
constexpr int kChunkCells = 48;

// Keeps Recast's error messages for the build result instead of dropping them.
class BuildContext : public rcContext {
public:
    // The base constructor switches on both logging and timers; only the log is wanted.
    BuildContext() : rcContext(true) { enableTimer(false); }
    std::string errors;

protected:
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        if (category != RC_LOG_ERROR) return;
        if (!errors.empty()) errors += "; ";
        // The length is clamped because a negative one would turn into a huge unsigned size.
        errors.append(msg, static_cast<std::size_t>(std::max(0, len)));
    }
};

// Recast objects own inner arrays that only its own free functions release. With these deleters
// every early return in Build cleans up, including half-filled objects.
struct CompactFree {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourFree {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshFree {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};

// Empty cells get no span at all. Blocked cells are ground under an obstacle: they get a span, but
// one without a walkable area.
constexpr unsigned char kEmpty = 0;
constexpr unsigned char kWalkable = 1;
constexpr unsigned char kBlocked = 2;

// Sets every cell whose centre lies inside the convex outline from one value to another.
void FillConvex(std::vector<unsigned char>& grid, int width, int height, const float* origin, float cs,
                const NavMeshBuilder::Polygon& poly, unsigned char from, unsigned char to) {
    // Fewer than three points enclose nothing, and the test also protects poly[0] below from an
    // empty outline.
    if (poly.size() < 3) return;
    float minY = poly[0].y, maxY = poly[0].y;
    for (Vector2 v : poly) {
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
    }
    // Row z has its centre at (z + 0.5) * cs from the origin, hence the 0.5 taken off. With cs
    // 0.25, origin 0 and minY 0.3, 1.2 - 0.5 = 0.7 rounds up to row 1, whose centre 0.375 is
    // inside; row 0 at 0.125 is not. The clamps keep outlines that reach past the grid from
    // writing outside it.
    const int z0 = std::max(0, static_cast<int>(std::ceil((minY - origin[1]) / cs - 0.5f)));
    const int z1 = std::min(height - 1, static_cast<int>(std::floor((maxY - origin[1]) / cs - 0.5f)));
    for (int z = z0; z <= z1; ++z) {
        const float cy = origin[1] + (static_cast<float>(z) + 0.5f) * cs;
        // Starting the wrong way round means a row that meets no edge ends with left above right
        // and is skipped.
        float left = std::numeric_limits<float>::infinity();
        float right = -std::numeric_limits<float>::infinity();
        // j trails i by one and starts at the last vertex, so the closing edge is covered as well.
        for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
            Vector2 a = poly[j], b = poly[i];
            // Both ends are inclusive, so a row through a vertex is not lost. An edge from (0,0)
            // to (4,2) meets cy 0.5 at x = 0 + 0.25 * 4 = 1. A level edge would divide by zero, so
            // it contributes both its end points instead. Since the outline is convex, the
            // smallest and largest x bound the whole inside of the row.
            if ((a.y <= cy && cy <= b.y) || (b.y <= cy && cy <= a.y)) {
                float x = a.y == b.y ? a.x : a.x + (cy - a.y) / (b.y - a.y) * (b.x - a.x);
                left = std::min(left, a.y == b.y ? std::min(a.x, b.x) : x);
                right = std::max(right, a.y == b.y ? std::max(a.x, b.x) : x);
            }
        }
        if (!(left <= right)) continue;
        const int x0 = std::max(0, static_cast<int>(std::ceil((left - origin[0]) / cs - 0.5f)));
        const int x1 = std::min(width - 1, static_cast<int>(std::floor((right - origin[0]) / cs - 0.5f)));
        unsigned char* row = &grid[static_cast<std::size_t>(z) * static_cast<std::size_t>(width)];
        // The test on the old value lets obstacles change only cells that are ground; obstacle
        // cells over nothing stay empty.
        for (int x = x0; x <= x1; ++x)
            if (row[x] == from) row[x] = to;
    }
}

// One span per non-empty cell at height 0, joined to its non-empty neighbours, as Recast's own
// compaction would lay it out for flat ground.
bool FillCompact(rcCompactHeightfield& chf, const std::vector<unsigned char>& grid, int width, int height,
                 const float* bmin, const float* bmax, float cs, int walkableHeight, int walkableClimb) {
    int spans = 0;
    // Counted up front because the span and area arrays are sized from it.
    for (unsigned char c : grid) spans += c != kEmpty;
    chf.width = width;
    chf.height = height;
    chf.spanCount = spans;
    chf.walkableHeight = walkableHeight;
    chf.walkableClimb = walkableClimb;
    chf.borderSize = 0;
    chf.maxDistance = 0;
    chf.maxRegions = 0;
    chf.bmin[0] = bmin[0];
    chf.bmin[1] = 0.0f;
    chf.bmin[2] = bmin[2];
    chf.bmax[0] = bmax[0];
    chf.bmax[1] = static_cast<float>(walkableHeight) * kCellHeight;
    chf.bmax[2] = bmax[2];
    chf.cs = cs;
    chf.ch = kCellHeight;
    const std::size_t cells = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    chf.cells = static_cast<rcCompactCell*>(rcAlloc(sizeof(rcCompactCell) * cells, RC_ALLOC_PERM));
    // At least one element is requested, since a zero-byte allocation may return null and would
    // look like a failure.
    chf.spans = static_cast<rcCompactSpan*>(rcAlloc(sizeof(rcCompactSpan) * std::max(1, spans), RC_ALLOC_PERM));
    chf.areas = static_cast<unsigned char*>(rcAlloc(static_cast<std::size_t>(std::max(1, spans)), RC_ALLOC_PERM));
    // Arrays that were allocated stay in chf and are released with it by its owner.
    if (!chf.cells || !chf.spans || !chf.areas) return false;
    unsigned int next = 0;
    for (std::size_t i = 0; i < cells; ++i) {
        rcCompactCell& c = chf.cells[i];
        // Set for empty cells too, as the number of spans so far. A row of empty, walkable,
        // blocked gets indices 0, 0, 1 and counts 0, 1, 1.
        c.index = next;
        c.count = grid[i] != kEmpty ? 1 : 0;
        if (!c.count) continue;
        rcCompactSpan& s = chf.spans[next];
        s.y = 0;
        s.reg = 0;
        s.con = 0;
        // The largest clearance the 8-bit field can hold: nothing hangs over flat ground.
        s.h = 0xff;
        chf.areas[next] = grid[i] == kWalkable ? RC_WALKABLE_AREA : RC_NULL_AREA;
        const int x = static_cast<int>(i % static_cast<std::size_t>(width));
        const int z = static_cast<int>(i / static_cast<std::size_t>(width));
        for (int dir = 0; dir < 4; ++dir) {
            const int nx = x + rcGetDirOffsetX(dir);
            const int nz = z + rcGetDirOffsetY(dir);
            const bool linked = nx >= 0 && nz >= 0 && nx < width && nz < height &&
                                grid[static_cast<std::size_t>(nx) + static_cast<std::size_t>(nz) * static_cast<std::size_t>(width)] != kEmpty;
            // A link stores which span of the neighbouring cell it leads to. With one span per
            // cell that is 0. Blocked neighbours are linked too; their null area is what keeps
            // agents out.
            rcSetCon(s, dir, linked ? 0 : RC_NOT_CONNECTED);
        }
        ++next;
    }
    return true;
}

// Splits every region along a grid of chunk x chunk cells (each piece one connected patch), so
// that no contour grows long: Recast's polygon merging takes time cubic in a contour's length,
// and a long winding corridor would otherwise cost seconds.
bool SplitRegions(rcCompactHeightfield& chf, int chunk) {
    const int w = chf.width;
    // New ids are collected here and not written to reg at once, because the flood fill still
    // compares the old region ids. A 0 also marks a span as not visited yet.
    std::vector<unsigned short> fresh(static_cast<std::size_t>(chf.spanCount), 0);
    struct Item {
        int x, z, i;
    };
    std::vector<Item> stack;
    // Ids start at 1 because 0 means no region.
    unsigned int next = 1;
    for (int z = 0; z < chf.height; ++z)
        for (int x = 0; x < w; ++x) {
            const rcCompactCell& c = chf.cells[x + z * w];
            for (int i = static_cast<int>(c.index), end = static_cast<int>(c.index + c.count); i < end; ++i) {
                const unsigned short reg = chf.spans[i].reg;
                if (!reg || (reg & RC_BORDER_REG) || fresh[static_cast<std::size_t>(i)]) continue;
                // RC_BORDER_REG is a flag bit in the same 16-bit value, so ids must stay below it.
                // That allows 32767 pieces before the split gives up, with the height field still
                // unchanged.
                if (next >= RC_BORDER_REG) return false;
                const auto id = static_cast<unsigned short>(next++);
                // With chunks of 48, a start at x 100, z 50 lies in chunk (2, 1), which spans x 96
                // to 143 and z 48 to 95.
                const int cx = x / chunk, cz = z / chunk;
                // Marked when pushed and not when popped, so no span enters the stack twice.
                fresh[static_cast<std::size_t>(i)] = id;
                stack.push_back({x, z, i});
                while (!stack.empty()) {
                    Item it = stack.back();
                    stack.pop_back();
                    const rcCompactSpan& s = chf.spans[it.i];
                    for (int dir = 0; dir < 4; ++dir) {
                        if (rcGetCon(s, dir) == RC_NOT_CONNECTED) continue;
                        const int nx = it.x + rcGetDirOffsetX(dir);
                        const int nz = it.z + rcGetDirOffsetY(dir);
                        // The fill stops at the chunk's edge. Parts of a region that meet only
                        // outside the chunk therefore get separate ids, which keeps each piece
                        // connected. Links never leave the grid, so nx and nz are valid indices
                        // here.
                        if (nx / chunk != cx || nz / chunk != cz) continue;
                        const int ni = static_cast<int>(chf.cells[nx + nz * w].index) + rcGetCon(s, dir);
                        if (fresh[static_cast<std::size_t>(ni)] || chf.spans[ni].reg != reg) continue;
                        fresh[static_cast<std::size_t>(ni)] = id;
                        stack.push_back({nx, nz, ni});
                    }
                }
            }
        }
    // Spans without a new id, such as those in no region, keep the value they had.
    for (int i = 0; i < chf.spanCount; ++i)
        if (fresh[static_cast<std::size_t>(i)]) chf.spans[i].reg = fresh[static_cast<std::size_t>(i)];
    // next is one past the highest id handed out, so every new id lies below this value.
    chf.maxRegions = static_cast<unsigned short>(next);
    return true;
}

// Positive when b lies to the left of the line from o to a, zero when the three are in line:
// (0,0), (1,0), (0,1) gives 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

NavMeshBuilder::Result Fail(NavMeshBuilder::Result& r, std::string why, const BuildContext& ctx) {
    // Drops any mesh so that a result with an error never carries one. The result is then moved
    // out, so the caller must return at once; fields such as cellSize keep what was set.
    r.mesh.reset();
    r.error = std::move(why);
    if (!ctx.errors.empty()) r.error += " (" + ctx.errors + ")";
    return std::move(r);
}

}  // namespace

void NavMeshBuilder::NavMeshDeleter::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }

// Sorts the points and builds the lower chain from left to right, then the upper one back, which
// gives a counter-clockwise outline. Fewer than three distinct points, or points all in one line,
// give an empty outline.
NavMeshBuilder::Polygon NavMeshBuilder::ConvexHull(std::vector<Vector2> p) {
    std::sort(p.begin(), p.end(), [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // unique only removes neighbours, so it relies on the sort before it.
    p.erase(std::unique(p.begin(), p.end(), [](Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }), p.end());
    if (p.size() < 3) return {};
    Polygon hull(2 * p.size());
    std::size_t k = 0;
    // A point is dropped when the path would turn right or go straight on there. With (0,0),
    // (1,0), (2,0) the product is 0, so (1,0) goes and no corner is left in the middle of an edge.
    for (std::size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p[i]) <= 0.0f) --k;
        hull[k++] = p[i];
    }
    // The rightmost point is already in the hull, so this pass starts one before it. The lower
    // limit stops it from popping points of the finished lower chain.
    for (std::size_t i = p.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], p[i]) <= 0.0f) --k;
        hull[k++] = p[i];
    }
    // The upper chain ends on the point the lower one began with, so the last entry is a
    // duplicate.
    hull.resize(k - 1);
    if (hull.size() < 3) return {};
    return hull;
}

// Projects the box onto the map by transforming all eight corners, dropping z and taking the hull.
// This also holds for a box tilted out of the map plane, whose outline can have up to six sides.
NavMeshBuilder::Polygon NavMeshBuilder::BoxFootprint(const Transform& t, const Vector3& center, const Vector3& size) {
    std::vector<Vector2> points;
    points.reserve(8);
    Vector3 h = size * 0.5f;
    for (int i = 0; i < 8; ++i) {
        // Each bit of i picks the side on one axis: i = 5 gives +x, -y, +z.
        Vector3 local(center.x + ((i & 1) ? h.x : -h.x), center.y + ((i & 2) ? h.y : -h.y),
                      center.z + ((i & 4) ? h.z : -h.z));
        Vector3 w = t.TransformPoint(local);
        points.push_back({w.x, w.y});
    }
    return ConvexHull(std::move(points));
}

NavMeshBuilder::Result NavMeshBuilder::Build(const Settings& settings, const Geometry& geometry) {
    Result result;
    BuildContext ctx;

    // Bounds of everything walkable, cut to the clip rectangle.
    float bmin[3] = {0.0f, 0.0f, 0.0f};
    float bmax[3] = {0.0f, 0.0f, 0.0f};
    bool any = false;
    for (const Polygon& poly : geometry.walkable) {
        if (poly.size() < 3) continue;
        for (Vector2 v : poly) {
            // A single infinite or not-a-number vertex would spoil the bounds, and with them the
            // grid size.
            if (!std::isfinite(v.x) || !std::isfinite(v.y)) continue;
            if (!any) {
                // The first usable vertex seeds the bounds; starting from the zeros above would
                // stretch them to the map's origin.
                bmin[0] = bmax[0] = v.x;
                bmin[2] = bmax[2] = v.y;
                any = true;
            }
            bmin[0] = std::min(bmin[0], v.x);
            bmax[0] = std::max(bmax[0], v.x);
            bmin[2] = std::min(bmin[2], v.y);
            bmax[2] = std::max(bmax[2], v.y);
        }
    }
    if (any && geometry.clip) {
        bmin[0] = std::max(bmin[0], geometry.clipMin.x);
        bmin[2] = std::max(bmin[2], geometry.clipMin.y);
        bmax[0] = std::min(bmax[0], geometry.clipMax.x);
        bmax[2] = std::min(bmax[2], geometry.clipMax.y);
    }
    // Clipping can turn the bounds inside out: ground from x 0 to 10 with a clip from 20 to 30
    // leaves min 20 and max 10, which is caught here.
    if (!any || !(bmax[0] > bmin[0]) || !(bmax[2] > bmin[2])) return Fail(result, "no walkable area", ctx);

    float cs = settings.cellSize > 0.01f && std::isfinite(settings.cellSize) ? settings.cellSize : 0.25f;
    float longest = std::max(bmax[0] - bmin[0], bmax[2] - bmin[2]);
    // Coarsens the cells instead of failing: a map 1024 long at 0.25 would need 4096 cells, so cs
    // becomes 0.5. Everything below must use cs and not settings.cellSize; the result reports the
    // size really used.
    if (longest / cs > kMaxCellsPerSide) cs = longest / kMaxCellsPerSide;
    result.cellSize = cs;
    int width = 0, height = 0;
    rcCalcGridSize(bmin, bmax, cs, &width, &height);
    // Recast rounds to the nearest cell, so an area thinner than half a cell comes out as 0 here
    // although its bounds are valid.
    if (width <= 0 || height <= 0) return Fail(result, "no walkable area", ctx);

    const float radius = std::isfinite(settings.agentRadius) ? std::max(0.0f, settings.agentRadius) : 0.0f;
    // Recast counts in cells: 2.0 / 0.2 gives 10.
    const int walkableHeight = static_cast<int>(std::ceil(kAgentHeight / kCellHeight));
    const int walkableClimb = 1;
    // Rounded up so the margin is never noticeably smaller than the radius: 0.6 at cs 0.25 is 2.4
    // and becomes 3 cells. The small amount taken off keeps a ratio like 2.00001, which is only
    // rounding error, from costing a whole extra cell.
    const int walkableRadius = static_cast<int>(std::ceil(radius / cs - 1e-4f));

    // The ground is one flat layer, so the compact height field is filled straight from a grid
    // of cells whose centres lie inside the walkable outlines; obstacle cells get no area.
    const float origin[2] = {bmin[0], bmin[2]};
    std::vector<unsigned char> grid(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), kEmpty);
    for (const Polygon& poly : geometry.walkable) FillConvex(grid, width, height, origin, cs, poly, kEmpty, kWalkable);
    // Has to follow the ground, as it only turns walkable cells into blocked ones; painted first,
    // obstacles would find nothing to change.
    for (const Polygon& poly : geometry.obstacles) FillConvex(grid, width, height, origin, cs, poly, kWalkable, kBlocked);

    std::unique_ptr<rcCompactHeightfield, CompactFree> chf(rcAllocCompactHeightfield());
    if (!chf || !FillCompact(*chf, grid, width, height, bmin, bmax, cs, walkableHeight, walkableClimb))
        return Fail(result, "could not allocate the height field", ctx);
    // A sliver of ground can pass between all cell centres and leave the grid empty.
    if (chf->spanCount == 0) return Fail(result, "no walkable area", ctx);

    // Clears the area of cells near an edge or obstacle, so an agent's centre can follow the mesh
    // border without its body overlapping a wall. It must run before the regions, which are built
    // from walkable cells only.
    if (walkableRadius > 0 && !rcErodeWalkableArea(&ctx, walkableRadius, *chf))
        return Fail(result, "could not erode the walkable area", ctx);

    // Converts areas from world units to cells: at cs 0.25 a minRegionArea of 2 becomes 32 cells
    // and the merge size of 20 becomes 320. The minimum never falls below one cell.
    const int minRegion = std::max(1, static_cast<int>(settings.minRegionArea / (cs * cs)));
    const int mergeRegion = static_cast<int>(20.0f / (cs * cs));
    // Monotone partitioning takes half the time of watershed regions on a full map and gives
    // about as many polygons; paths are straightened afterwards either way.
    if (!rcBuildRegionsMonotone(&ctx, *chf, 0, minRegion, mergeRegion)) return Fail(result, "could not build regions", ctx);
    // Must sit between regions and contours, since contours are traced along the borders between
    // region ids.
    if (!SplitRegions(*chf, kChunkCells)) return Fail(result, "too many regions for one tile", ctx);

    std::unique_ptr<rcContourSet, ContourFree> cset(rcAllocContourSet());
    // Also in cells, so 12 units at cs 0.25 are 48. Only edges along walls are split to this
    // length.
    const int maxEdgeLen = static_cast<int>(12.0f / cs);
    if (!cset || !rcBuildContours(&ctx, *chf, 1.0f, maxEdgeLen, *cset, RC_CONTOUR_TESS_WALL_EDGES))
        return Fail(result, "could not trace contours", ctx);
    std::unique_ptr<rcPolyMesh, PolyMeshFree> pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, kVertsPerPolygon, *pmesh))
        return Fail(result, "could not build polygons", ctx);
    // Erosion can remove everything, for instance where all corridors are narrower than the agent,
    // so this is reported as its own error.
    if (pmesh->npolys <= 0) return Fail(result, "nothing walkable is left after obstacles and agent radius", ctx);
    // Vertex indices are 16 bits wide and 0xffff is reserved to mean none.
    if (pmesh->nverts >= 0xffff) return Fail(result, "too many vertices for one tile", ctx);
    // Recast leaves the flags at 0, and Detour's standard query filter accepts only polygons with
    // at least one matching flag, so without this no path would be found.
    for (int i = 0; i < pmesh->npolys; ++i) pmesh->flags[i] = 1;

    dtNavMeshCreateParams params;
    // Zero tells Detour that an input is absent, which covers the detail mesh, the off-mesh links
    // and the tile position not set below.
    std::memset(&params, 0, sizeof(params));
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    // No detail mesh: the ground is flat, so Detour's own triangulation of the polygons is exact.
    params.walkableHeight = kAgentHeight;
    // From here on sizes are in world units again, not the cell counts used for Recast.
    params.walkableRadius = radius;
    params.walkableClimb = kCellHeight;
    // The polygon vertices are stored as cell offsets from this corner, so the bounds must come
    // from the same polygon mesh.
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cs;
    params.ch = kCellHeight;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) return Fail(result, "could not create the tile data", ctx);
    NavMeshPtr mesh(dtAllocNavMesh());
    if (!mesh) {
        // Until init succeeds the tile data belongs to this function, so it is freed by hand.
        dtFree(data);
        return Fail(result, "could not allocate the mesh", ctx);
    }
    // The flag hands the data over to the mesh, which frees it when destroyed; after success it
    // must not be freed here.
    dtStatus status = mesh->init(data, dataSize, DT_TILE_FREE_DATA);
    if (dtStatusFailed(status)) {
        dtFree(data);  // not owned by the mesh when init fails
        return Fail(result, "could not initialise the mesh", ctx);
    }
    result.mesh = std::move(mesh);
    result.polygonCount = pmesh->npolys;
    return result;
}

}  // namespace engine
