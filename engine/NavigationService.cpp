/*
 * Holds one mesh record per surface (Detour mesh, query and crowd) and moves the agents registered
 * with it. Build gathers boxes from the scene, swaps in a new mesh and puts agents back on it.
 * Plan searches a path and writes it straight into the agent's crowd entry. Simulate then picks up
 * agents moved by hand, steps the crowds, and lets AfterStep copy positions back to the objects.
 * An agent's mesh_ and crowdIndex_ must agree with the record's slots, so attaching and detaching
 * go through AttachTo and Detach.
 */
#include "engine/NavigationService.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <string>

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourStatus.h>

#include "engine/Debug.h"
#include "engine/NavMeshAgent.h"
#include "engine/NavMeshBuilder.h"
#include "engine/NavMeshObstacle.h"
#include "engine/NavMeshSurface.h"
#include "engine/NavMeshWalkable.h"
#include "engine/Quaternion.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace engine {

namespace {

constexpr int kMinQueryNodes = 2048;
constexpr int kMaxQueryNodes = 65535;
constexpr int kMaxSearchPath = 2048;
// The crowd's corridors hold at most 256 polygons; longer paths are handed over in pieces and
// the crowd extends them as the agent nears the end of a piece.
constexpr int kMaxCorridor = 255;
constexpr int kMaxStraightPath = 256;
constexpr int kInitialCapacity = 64;
// Lower bound for the largest agent radius passed to the crowd, which sizes its proximity grid and
// its placement search from it.
constexpr float kCrowdGridRadius = 2.0f;
// How far beyond the surface's agent radius an agent may stand and still be placed on the mesh:
// the mesh edge lies one radius inside the walkable edge.
constexpr float kPlaceRange = 1.0f;
// After a rebuild an agent may find a new obstacle on top of it; it is moved out of it.
constexpr float kReattachRange = 4.0f;
// Tried from small to large until one hits, so a goal close to the mesh needs only a small search.
// A goal that misses even the last range has no path.
constexpr float kDestinationRanges[] = {2.0f, 8.0f, 32.0f, 128.0f};
constexpr float kHalfHeight = 2.0f;
// Movements up to this length count as rounding, not as somebody moving the object.
constexpr float kMoveEpsilon = 1e-3f;
// Separation weight per unit of agent speed.
constexpr float kSeparationPerSpeed = 1.0f;
// An agent held at its stopping distance walks on once it rests this much further away.
constexpr float kArriveSlack = 0.5f;

// The depth is dropped here, so callers must keep z themselves and hand it back through ToMap. Map
// (3, 4, 9) becomes (3, 0, 4).
void ToDetour(const Vector3& p, float* out) {
    out[0] = p.x;
    out[1] = 0.0f;
    out[2] = p.y;
}

Vector3 ToMap(const float* p, float z) { return {p[0], p[2], z}; }

float Distance2D(const float* a, const float* b) { return dtVdist2D(a, b); }

float Distance2D(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Emits eight hex digits, highest first, so failure and detail bits can both be read from the log:
// DT_FAILURE with DT_INVALID_PARAM gives "status 0x80000008".
std::string StatusText(dtStatus s) {
    std::string t = "status 0x";
    static const char* hex = "0123456789abcdef";
    for (int shift = 28; shift >= 0; shift -= 4) t += hex[(s >> shift) & 0xf];
    return t;
}

std::string Describe(const Component& c) { return c.TypeName() + " " + c.transform().Path(); }

// NaN or infinity gives the fallback, other values are raised to the minimum. For a radius, NaN
// becomes 0.5 and -1 becomes 0.01, so a bad setting never reaches the crowd's arithmetic.
float Sane(float v, float min, float fallback) { return std::isfinite(v) ? std::max(min, v) : fallback; }

struct QueryFree {
    void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};
struct CrowdFree {
    void operator()(dtCrowd* c) const { dtFreeCrowd(c); }
};

}  // namespace

// One record per surface, found by the surface's address. It can exist without a mesh, either
// before the first build or after the data was removed. Agents keep raw pointers to it, so they
// must be detached before it is erased.
struct NavigationService::Mesh {
    NavMeshSurface* surface = nullptr;
    bool active = false;
    int agentTypeID = 0;
    float agentRadius = 0.0f;
    // Declared before query and crowd because both point into it: members are destroyed in reverse
    // order, so the mesh outlives them.
    NavMeshBuilder::NavMeshPtr nav;
    std::unique_ptr<dtNavMeshQuery, QueryFree> query;
    std::unique_ptr<dtCrowd, CrowdFree> crowd;
    int capacity = 0;
    int count = 0;
    // Entry i is the agent that the crowd knows as i, or null. count is the number of entries in
    // use, and AttachTo and Detach change both together.
    std::vector<NavMeshAgent*> slots;  // by crowd index
    dtQueryFilter filter;
    int polygonCount = 0;
    float buildMs = 0.0f;

    bool usable() const { return active && nav && query && crowd; }

    // The mesh point nearest p within range on the map plane (detour coordinates out).
    bool Nearest(const Vector3& p, float range, dtPolyRef& ref, float* out) const {
        float c[3];
        ToDetour(p, c);
        // The range is half the side of a box, not a radius: with range 1 a mesh point at offset
        // (1, 1), 1.41 away, still qualifies. A caller that needs a true radius checks the
        // distance itself, as SamplePosition does.
        const float ext[3] = {range, kHalfHeight, range};
        ref = 0;
        dtStatus s = query->findNearestPoly(c, ext, &filter, &ref, out);
        if (dtStatusFailed(s)) {
            Debug::LogError("NavigationService: nearest-polygon query failed, " + StatusText(s));
            ref = 0;
        }
        // Finding nothing is a successful query with a zero reference, so it is not logged. The
        // output point means something only when this returns true.
        return ref != 0;
    }

