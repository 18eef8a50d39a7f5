/*
 * Polls a unit's state and speed and plays the matching animator action. Start caches the agent,
 * animator and model, then the Actions routine picks an action with ActionFor every 0.3 s and Act
 * plays it if it changed.
 */
#include "combat/Tool/Model3DToCyborg.h"

#include "combat/View/Enemies/EnemyView.h"
#include "core/Model/Basic/EnemyModel.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/NavMeshAgent.h"

namespace Tool {

VEXMOOR_REGISTER_COMPONENT(Model3DToCyborg, "Model3DToCyborg");

using Model::Enum::EnemyStateType;

std::string Model3DToCyborg::ActionFor(int state, float v) {
    switch (static_cast<EnemyStateType>(state)) {
        case EnemyStateType::CONSTRUCT:
        // Speed 0 gives "stay", 0.5 gives "walk", and 1 or more gives "run".
        case EnemyStateType::IDLE: return v <= 0.f ? "stay" : (v < 1.f ? "walk" : "run");
        case EnemyStateType::ATTACK: return "attack";
        case EnemyStateType::DESTROY: return "death";
    }
    return "stay";
}

void Model3DToCyborg::Start() {
    agent_ = GetComponentInChildren<engine::NavMeshAgent>(true);
    actions_ = GetComponentInChildren<engine::Animator>(true);
    if (auto* view = GetComponent<View::Enemies::EnemyView>()) model_ = view->enemyModel();
    StartCoroutine(Actions(), "Actions");
}

void Model3DToCyborg::Act(const std::string& action) {
    // Without this check each poll would start the same action again.
    if (action == lastAnim_ && action != "death") return;
    lastAnim_ = action;
    if (auto* a = actions_.get()) a->Play(action);
}

engine::Routine Model3DToCyborg::Actions() {
    for (;;) {
        auto m = model_.lock();
        // The model is held weakly, so the routine ends once it is gone, or at once when Start
        // found no view.
        if (!m) co_return;
        const float v = agent_ ? agent_->velocity().magnitude() : 0.f;
        const std::string action = ActionFor(static_cast<int>(m->enemyStateType), v);
        Act(action);
        if (action == "death") co_return;
        co_await engine::WaitForSeconds{0.3f};
    }
}

}  // namespace Tool
