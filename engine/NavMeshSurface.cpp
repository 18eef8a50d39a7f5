/*
 * Connects a surface component to the world's NavigationService, which holds the mesh under the
 * surface's address. Build, enable, disable and destroy calls are passed on, and the queries ask
 * the service for its current record. Where FindService gives null, the queries answer no mesh, 0
 * polygons and 0 ms.
 */
#include "engine/NavMeshSurface.h"

#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/NavigationService.h"
#include "engine/World.h"

namespace engine {

VEXMOOR_REGISTER_COMPONENT(NavMeshSurface, "NavMeshSurface");

// The service looks meshes up by surface address, so a copy starts with no record there.
NavMeshSurface::NavMeshSurface(const NavMeshSurface& other)
    : Component(other),
      agentTypeID_(other.agentTypeID_),
      agentRadius_(other.agentRadius_),
      air_(other.air_),
      collect_(other.collect_),
      center_(other.center_),
      size_(other.size_),
      layerMask_(other.layerMask_),
      cellSize_(other.cellSize_) {}

bool NavMeshSurface::BuildNavMesh() { return world().Service<NavigationService>().Build(*this); }

void NavMeshSurface::RemoveData() {
    if (auto* s = world().FindService<NavigationService>()) s->RemoveData(*this);
}

bool NavMeshSurface::hasMesh() const {
    auto* s = world().FindService<NavigationService>();
    return s && s->HasMesh(*this);
}

int NavMeshSurface::polygonCount() const {
    auto* s = world().FindService<NavigationService>();
    return s ? s->PolygonCount(*this) : 0;
}

float NavMeshSurface::lastBuildMilliseconds() const {
    auto* s = world().FindService<NavigationService>();
    return s ? s->BuildMilliseconds(*this) : 0.0f;
}

void NavMeshSurface::OnEnable() { world().Service<NavigationService>().SetSurfaceActive(*this, true); }

// The built mesh stays with the service while the surface is off, so enabling it again needs no
// rebuild.
void NavMeshSurface::OnDisable() {
    if (auto* s = world().FindService<NavigationService>()) s->SetSurfaceActive(*this, false);
}

void NavMeshSurface::OnDestroy() {
    if (auto* s = world().FindService<NavigationService>()) s->RemoveSurface(*this);
}

void NavMeshSurface::ReadFields(const FieldReader& fields) {
    fields.Read("agentTypeID", agentTypeID_);
    fields.Read("agentRadius", agentRadius_);
    fields.Read("air", air_);
    fields.ReadEnum<CollectMode>("collect", collect_, [](std::string_view s, CollectMode& m) {
        if (s == "Sources") m = CollectMode::Sources;
        else if (s == "Volume") m = CollectMode::Volume;
        else return false;
        return true;
    });
    fields.Read("center", center_);
    fields.Read("size", size_);
    fields.Read("layerMask", layerMask_);
    fields.Read("cellSize", cellSize_);
    // Written as a negated comparison so that NaN fails too: NaN >= 0 is false. A radius of
    // exactly 0 passes, a cell size of 0 does not.
    if (!(agentRadius_ >= 0.0f)) fields.Fail("agentRadius", "expected a radius of 0 or more");
    if (!(cellSize_ > 0.0f)) fields.Fail("cellSize", "expected a cell size above 0");
}

}  // namespace engine