    // Returns a copy because callers detach the agents while walking the list, and Detach writes
    // to slots.
    std::vector<NavMeshAgent*> Riders() const {
        std::vector<NavMeshAgent*> out;
        for (NavMeshAgent* a : slots)
            if (a) out.push_back(a);
        return out;
    }
};

namespace {

// Builds the full parameter set from the component's present settings, so one call serves both for
// adding an agent and for updating it.
dtCrowdAgentParams AgentParams(const NavMeshAgent& a, bool held) {
    dtCrowdAgentParams p;
    std::memset(&p, 0, sizeof(p));
    p.radius = Sane(a.radius(), 0.01f, 0.5f);
    p.height = Sane(a.height(), 0.01f, 2.0f);
    p.maxAcceleration = Sane(a.acceleration(), 0.0f, 8.0f);
    // A held agent keeps its path but gets top speed 0. That also makes its separation weight
    // below 0, so neighbours do not push it through separation.
    p.maxSpeed = held ? 0.0f : Sane(a.speed(), 0.0f, 0.0f);
    // Both ranges grow with the radius above a floor: radius 0.5 gives 4 and 15, radius 0.1 gives
    // 1 and 3.
    p.collisionQueryRange = std::max(1.0f, p.radius * 8.0f);
    p.pathOptimizationRange = std::max(2.0f, p.radius * 30.0f);
    // Separation pushes by distance, not speed, and Detour's clamp to the desired speed then
    // shrinks the whole steering by the square of the overshoot: a fixed weight made slow units
    // in a group shuffle about instead of walking on. Weighted by the unit's own speed, the push
    // stays a share of its walking pace.
    p.separationWeight = kSeparationPerSpeed * p.maxSpeed;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_SEPARATION;
    if (a.obstacleAvoidanceType() != ObstacleAvoidanceType::None) {
        p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
        // The value after None becomes 0, matching the order in which SetupCrowd fills the crowd's
        // avoidance slots.
        p.obstacleAvoidanceType = static_cast<unsigned char>(static_cast<int>(a.obstacleAvoidanceType()) - 1);
    }
    p.queryFilterType = 0;
    p.userData = const_cast<NavMeshAgent*>(&a);
    return p;
}

// Two separate reasons to stand still: the caller stopped the agent, or AfterStep found it at its
// stopping distance. Either one is enough, so clearing arrived_ does not release a stopped agent.
bool Held(const NavMeshAgent& a, bool arrived) { return a.isStopped() || arrived; }

}  // namespace

// Defined here rather than in the header because destroying the mesh records needs the complete
// Mesh type.
NavigationService::NavigationService() = default;
NavigationService::~NavigationService() = default;

void NavigationService::BeginFrame(World&) { Simulate(Time::deltaTime); }

// ---------------------------------------------------------------------------------------------
// Surfaces

NavigationService::Mesh* NavigationService::FindMesh(const NavMeshSurface& surface) const {
    for (const auto& m : meshes_)
        if (m->surface == &surface) return m.get();
    return nullptr;
}

// Creates the record on first use. Records are allocated one by one, so the reference and the
// agents' pointers stay valid when meshes_ grows.
NavigationService::Mesh& NavigationService::MeshFor(NavMeshSurface& surface) {
    if (Mesh* m = FindMesh(surface)) return *m;
    auto m = std::make_unique<Mesh>();
    m->surface = &surface;
    // A surface can be built while it is disabled. Its mesh then exists but is not usable until
    // SetSurfaceActive turns it on.
    m->active = surface.isActiveAndEnabled();
    meshes_.push_back(std::move(m));
    return *meshes_.back();
}

bool NavigationService::HasMesh(const NavMeshSurface& surface) const {
    Mesh* m = FindMesh(surface);
    return m && m->nav;
}

int NavigationService::PolygonCount(const NavMeshSurface& surface) const {
    Mesh* m = FindMesh(surface);
    return m && m->nav ? m->polygonCount : 0;
}

float NavigationService::BuildMilliseconds(const NavMeshSurface& surface) const {
    Mesh* m = FindMesh(surface);
    return m ? m->buildMs : 0.0f;
}

// Takes the agents off and frees the mesh, but keeps the record with its active flag and last
// build time. goal_ is left alone, so Build can replan to it afterwards.
void NavigationService::DropMesh(Mesh& mesh) {
    for (NavMeshAgent* a : mesh.Riders()) {
        Detach(*a);
        a->hasPath_ = false;
        a->arrived_ = false;
        a->status_ = NavMeshPathStatus::Invalid;
    }
    // The agents must be detached by now, since Detach still calls into the crowd. Crowd and query
    // go before the mesh they point to.
    mesh.crowd.reset();
    mesh.query.reset();
    mesh.nav.reset();
    mesh.capacity = 0;
    mesh.count = 0;
    mesh.slots.clear();
    mesh.polygonCount = 0;
}

// Runs in a fixed order: gather boxes, build the new mesh, drop the old one, set up query and
// crowd, then put agents back. The old mesh is dropped even when the build fails, so agents never
// walk on outdated ground.
bool NavigationService::Build(NavMeshSurface& surface) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    Mesh& mesh = MeshFor(surface);
    ++buildCount_;

    NavMeshBuilder::Settings settings;
    settings.cellSize = surface.cellSize();
    settings.agentRadius = surface.agentRadius();
    NavMeshBuilder::Geometry geometry;

    const Vector3 size = surface.size();
    // With no width or height there is no clip rectangle. Sources are then taken whole, while
    // Volume mode adds no walkable polygon at all.
    if (size.x != 0.0f && size.y != 0.0f) {
        NavMeshBuilder::Polygon box = NavMeshBuilder::BoxFootprint(surface.transform(), surface.center(), size);
        if (!box.empty()) {
            geometry.clip = true;
            // The clip is the axis-aligned bounds of the footprint, so a rotated volume covers
            // more than itself: a 2 by 2 box turned by 45 degrees clips to about 2.83 by 2.83.
            geometry.clipMin = geometry.clipMax = box.front();
            for (Vector2 v : box) {
                geometry.clipMin = {std::min(geometry.clipMin.x, v.x), std::min(geometry.clipMin.y, v.y)};
                geometry.clipMax = {std::max(geometry.clipMax.x, v.x), std::max(geometry.clipMax.y, v.y)};
            }
        }
    }
    World& world = surface.world();
    if (surface.collect() == NavMeshSurface::CollectMode::Volume) {
        // The corners run (min, min), (max, min), (max, max), (min, max), which is the
        // counter-clockwise order that Polygon requires.
        if (geometry.clip)
            geometry.walkable.push_back({geometry.clipMin,
                                         {geometry.clipMax.x, geometry.clipMin.y},
                                         geometry.clipMax,
                                         {geometry.clipMin.x, geometry.clipMax.y}});
    } else {
        for (NavMeshWalkable* w : world.FindObjectsOfType<NavMeshWalkable>()) {
            // Layer 3 is tested with bit value 8. The default mask of -1 has all bits set and
            // takes pieces on every layer.
            if (!w->isActiveAndEnabled() || w->gameObject().isDestroying() ||
                !(surface.layerMask() & (1 << w->layer())))
                continue;
            geometry.walkable.push_back(NavMeshBuilder::BoxFootprint(w->transform(), w->center(), w->size()));
        }
    }
    for (NavMeshObstacle* o : world.FindObjectsOfType<NavMeshObstacle>()) {
        // An obstacle destroyed this frame (a wall knocked out for an opening) is gone already.
        if (!o->isActiveAndEnabled() || !o->carve() || o->gameObject().isDestroying()) continue;
        // Only the flag for this kind of surface is asked, so an obstacle with both flags cuts
        // ground and air, and one with neither cuts nothing.
        if (surface.air() ? !o->affectsAir() : !o->affectsGround()) continue;
        geometry.obstacles.push_back(NavMeshBuilder::BoxFootprint(o->transform(), o->center(), o->size()));
    }

