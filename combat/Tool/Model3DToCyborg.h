#pragma once
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
class NavMeshAgent;
}  // namespace engine
namespace Model::Basic {
class EnemyModel;
}

namespace Tool {

// Plays the soldier models' actions by the unit's state and speed: "stay", "walk", "run",
// "attack" and "death", each a state of the soldier's animator.
class Model3DToCyborg : public engine::Component {
public:
    Model3DToCyborg() = default;
    Model3DToCyborg(const Model3DToCyborg& other) : Component(other) {}

    const std::string& lastAnim() const { return lastAnim_; }
    // The action for a state and a speed; empty when it would repeat the last one.
    static std::string ActionFor(int state, float speed);

    void Start() override;

private:
    engine::Routine Actions();
    void Act(const std::string& action);

    engine::Ref<engine::Animator> actions_;
    engine::Ref<engine::NavMeshAgent> agent_;
    std::weak_ptr<Model::Basic::EnemyModel> model_;
    std::string lastAnim_;
};

}  // namespace Tool
