/*
 * Awake looks up the agent and parent once, and Update copies the agent's position to the parent
 * while both exist and the agent is enabled.
 */
#include "world/View/Unit/MoveOnNavMeshView.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"

namespace View::Unit {

VEXMOOR_REGISTER_COMPONENT(MoveOnNavMeshView, "MoveOnNavMeshView");

void MoveOnNavMeshView::Awake() {
    agent_ = engine::Ref<engine::NavMeshAgent>(GetComponent<engine::NavMeshAgent>());
    parentToMove_ = engine::Ref<engine::Transform>(transform().parent());
}

void MoveOnNavMeshView::Update() {
    engine::Transform* parent = parentToMove_.get();
    engine::NavMeshAgent* agent = agent_.get();
    if (!parent || !agent || !agent->enabled()) return;
    parent->setPosition(agent->nextPosition());
    // Moving the parent carries this child along, so its local offset is cleared afterwards.
    transform().setLocalPosition(engine::Vector3::zero());
}

}  // namespace View::Unit
