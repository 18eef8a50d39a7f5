#include "engine/Physics.h"

#include "engine/PhysicsWorld.h"
#include "engine/World.h"

namespace engine {

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit) {
    World* w = World::CurrentOrNull();
    return w && w->Service<PhysicsWorld>().Raycast(origin, direction, maxDistance, hit);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance) {
    World* w = World::CurrentOrNull();
    if (!w) return {};
    return w->Service<PhysicsWorld>().RaycastAll(origin, direction, maxDistance);
}

}  // namespace engine