    NavMeshBuilder::Result result = NavMeshBuilder::Build(settings, geometry);
    // The small factor keeps float rounding from raising the warning: for a requested 0.25 the
    // used size must exceed 0.25025. Requests of 0.01 or less are raised without a warning.
    if (result.mesh && settings.cellSize > 0.01f && result.cellSize > settings.cellSize * 1.001f)
        Debug::LogWarning(Describe(surface) + ": the area is too large for cell size " + std::to_string(settings.cellSize) +
                          "; built with " + std::to_string(result.cellSize));

    // Riders and their path flags are saved first because DropMesh empties slots and clears
    // hasPath_.
    std::vector<NavMeshAgent*> riders = mesh.Riders();
    std::vector<bool> hadPath;
    for (NavMeshAgent* a : riders) hadPath.push_back(a->hasPath_);
    DropMesh(mesh);
    // Type and radius are copied at build time. Changing them on the surface has no effect on
    // agent matching or search ranges until the next build.
    mesh.agentTypeID = surface.agentTypeID();
    mesh.agentRadius = std::max(0.0f, surface.agentRadius());

    bool ok = false;
    if (!result.mesh) {
        Debug::LogError(Describe(surface) + ": " + result.error +
                        "; the surface stays empty and its agents are off the mesh");
    } else {
        mesh.nav = std::move(result.mesh);
        mesh.query.reset(dtAllocNavMeshQuery());
        // Enough search nodes to explore the whole mesh, so a long path is never cut short.
        const int nodes = std::clamp(result.polygonCount + 16, kMinQueryNodes, kMaxQueryNodes);
        // The node count follows the mesh within its limits: 100 polygons give 2048 nodes, 3000
        // give 3016, and anything above 65519 gives 65535.
        dtStatus s = mesh.query ? mesh.query->init(mesh.nav.get(), nodes) : DT_FAILURE;
        if (dtStatusFailed(s)) {
            Debug::LogError(Describe(surface) + ": could not set up path queries, " + StatusText(s));
            mesh.query.reset();
            mesh.nav.reset();
        } else {
            // Doubles from 64 until all former riders fit, so 100 riders get 128 places and
            // putting them back does not have to grow the crowd.
            int capacity = kInitialCapacity;
            while (capacity < static_cast<int>(riders.size())) capacity *= 2;
            mesh.crowd.reset(dtAllocCrowd());
            if (!mesh.crowd || !mesh.crowd->init(capacity, std::max(kCrowdGridRadius, mesh.agentRadius), mesh.nav.get())) {
                Debug::LogError(Describe(surface) + ": could not set up the crowd");
                // All three parts are cleared together, so HasMesh and usable() both report an
                // empty surface instead of one that is half set up.
                mesh.crowd.reset();
                mesh.query.reset();
                mesh.nav.reset();
            } else {
                SetupCrowd(mesh, capacity);
                mesh.polygonCount = result.polygonCount;
                ok = true;
            }
        }
    }

    // The agents that were on the old mesh go onto the new one; their paths are replanned and
    // reported stale. Agents that were waiting for a mesh of this type get onto it too.
    for (std::size_t i = 0; i < riders.size(); ++i) {
        NavMeshAgent& a = *riders[i];
        // Set for riders that had a path even when replanning succeeds, since the new route may
        // differ. SetDestination and ResetPath clear it.
        a.stale_ = hadPath[i];
        if (ok && mesh.usable() && a.agentTypeID_ == mesh.agentTypeID) {
            dtPolyRef ref = 0;
            float pt[3];
            // The search starts from the agent's last position on the old mesh; with a surface
            // radius of 0.5 the range is 4.5. The hadPath test comes last on purpose: a rider
            // without a path is still attached, then falls through to the lines that leave it
            // without one.
            if (mesh.Nearest(a.next_, kReattachRange + mesh.agentRadius, ref, pt) && AttachTo(a, mesh, ToMap(pt, a.next_.z)) &&
                hadPath[i]) {
                Plan(a, a.goal_);
                continue;
            }
        }
        a.hasPath_ = false;
        a.status_ = hadPath[i] ? NavMeshPathStatus::Invalid : a.status_;
    }
    if (ok && mesh.usable())
        for (NavMeshAgent* a : agents_)
            if (!a->mesh_ && a->agentTypeID_ == mesh.agentTypeID) TryAttach(*a, kPlaceRange);

    // Covers the whole call, including putting agents back and replanning their paths.
    mesh.buildMs = std::chrono::duration<float, std::milli>(Clock::now() - start).count();
    return ok;
}

// Must follow each successful crowd init: it matches slots to the new capacity and fills the
// avoidance presets. It empties slots without detaching, so no agent may still be attached.
void NavigationService::SetupCrowd(Mesh& mesh, int capacity) {
    mesh.capacity = capacity;
    mesh.count = 0;
    mesh.slots.assign(static_cast<std::size_t>(capacity), nullptr);
    // Low, medium, good and high quality, as ObstacleAvoidanceType lists them after None.
    static const unsigned char divs[] = {5, 5, 7, 7};
    static const unsigned char rings[] = {2, 2, 2, 3};
    static const unsigned char depth[] = {1, 2, 3, 3};
    for (int i = 0; i < 4; ++i) {
        dtObstacleAvoidanceParams p;
        // Slot 0 serves as the base for all four, even after the first pass has changed it. This
        // works because the four fields changed there are set again for each preset.
        std::memcpy(&p, mesh.crowd->getObstacleAvoidanceParams(0), sizeof(p));
        p.velBias = 0.4f;
        p.adaptiveDivs = divs[i];
        p.adaptiveRings = rings[i];
        p.adaptiveDepth = depth[i];
        mesh.crowd->setObstacleAvoidanceParams(i, &p);
    }
}

