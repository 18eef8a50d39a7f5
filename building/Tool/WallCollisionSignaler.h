#pragma once
#include <string>

#include "core/Controller/BaseController.h"
#include "core/Model/Event/Event.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace Tool {

// One side sensor of a wall piece. It reports the connector of another wall entering its trigger
// (a frame late, once the newcomer is complete), and reports when that connector is gone.
class WallCollisionSignaler : public Controller::BaseController {
public:
    WallCollisionSignaler() = default;
    WallCollisionSignaler(const WallCollisionSignaler& other) : BaseController(other), condition(other.condition) {}

    // The object of the connector collider that entered.
    Model::Event::Event<engine::GameObject*> onColliderEnter;
    // The name of the connector that went and the wall it belonged to (null once that wall is gone).
    Model::Event::Event<std::string, engine::GameObject*> onColliderExit;

    bool triggered = false;
    engine::Ref<engine::Collider> other;
    std::string pairName;
    engine::Ref<engine::GameObject> pairObject;
    std::string condition = "Connector_";
    engine::Ref<engine::GameObject> parentGO;
    engine::Ref<engine::GameObject> colliderGO;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& collider) override;
    // "condition".
    void ReadFields(const engine::FieldReader& fields) override;

protected:
    void UpdateListeners(bool toAdd) override;
    virtual void OnColliderEnter(engine::Collider* collider);
    virtual void OnColliderExit();

private:
    // Each event keeps one listener of its own, so a raise always has someone to reach.
    void OnColliderEnterAction(engine::GameObject*) {}
    void OnColliderExitAction(std::string, engine::GameObject*) {}
    engine::Routine DelayedTriggerEnter(engine::Ref<engine::Collider> collider);
    engine::GameObject* OwnWall();
};

}  // namespace Tool
