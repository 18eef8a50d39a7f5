/*
 * Stops an enemy's navigation agent for some seconds, then restores the speed its model gives.
 * Shock hands the seconds to Begin, which starts the Shocked routine unless one is already
 * running, and that routine counts the shared remaining down.
 */
#include "combat/Tool/EmpShockTimer.h"

#include <algorithm>

#include "combat/Extension/BattleExtension.h"
#include "core/Extension/GameExtension.h"
#include "core/Model/Basic/EnemyModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/NavMeshAgent.h"

namespace Tool {

VEXMOOR_REGISTER_COMPONENT(EmpShockTimer, "EmpShockTimer");

namespace {

// Units move by the design speed × 0.1.
float DesignSpeed(engine::GameObject& unit) {
    auto* enemy = Extension::BattleExtension::EnemyModelOf(&unit.transform());
    return enemy ? static_cast<float>(enemy->speed) * 0.1f : 0.f;
}

}  // namespace

void EmpShockTimer::Shock(engine::GameObject& enemy, float seconds) {
    auto* timer = enemy.GetComponent<EmpShockTimer>();
    if (!timer) timer = enemy.AddComponent<EmpShockTimer>();
    timer->Begin(seconds);
}

void EmpShockTimer::Begin(float seconds) {
    // The longer time wins and times do not add up: with 3 s left, a shock of 2 s changes nothing
    // and one of 5 s leaves 5.
    remaining = std::max(remaining, seconds);
    if (running || !gameObject().activeInHierarchy()) return;
    running = true;
    StartCoroutine(Shocked(), "Shocked");
}

engine::Routine EmpShockTimer::Shocked() {
    // Time is spent in whole seconds, so 2.5 s takes three passes (2.5, 1.5, 0.5) and holds the
    // unit for about 3 s.
    while (remaining > 0.f) {
        if (auto* agent = gameObject().GetComponentInChildren<engine::NavMeshAgent>()) agent->setSpeed(0.f);
        Extension::GameExtension::FX(TemplateId::FX_ELECTRICMUZZLE_01, transform().position());
        co_await engine::WaitForSeconds{1.f};
        remaining -= 1.f;
    }
    remaining = 0.f;
    running = false;
    // Stopping without restoring would leave units that never set their speed again stuck for good.
    if (auto* agent = gameObject().GetComponentInChildren<engine::NavMeshAgent>()) agent->setSpeed(DesignSpeed(gameObject()));
}

}  // namespace Tool