// The record itself stays, so the surface can be built again and keeps its active state.
void NavigationService::RemoveData(NavMeshSurface& surface) {
    if (Mesh* m = FindMesh(surface)) DropMesh(*m);
}

// Switching on before any build creates an empty record, and switching off without a record does
// nothing.
void NavigationService::SetSurfaceActive(NavMeshSurface& surface, bool active) {
    Mesh* m = FindMesh(surface);
    if (!m) {
        if (!active) return;
        m = &MeshFor(surface);
    }
    m->active = active;
    if (!active) {
        // Agents leave and lose their paths as in DropMesh, but mesh, query and crowd are kept for
        // the next time the surface is enabled.
        for (NavMeshAgent* a : m->Riders()) {
            Detach(*a);
            a->hasPath_ = false;
            a->arrived_ = false;
            a->status_ = NavMeshPathStatus::Invalid;
        }
        return;
    }
    if (m->usable())
        for (NavMeshAgent* a : agents_)
            if (!a->mesh_ && a->agentTypeID_ == m->agentTypeID) TryAttach(*a, kPlaceRange);
}

void NavigationService::RemoveSurface(NavMeshSurface& surface) {
    for (auto it = meshes_.begin(); it != meshes_.end(); ++it)
        if ((*it)->surface == &surface) {
            // Agents must let go of the record before it is freed, or their mesh_ would point to
            // released memory. The loop ends right after the erase because the iterator is no
            // longer valid.
            DropMesh(**it);
            meshes_.erase(it);
            return;
        }
}

// ---------------------------------------------------------------------------------------------
// Agents on and off the mesh

void NavigationService::AddAgent(NavMeshAgent& agent) {
    // A list index of 0 or more means already registered, so adding twice is harmless.
    if (agent.listIndex_ >= 0) return;
    agent.listIndex_ = static_cast<int>(agents_.size());
    agents_.push_back(&agent);
    agent.service_ = this;
    agent.next_ = agent.transform().position();
    // No position has been written yet, so Simulate must not compare the object with an old
    // written_ value and take the difference for a move by hand.
    agent.hasWritten_ = false;
    TryAttach(agent, kPlaceRange);
}

void NavigationService::RemoveAgent(NavMeshAgent& agent) {
    Detach(agent);
    if (agent.listIndex_ >= 0 && agent.listIndex_ < static_cast<int>(agents_.size()) &&
        agents_[static_cast<std::size_t>(agent.listIndex_)] == &agent) {
        // The last agent fills the gap, which makes removal constant time but changes the order:
        // removing A from A, B, C leaves C, B. The moved agent's index must be updated with it. If
        // the agent is itself the last, its index is cleared below.
        NavMeshAgent* last = agents_.back();
        agents_[static_cast<std::size_t>(agent.listIndex_)] = last;
        last->listIndex_ = agent.listIndex_;
        agents_.pop_back();
    }
    agent.listIndex_ = -1;
    agent.hasPath_ = false;
    agent.stale_ = false;
    agent.arrived_ = false;
    agent.status_ = NavMeshPathStatus::Complete;
}

bool NavigationService::TryAttach(NavMeshAgent& agent, float range) {
    // Noted even when the attempt fails. Simulate compares both values to avoid searching again
    // every frame for an agent that has not moved and has no new surface to try.
    agent.lastAttachTry_ = agent.next_;
    agent.lastAttachBuild_ = buildCount_;
    Mesh* best = nullptr;
    float bestDistance = 0.0f;
    Vector3 bestPoint;
    float c[3];
    ToDetour(agent.next_, c);
    for (const auto& m : meshes_) {
        if (!m->usable() || m->agentTypeID != agent.agentTypeID_) continue;
        dtPolyRef ref = 0;
        float pt[3];
        if (!m->Nearest(agent.next_, range + m->agentRadius, ref, pt)) continue;
        float d = Distance2D(c, pt);
        // Strictly nearer wins, so at equal distance the surface that was registered first is
        // kept.
        if (!best || d < bestDistance) {
            best = m.get();
            bestDistance = d;
            bestPoint = ToMap(pt, agent.next_.z);
        }
    }
    return best && AttachTo(agent, *best, bestPoint);
}

// Expects a usable mesh and a point on or near it. It leaves the path flags alone; a caller that
// wants the old path back must call Plan, because the new crowd entry has none.
bool NavigationService::AttachTo(NavMeshAgent& agent, Mesh& mesh, const Vector3& point) {
    if (agent.mesh_) Detach(agent);
    // A full crowd of 64 is replaced by one of 128 before adding. This agent is detached already,
    // so ResetCrowd does not move it along with the others.
    if (mesh.count >= mesh.capacity) ResetCrowd(mesh, std::max(kInitialCapacity, mesh.capacity * 2));
    float pos[3];
    ToDetour(point, pos);
    dtCrowdAgentParams params = AgentParams(agent, Held(agent, agent.arrived_));
    int idx = mesh.crowd->addAgent(pos, &params);
    if (idx < 0) {
        Debug::LogError(Describe(agent) + ": the crowd of " + Describe(*mesh.surface) + " refused the agent");
        return false;
    }
    const dtCrowdAgent* ag = mesh.crowd->getAgent(idx);
    // The crowd accepts an agent it could not place on a polygon but marks it invalid, so that
    // entry is taken out again before anything refers to it.
    if (!ag || ag->state != DT_CROWDAGENT_STATE_WALKING) {
        mesh.crowd->removeAgent(idx);
        return false;
    }
    mesh.slots[static_cast<std::size_t>(idx)] = &agent;
    ++mesh.count;
    agent.mesh_ = &mesh;
    agent.crowdIndex_ = idx;
    // The crowd may have shifted the point onto the mesh, so its position is taken over, and the
    // object is moved there at once when the agent drives it.
    agent.next_ = ToMap(ag->npos, point.z);
    if (agent.updatePosition_) WriteTransform(agent);
    return true;
}

