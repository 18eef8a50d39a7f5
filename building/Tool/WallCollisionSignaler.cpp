/*
 * Turns trigger contacts between wall pieces into enter and exit events. OnTriggerEnter filters by
 * name and defers to DelayedTriggerEnter, which finds the wall behind the collider and calls
 * OnColliderEnter to store the pair and raise the event. Update then watches the stored collider
 * and reports the exit once its reference is empty.
 */
#include "building/Tool/WallCollisionSignaler.h"

#include "building/View/BuildingWallView.h"
#include "core/Extension/VexmoorExtension.h"
#include "engine/Collider.h"
#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"

namespace Tool {

VEXMOOR_REGISTER_COMPONENT(WallCollisionSignaler, "WallCollisionSignaler");

using Extension::VexmoorExtension;

namespace {
engine::GameObject* WallOf(const engine::GameObject& go) {
    auto* wall = go.GetComponentInParent<View::Buildings::BuildingWallView>();
    return wall ? &wall->gameObject() : nullptr;
}
}  // namespace

void WallCollisionSignaler::ReadFields(const engine::FieldReader& fields) {
    BaseController::ReadFields(fields);
    fields.Read("condition", condition);
}

void WallCollisionSignaler::UpdateListeners(bool toAdd) {
    VexmoorExtension::UpdateListener(onColliderEnter, toAdd, this, &WallCollisionSignaler::OnColliderEnterAction);
    VexmoorExtension::UpdateListener(onColliderExit, toAdd, this, &WallCollisionSignaler::OnColliderExitAction);
}

void WallCollisionSignaler::Start() { OwnWall(); }

engine::GameObject* WallCollisionSignaler::OwnWall() {
    // A trigger may report before the start step of a piece made this frame.
    if (!parentGO) parentGO = WallOf(gameObject());
    return parentGO.get();
}

void WallCollisionSignaler::OnTriggerEnter(engine::Collider& collider) {
    if (collider.gameObject().name().find(condition) == std::string::npos) return;
    StartCoroutine(DelayedTriggerEnter(engine::Ref<engine::Collider>(&collider)), "DelayedTriggerEnter");
}

engine::Routine WallCollisionSignaler::DelayedTriggerEnter(engine::Ref<engine::Collider> collider) {
    co_await engine::EndOfFrame{};
    if (!collider) co_return;
    // No wait lies between this assignment and OnColliderEnter, so another pending entry cannot
    // swap the shared colliderGO in between.
    colliderGO = WallOf(collider->gameObject());
    // A connector of no wall, or of this sensor's own wall, is no neighbour.
    if (!colliderGO || colliderGO.get() == OwnWall()) co_return;
    OnColliderEnter(collider.get());
}

void WallCollisionSignaler::OnColliderEnter(engine::Collider* collider) {
    other = collider;
    triggered = true;
    // Name and wall are kept now because the collider itself can no longer be asked when the exit
    // is reported.
    pairName = collider->gameObject().name();
    pairObject = colliderGO;
    onColliderEnter.Raise(&collider->gameObject());
}

void WallCollisionSignaler::Update() {
    if (triggered && !other) OnColliderExit();
}

void WallCollisionSignaler::OnColliderExit() {
    // Cleared first, so Update reports one exit per entry.
    triggered = false;
    engine::GameObject* wall = pairObject.get();
    // A wall already being destroyed is reported as null, like one that is gone.
    if (wall && wall->isDestroying()) wall = nullptr;
    onColliderExit.Raise(pairName, wall);
}

}  // namespace Tool
