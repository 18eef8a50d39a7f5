#pragma once
#include "engine/Component.h"
#include "engine/NavMeshAgent.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace View::Unit {

// Sits with the navigation agent on a child of a unit; the unit's body follows the agent and
// the agent's object stays at the body's origin.
class MoveOnNavMeshView : public engine::Component {
public:
    MoveOnNavMeshView() = default;
    MoveOnNavMeshView(const MoveOnNavMeshView& other) : engine::Component(other) {}

    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::NavMeshAgent> agent_;
    engine::Ref<engine::Transform> parentToMove_;
};

}  // namespace View::Unit