// Does nothing for an agent that is off the mesh. Path flags and goal_ survive, which lets
// Teleport and ResetCrowd replan afterwards; callers that end the path clear the flags themselves.
void NavigationService::Detach(NavMeshAgent& agent) {
    Mesh* mesh = agent.mesh_;
    if (!mesh) return;
    if (mesh->crowd && agent.crowdIndex_ >= 0 && agent.crowdIndex_ < mesh->capacity) {
        mesh->crowd->removeAgent(agent.crowdIndex_);
        mesh->slots[static_cast<std::size_t>(agent.crowdIndex_)] = nullptr;
        --mesh->count;
    }
    agent.mesh_ = nullptr;
    agent.crowdIndex_ = -1;
}

// A Detour crowd has a fixed size, so growing means making a new one and moving everybody over.
// Their paths live in the old crowd's entries and are searched again from goal_.
void NavigationService::ResetCrowd(Mesh& mesh, int capacity) {
    std::vector<NavMeshAgent*> riders = mesh.Riders();
    for (NavMeshAgent* a : riders) Detach(*a);
    std::unique_ptr<dtCrowd, CrowdFree> crowd(dtAllocCrowd());
    if (!crowd || !crowd->init(capacity, std::max(kCrowdGridRadius, mesh.agentRadius), mesh.nav.get())) {
        Debug::LogError(Describe(*mesh.surface) + ": could not grow the crowd to " + std::to_string(capacity) + " agents");
        capacity = mesh.capacity;  // keep the old crowd and its size
        crowd.reset();
    }
    // If the larger crowd could not be made, the old one is still in place and now empty. The
    // riders go back into it and the agent that needed the extra place is refused.
    if (crowd) {
        mesh.crowd = std::move(crowd);
        SetupCrowd(mesh, capacity);
    } else {
        mesh.count = 0;
    }
    for (NavMeshAgent* a : riders)
        if (AttachTo(*a, mesh, a->next_) && a->hasPath_) Plan(*a, a->goal_);
}

// Leaves and re-enters the crowd instead of changing the position in place, so corridor,
// neighbours and velocity start afresh. The agent may get another crowd index.
void NavigationService::Teleport(NavMeshAgent& agent, Mesh& mesh, const Vector3& point) {
    Detach(agent);
    if (AttachTo(agent, mesh, point)) {
        if (agent.hasPath_) Plan(agent, agent.goal_);
    } else {
        agent.hasPath_ = false;
        agent.status_ = NavMeshPathStatus::Invalid;
    }
}

void NavigationService::Reattach(NavMeshAgent& agent) {
    if (agent.listIndex_ < 0) return;
    // Flag and goal are saved before the path is cleared. The agent may land on a different
    // surface, where the path is planned anew.
    bool hadPath = agent.hasPath_;
    Vector3 goal = agent.goal_;
    Detach(agent);
    agent.hasPath_ = false;
    if (TryAttach(agent, kPlaceRange) && hadPath) Plan(agent, goal);
}

// Moves the object on the map plane only and keeps its depth.
void NavigationService::WriteTransform(NavMeshAgent& agent) {
    Transform& t = agent.transform();
    Vector3 p = t.position();
    p.x = agent.next_.x;
    p.y = agent.next_.y;
    t.setPosition(p);
    // Reads the position back instead of storing p, so that Simulate later compares against what
    // the transform really reports, including any rounding by parent transforms.
    agent.written_ = t.position();
    agent.next_.z = p.z;
    agent.hasWritten_ = true;
}

void NavigationService::ApplyParameters(NavMeshAgent& agent) {
    if (!agent.mesh_) return;
    // Must be called whenever arrived_ or a setting changes, because the hold exists in the crowd
    // only as a top speed of 0.
    dtCrowdAgentParams params = AgentParams(agent, Held(agent, agent.arrived_));
    agent.mesh_->crowd->updateAgentParameters(agent.crowdIndex_, &params);
}

void NavigationService::ParametersChanged(NavMeshAgent& agent) { ApplyParameters(agent); }

// ---------------------------------------------------------------------------------------------
// Paths

bool NavigationService::Plan(NavMeshAgent& agent, const Vector3& goal) {
    // The agent must be on a mesh; callers check this or have just attached it.
    Mesh& mesh = *agent.mesh_;
    dtCrowdAgent* ag = mesh.crowd->getEditableAgent(agent.crowdIndex_);
    // Each failure ends the same way: the agent stays on the mesh without a target, and an arrival
    // hold from an earlier path is lifted.
    auto fail = [&] {
        mesh.crowd->resetMoveTarget(agent.crowdIndex_);
        agent.hasPath_ = false;
        agent.arrived_ = false;
        agent.status_ = NavMeshPathStatus::Invalid;
        ApplyParameters(agent);
        return false;
    };
    if (!ag || !std::isfinite(goal.x) || !std::isfinite(goal.y)) return fail();

    dtPolyRef endRef = 0;
    float endPoint[3];
    // If the mesh lies wholly 20 units to one side of the goal, ranges 2 and 8 miss it and 32
    // finds it. The goal is then moved to that mesh point.
    for (float range : kDestinationRanges)
        if (mesh.Nearest(goal, range, endRef, endPoint)) break;
    if (!endRef) return fail();

    std::vector<dtPolyRef> path(kMaxSearchPath);
    int n = 0;
    // Starts from the polygon the crowd has the agent on, not from a new nearest search, so that
    // the path joins its present corridor.
    dtStatus s = mesh.query->findPath(ag->corridor.getFirstPoly(), endRef, ag->npos, endPoint, &mesh.filter, path.data(), &n,
                                      kMaxSearchPath);
    if (dtStatusFailed(s) || n <= 0) {
        Debug::LogError(Describe(agent) + ": path search failed, " + StatusText(s));
        return fail();
    }
    // A search that cannot reach the goal still succeeds and returns the way to the nearest
    // polygon it found. The last polygon is compared as well, to catch any path that ends
    // elsewhere.
    const bool partial = dtStatusDetail(s, DT_PARTIAL_RESULT) || path[static_cast<std::size_t>(n - 1)] != endRef;
    float endPos[3];
    dtVcopy(endPos, endPoint);
    if (partial) {
        // The goal's own point is not on the last polygon, so the path ends at the point of that
        // polygon nearest to it.
        s = mesh.query->closestPointOnPoly(path[static_cast<std::size_t>(n - 1)], endPoint, endPos, nullptr);
        if (dtStatusFailed(s)) {
            Debug::LogError(Describe(agent) + ": could not end a partial path, " + StatusText(s));
            return fail();
        }
    }
    const int keep = std::min(n, kMaxCorridor);
    float corridorEnd[3];
    dtVcopy(corridorEnd, endPos);
    // With 600 polygons the crowd gets the first 255, and the corridor ends at the point of the
    // 255th that is nearest to the real end.
    if (keep < n) {
        s = mesh.query->closestPointOnPoly(path[static_cast<std::size_t>(keep - 1)], endPos, corridorEnd, nullptr);
        if (dtStatusFailed(s)) {
            Debug::LogError(Describe(agent) + ": could not cut a long path, " + StatusText(s));
            return fail();
        }
    }
    // Hand the path to the crowd as a finished request, so it takes effect in the next step.
    ag->corridor.setCorridor(corridorEnd, path.data(), keep);
    ag->boundary.reset();
    ag->partial = partial;
    // The target is the last polygon of the whole path, not of the piece. The crowd sees that the
    // corridor stops short of it and extends it. For a partial path it is the polygon reached, so
    // the crowd does not keep searching for the unreachable one.
    ag->targetRef = path[static_cast<std::size_t>(n - 1)];
    dtVcopy(ag->targetPos, endPos);
    ag->targetPathqRef = DT_PATHQ_INVALID;
    ag->targetReplan = false;
    ag->targetReplanTime = 0.0f;
    ag->targetState = DT_CROWDAGENT_TARGET_VALID;

    // goal_ keeps the wanted point for later replanning, pathEnd_ is where this path really stops.
    // The goal argument may refer to agent.goal_ itself; its z is written back unchanged, so the
    // next line still reads the right depth.
    agent.goal_ = ToMap(endPoint, goal.z);
    agent.pathEnd_ = ToMap(endPos, goal.z);
    agent.hasPath_ = true;
    agent.arrived_ = false;
    agent.status_ = partial ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
    ApplyParameters(agent);
    return true;
}

bool NavigationService::SetDestination(NavMeshAgent& agent, const Vector3& target) {
    // The target is not remembered while off the mesh, so the caller must set it again once the
    // agent is placed.
    if (!agent.mesh_) {
        agent.hasPath_ = false;
        agent.status_ = NavMeshPathStatus::Invalid;
        return false;
    }
    agent.stale_ = false;
    return Plan(agent, target);
}

void NavigationService::ResetPath(NavMeshAgent& agent) {
    if (agent.mesh_) agent.mesh_->crowd->resetMoveTarget(agent.crowdIndex_);
    agent.hasPath_ = false;
    agent.stale_ = false;
    agent.arrived_ = false;
    // Having no path on request counts as Complete, unlike the Invalid left by a failed plan.
    agent.status_ = NavMeshPathStatus::Complete;
    ApplyParameters(agent);
}

bool NavigationService::Warp(NavMeshAgent& agent, const Vector3& position) {
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) {
        Debug::LogError(Describe(agent) + ": Warp to a position that is not a number");
        return false;
    }
    // The nearest mesh point of the agent's type, over all its surfaces.
    Mesh* best = nullptr;
    float bestDistance = 0.0f;
    // Stays the requested position when no mesh is near, so an agent that is off the mesh still
    // goes exactly there.
    Vector3 bestPoint = position;
    float c[3];
    ToDetour(position, c);
    for (const auto& m : meshes_) {
        if (!m->usable() || m->agentTypeID != agent.agentTypeID_) continue;
        dtPolyRef ref = 0;
        float pt[3];
        if (!m->Nearest(position, kPlaceRange + m->agentRadius, ref, pt)) continue;
        float d = Distance2D(c, pt);
        if (!best || d < bestDistance) {
            best = m.get();
            bestDistance = d;
            bestPoint = ToMap(pt, position.z);
        }
    }

    if (agent.listIndex_ < 0 || !agent.mesh_) {
        // Switched off or waiting for a mesh: the object goes there and the agent is placed when
        // it can be.
        agent.next_ = bestPoint;
        // An unregistered agent moves its object even with updatePosition_ off, because AddAgent
        // will read the starting point from the transform and overwrite next_.
        if (agent.updatePosition_ || agent.listIndex_ < 0) agent.transform().setPosition(bestPoint);
        if (agent.listIndex_ >= 0) TryAttach(agent, kPlaceRange);
        return best != nullptr;
    }
    // An agent on a mesh is not warped off it: with no mesh near the position it stays where it is
    // and keeps its path.
    if (!best) return false;
    // The depth has to be written before Teleport, because WriteTransform keeps whatever z the
    // object has.
    agent.next_.z = position.z;
    if (agent.updatePosition_) {
        Vector3 p = agent.transform().position();
        agent.transform().setPosition({p.x, p.y, position.z});
    }
    Teleport(agent, *best, bestPoint);
    return agent.mesh_ != nullptr;
}

void NavigationService::SetVelocity(NavMeshAgent& agent, const Vector3& velocity) {
    if (!agent.mesh_ || !std::isfinite(velocity.x) || !std::isfinite(velocity.y)) return;
    dtCrowdAgent* ag = agent.mesh_->crowd->getEditableAgent(agent.crowdIndex_);
    if (!ag) return;
    // Replaces the current velocity; the next crowd step steers on from it within the agent's
    // acceleration.
    ag->vel[0] = velocity.x;
    ag->vel[1] = 0.0f;
    ag->vel[2] = velocity.y;
}

Vector3 NavigationService::Velocity(const NavMeshAgent& agent) const {
    if (!agent.mesh_) return {};
    const dtCrowdAgent* ag = agent.mesh_->crowd->getAgent(agent.crowdIndex_);
    return ag ? ToMap(ag->vel, 0.0f) : Vector3();
}

Vector3 NavigationService::DesiredVelocity(const NavMeshAgent& agent) const {
    if (!agent.mesh_) return {};
    const dtCrowdAgent* ag = agent.mesh_->crowd->getAgent(agent.crowdIndex_);
    // This is what steering asks for before obstacle avoidance and the acceleration limit, so it
    // can differ from Velocity.
    return ag ? ToMap(ag->dvel, 0.0f) : Vector3();
}

Vector3 NavigationService::SteeringTarget(const NavMeshAgent& agent) const {
    if (!agent.mesh_ || !agent.hasPath_) return agent.next_;
    const dtCrowdAgent* ag = agent.mesh_->crowd->getAgent(agent.crowdIndex_);
    if (!ag || ag->targetState != DT_CROWDAGENT_TARGET_VALID) return agent.next_;
    if (ag->ncorners > 0) return ToMap(ag->cornerVerts, agent.next_.z);
    // Before the first step the crowd has not looked for corners yet.
    float pts[2 * 3];
    int n = 0;
    const dtPathCorridor& c = ag->corridor;
    dtStatus s = agent.mesh_->query->findStraightPath(c.getPos(), c.getTarget(), c.getPath(), c.getPathCount(), pts,
                                                      nullptr, nullptr, &n, 2);
    if (dtStatusFailed(s) || n <= 0) return agent.next_;
    // The first point is the agent's own position, so the second is the corner to walk to. With
    // one point there is nothing further to steer at.
    return ToMap(n > 1 ? pts + 3 : pts, agent.next_.z);
}

float NavigationService::RemainingDistance(const NavMeshAgent& agent) const {
    if (!agent.hasPath_ || !agent.mesh_) return 0.0f;
    const dtCrowdAgent* ag = agent.mesh_->crowd->getAgent(agent.crowdIndex_);
    if (!ag) return 0.0f;
    float npos[3];
    dtVcopy(npos, ag->npos);
    float end[3];
    ToDetour(agent.pathEnd_, end);
    const dtPathCorridor& c = ag->corridor;
    // Without a valid corridor there are no corners to follow, so the straight distance is used.
    if (ag->targetState != DT_CROWDAGENT_TARGET_VALID || c.getPathCount() == 0) return Distance2D(npos, end);
    std::vector<float> pts(kMaxStraightPath * 3);
    int n = 0;
    dtStatus s = agent.mesh_->query->findStraightPath(c.getPos(), c.getTarget(), c.getPath(), c.getPathCount(), pts.data(),
                                                      nullptr, nullptr, &n, kMaxStraightPath);
    if (dtStatusFailed(s) || n <= 0) {
        Debug::LogError(Describe(agent) + ": could not measure the path, " + StatusText(s));
        return Distance2D(npos, end);
    }
    float sum = Distance2D(npos, pts.data());
    // Legs of 3 and 4 inside the corridor plus 10 from its end to the real end give 17. For a path
    // that fits in one piece the last term is about 0.
    for (int i = 1; i < n; ++i) sum += Distance2D(&pts[static_cast<std::size_t>(i - 1) * 3], &pts[static_cast<std::size_t>(i) * 3]);
    // A long path handed over in pieces: the rest as the crow flies.
    sum += Distance2D(c.getTarget(), end);
    return sum;
}

bool NavigationService::CalculatePath(const NavMeshAgent& agent, const Vector3& target, NavMeshPath& path) const {
    path.Clear();
    if (!agent.mesh_) return false;
    return CalculatePath(agent.next_, target, agent.agentTypeID_, path);
}

bool NavigationService::CalculatePath(const Vector3& from, const Vector3& to, int agentTypeID, NavMeshPath& path) const {
    // Cleared first and filled only after every step has succeeded, so a failed call leaves no
    // corners and status Invalid.
    path.Clear();
    const Mesh* mesh = nullptr;
    dtPolyRef startRef = 0;
    float startPt[3];
    float bestDistance = 0.0f;
    float c[3];
    ToDetour(from, c);
    for (const auto& m : meshes_) {
        if (!m->usable() || m->agentTypeID != agentTypeID) continue;
        dtPolyRef ref = 0;
        float pt[3];
        if (!m->Nearest(from, kPlaceRange + m->agentRadius, ref, pt)) continue;
        float d = Distance2D(c, pt);
        // The mesh nearest to the start is the one searched. The destination is then looked up on
        // that mesh alone, so a path never crosses from one surface to another.
        if (!mesh || d < bestDistance) {
            mesh = m.get();
            bestDistance = d;
            startRef = ref;
            dtVcopy(startPt, pt);
        }
    }
    if (!mesh || !std::isfinite(to.x) || !std::isfinite(to.y)) return false;
    dtPolyRef endRef = 0;
    float endPt[3];
    for (float range : kDestinationRanges)
        if (mesh->Nearest(to, range, endRef, endPt)) break;
    if (!endRef) return false;

    std::vector<dtPolyRef> polys(kMaxSearchPath);
    int n = 0;
    dtStatus s = mesh->query->findPath(startRef, endRef, startPt, endPt, &mesh->filter, polys.data(), &n, kMaxSearchPath);
    if (dtStatusFailed(s) || n <= 0) {
        Debug::LogError("NavigationService: path search failed, " + StatusText(s));
        return false;
    }
    const bool partial = dtStatusDetail(s, DT_PARTIAL_RESULT) || polys[static_cast<std::size_t>(n - 1)] != endRef;
    float endPos[3];
    dtVcopy(endPos, endPt);
    if (partial) {
        s = mesh->query->closestPointOnPoly(polys[static_cast<std::size_t>(n - 1)], endPt, endPos, nullptr);
        if (dtStatusFailed(s)) {
            Debug::LogError("NavigationService: could not end a partial path, " + StatusText(s));
            return false;
        }
    }
    // This path is not handed to a crowd, so the 255-polygon limit does not apply and the whole
    // route is straightened at once.
    std::vector<float> pts(static_cast<std::size_t>(kMaxSearchPath) * 3);
    int count = 0;
    s = mesh->query->findStraightPath(startPt, endPos, polys.data(), n, pts.data(), nullptr, nullptr, &count, kMaxSearchPath);
    if (dtStatusFailed(s) || count <= 0) {
        Debug::LogError("NavigationService: could not straighten a path, " + StatusText(s));
        return false;
    }
    // All corners take the depth of the start point, since the mesh has none.
    for (int i = 0; i < count; ++i) path.corners_.push_back(ToMap(&pts[static_cast<std::size_t>(i) * 3], from.z));
    path.status_ = partial ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
    return true;
}

bool NavigationService::SamplePosition(const Vector3& point, float maxDistance, int agentTypeID, Vector3& hit) const {
    // The negated comparison rejects NaN as well as negative distances. hit is left untouched
    // unless a point is found.
    if (!std::isfinite(point.x) || !std::isfinite(point.y) || !(maxDistance >= 0.0f)) return false;
    bool found = false;
    float bestDistance = 0.0f;
    float c[3];
    ToDetour(point, c);
    for (const auto& m : meshes_) {
        if (!m->usable() || m->agentTypeID != agentTypeID) continue;
        dtPolyRef ref = 0;
        float pt[3];
        if (!m->Nearest(point, maxDistance, ref, pt)) continue;
        float d = Distance2D(c, pt);
        // Nearest searches a box, so the true distance is checked here: with maxDistance 1 a point
        // at offset (1, 1) is refused.
        if (d <= maxDistance && (!found || d < bestDistance)) {
            found = true;
            bestDistance = d;
            hit = ToMap(pt, point.z);
        }
    }
    return found;
}

// ---------------------------------------------------------------------------------------------
// The frame

void NavigationService::Simulate(float dt) {
    // Agents moved by hand follow their objects; agents off the mesh try again once they moved
    // or a surface was built.
    for (std::size_t i = 0; i < agents_.size(); ++i) {
        NavMeshAgent& a = *agents_[i];
        if (!a.mesh_) {
            Vector3 at = a.updatePosition_ ? a.transform().position() : a.next_;
            // The build count lets an agent that stands still try again after any surface was
            // built, even one of another type.
            if (Distance2D(at, a.lastAttachTry_) > kMoveEpsilon || a.lastAttachBuild_ != buildCount_) {
                a.next_ = at;
                TryAttach(a, kPlaceRange);
            }
            continue;
        }
        if (a.updatePosition_ && a.hasWritten_) {
            Vector3 at = a.transform().position();
            // The object is no longer where WriteTransform left it, so something else moved it and
            // the crowd must follow.
            if (Distance2D(at, a.written_) > kMoveEpsilon) {
                a.next_ = at;
                dtPolyRef ref = 0;
                float pt[3];
                Mesh& mesh = *a.mesh_;
                // The current mesh is tried first, because staying on it keeps the goal. Otherwise
                // the path is given up and any surface of the agent's type may take the agent.
                if (mesh.Nearest(at, kPlaceRange + mesh.agentRadius, ref, pt)) {
                    Teleport(a, mesh, ToMap(pt, at.z));
                } else {
                    Detach(a);
                    a.hasPath_ = false;
                    a.status_ = NavMeshPathStatus::Invalid;
                    TryAttach(a, kPlaceRange);
                }
            }
        }
    }
    // A zero or NaN time step ends the call here: moves by hand have been taken over, but nobody
    // walks.
    if (!(dt > 0.0f)) return;
    for (const auto& m : meshes_)
        if (m->usable() && m->count > 0) m->crowd->update(dt, nullptr);
    // Runs after all crowds have stepped. An agent that got lost in its crowd is detached here
    // without disturbing the loop, since it stays in agents_.
    for (std::size_t i = 0; i < agents_.size(); ++i)
        if (agents_[i]->mesh_) AfterStep(*agents_[i], dt);
}

void NavigationService::AfterStep(NavMeshAgent& agent, float dt) {
    Mesh& mesh = *agent.mesh_;
    const dtCrowdAgent* ag = mesh.crowd->getAgent(agent.crowdIndex_);
    // The crowd can lose an agent when no polygon is left near it. It is detached and retried from
    // Simulate like any other agent off the mesh.
    if (!ag || !ag->active || ag->state == DT_CROWDAGENT_STATE_INVALID) {
        Detach(agent);
        agent.hasPath_ = false;
        agent.status_ = NavMeshPathStatus::Invalid;
        return;
    }
    agent.next_.x = ag->npos[0];
    agent.next_.y = ag->npos[2];
    if (agent.updatePosition_) WriteTransform(agent);
    if (agent.updateRotation_) {
        Vector3 dir(ag->vel[0], ag->vel[2], 0.0f);
        // Below a speed of 0.001 the direction is meaningless, so a standing agent keeps its
        // facing.
        if (dir.sqrMagnitude() > 1e-6f) {
            Transform& t = agent.transform();
            Quaternion want = Quaternion::LookRotation(dir, Vector3(0.0f, 0.0f, -1.0f));
            // Turns by at most angularSpeed_ times dt in this step. A negative speed counts as 0
            // instead of turning the agent away.
            t.setRotation(Quaternion::RotateTowards(t.rotation(), want, std::max(0.0f, agent.angularSpeed_) * dt));
        }
    }
    // Arrival applies only to a walking agent with a stopping distance above 0. Otherwise a hold
    // left from before is lifted, or the agent would stay at top speed 0.
    if (!agent.hasPath_ || agent.stopped_ || !(agent.stoppingDistance_ > 0.0f)) {
        if (agent.arrived_) {
            agent.arrived_ = false;
            ApplyParameters(agent);
        }
        return;
    }
    float end[3];
    ToDetour(agent.pathEnd_, end);
    if (!agent.arrived_) {
        // Only the last piece of the path ends at the real end.
        if (ag->targetState != DT_CROWDAGENT_TARGET_VALID || ag->ncorners <= 0 ||
            !(ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END) || Distance2D(ag->corridor.getTarget(), end) > 0.01f)
            return;
        // Measured along the corners, so a goal close by behind a wall does not count as near.
        float d = Distance2D(ag->npos, ag->cornerVerts);
        for (int i = 1; i < ag->ncorners; ++i) d += Distance2D(&ag->cornerVerts[(i - 1) * 3], &ag->cornerVerts[i * 3]);
        // Braking starts early enough to come to rest at the stopping distance.
        const float speed2 = ag->vel[0] * ag->vel[0] + ag->vel[2] * ag->vel[2];
        // Speed 4 with acceleration 8 needs 16 / 16 = 1 unit to stop, so with a stopping distance
        // of 2 the hold begins 3 units before the end. The floor avoids dividing by zero.
        const float brake = speed2 / (2.0f * std::max(ag->params.maxAcceleration, 0.01f));
        if (d <= agent.stoppingDistance_ + brake) {
            agent.arrived_ = true;
            ApplyParameters(agent);
        }
    } else if (ag->vel[0] * ag->vel[0] + ag->vel[2] * ag->vel[2] < 1e-4f &&
               Distance2D(ag->npos, end) > agent.stoppingDistance_ + kArriveSlack) {
        // Came to rest too far away (pushed, or braked short): walk on.
        agent.arrived_ = false;
        // The slack keeps the agent from switching back and forth: with a stopping distance of 2
        // it rests at 2.3 and walks on beyond 2.5.
        ApplyParameters(agent);
    }
}

}  // namespace engine
