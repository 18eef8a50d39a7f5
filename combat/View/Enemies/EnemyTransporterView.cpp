/*
 * Runs a transporter through three states: it travels in, unloads, then moves out.
 * PassiveBehaviour is the main loop, about one round a second: it gets a target, moves, and lets
 * CheckPosition act on arrival. Deploy is a routine of its own that holds the loop through
 * isDeploying until the units are out, then sets the way out. The target may be a marker object,
 * which this class destroys once it is done with; other targets are only let go.
 */
#include "combat/View/Enemies/EnemyTransporterView.h"

#include "combat/Extension/BattleExtension.h"
#include "core/Extension/GameExtension.h"
#include "core/Extension/GameExtensionHooks.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/EnemyModel.h"
#include "core/Model/Data/TransporterBehaviourData.h"
#include "core/Model/Library/Library.h"
#include "core/Model/Strings/GenericStrings.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "core/Tool/TemplateList.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/NavMeshAgent.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace View::Enemies {

VEXMOOR_REGISTER_COMPONENT(EnemyTransporterView, "EnemyTransporterView");

using Extension::BattleExtension;
using Extension::GameExtension;
using Extension::VexmoorExtension;
using Model::Enum::EnemyBehaviourType;
using Model::Enum::EnemyTargetingType;
using Model::Enum::TransporterBehaviourType;
using Model::Enum::TransporterStateType;
using Model::Strings::GenericStrings;
using Model::Strings::SceneTransforms;

namespace {
// Creates the data on first use, so callers can work with a reference and need no null check.
Model::Data::TransporterBehaviourData& DataOf(Model::Basic::EnemyModel& m) {
    if (!m.transporterBehaviourData) m.transporterBehaviourData = std::make_shared<Model::Data::TransporterBehaviourData>();
    return *m.transporterBehaviourData;
}
}  // namespace

// The spawn point: the waves place the unit only after its creation, so it is taken when the
// unit first runs.
void EnemyTransporterView::Start() {
    EnemyView::Start();
    // PassiveBehaviour calls Start itself if it gets there first. The flag keeps the origin of the
    // first call, as a later one would record a place along the way.
    if (originTaken_) return;
    originTaken_ = true;
    origin = transform().position();
}

// Markers are told from real targets by name alone, so an object with another name is never
// destroyed through this check.
bool EnemyTransporterView::IsMarker(engine::Transform* t) const {
    if (!t) return false;
    const std::string& n = t->gameObject().name();
    return n == GenericStrings::DEPLOY_TARGET || n == GenericStrings::RETURN_TARGET;
}

void EnemyTransporterView::DestroyMarker() {
    if (!model_) return;
    engine::Transform* t = model_->target.get();
    if (IsMarker(t)) world().Destroy(&t->gameObject());
    // Cleared for real targets too, so the next round of PassiveBehaviour asks for a new one.
    model_->target = nullptr;
}

// A marker still steered to goes with the transporter, however it ends.
void EnemyTransporterView::OnDestroy() {
    if (!model_) return;
    engine::Transform* t = model_->target.get();
    if (IsMarker(t)) world().Destroy(&t->gameObject());
}

engine::Routine EnemyTransporterView::PassiveBehaviour() {
    while (!flaggedDead) {
        co_await engine::EndOfFrame{};
        // Holds the loop while Deploy runs, so no movement or state change cuts into the
        // unloading.
        co_await engine::WaitUntil{[this] {
            engine::NavMeshAgent* a = agent_.get();
            return !isDeploying && a && a->isOnNavMesh();
        }};
        if (!originTaken_) Start();
        auto m = model_;
        // A unit without a model ends its loop here for good.
        if (!m) co_return;
        auto& data = DataOf(*m);
        if (!m->target) {
            // The state takes part in the choice, so the same call serves the way in and the way
            // out.
            m->target = BattleExtension::GetTarget(data.behaviour, transState, origin, data.deployOffset,
                                                   data.deployDistanceTolerance);
            co_await engine::EndOfFrame{};
        }
        if (transState == TransporterStateType::MOVING_OUT && m->enemyBehaviour == EnemyBehaviourType::COAST_PATROL) {
            if (engine::Transform* t = m->target.get(); t && t->gameObject().name() == GenericStrings::RETURN_TARGET) {
                // The marker is not used again.
                world().Destroy(&t->gameObject());
                m->target = nullptr;
                // Deploy has set the speed to 0, and this branch never reaches Move, which would
                // otherwise restore it.
                SetAgentSpeed(AgentSpeed(m->speed));
            }
            co_await StartCoroutine(MovementCycle(), "MovementCycle");
            continue;
        }
        if (transState == TransporterStateType::DEPLOYING) {
            // Not awaited: this round still finishes below, and the wait at the top of the loop
            // then holds the next one.
            if (!isDeploying) StartCoroutine(Deploy(), "Deploy");
        } else {
            Move();
        }
        m->position = transform().position();
        CheckPosition();
        co_await engine::WaitForSeconds{1.f};
        LowHPStep();
    }
}

void EnemyTransporterView::Move() {
    engine::NavMeshAgent* a = agent_.get();
    if (!a || !model_) return;
    if (!a->enabled()) a->setEnabled(true);
    if (!model_->target) {
        engine::Debug::Log("EnemyTransporterView:target null => get random target " + model_->name);
        // Other behaviours stay without a target for now and keep their old destination; the next
        // round asks GetTarget again.
        if (DataOf(*model_).behaviour == TransporterBehaviourType::BASE_DEPLOY)
            model_->target = BattleExtension::GetRandomTarget(false, true, false, false);
    }
    if (engine::Transform* t = model_->target.get()) {
        // Only x and y are compared and replaced, so the destination keeps its own depth. A target
        // that has not moved does not set the destination again.
        const engine::Vector3 dest = a->destination();
        if (!VexmoorExtension::VectorEqualsXYOnly(dest, t->position(), 2))
            SetDestination(engine::Vector3(t->position().x, t->position().y, dest.z));
    }
    SetAgentSpeed(AgentSpeed(model_->speed));
}

// Makes the state changes that depend on arrival. Travelling in leads to DEPLOYING, and Deploy
// itself later sets MOVING_OUT. Arriving on the way out parks a COAST_STAY unit by switching its
// agent off; another unit ends itself if it was steering to a marker.
void EnemyTransporterView::CheckPosition() {
    if (!model_ || !agent_) return;
    const auto behaviour = DataOf(*model_).behaviour;
    engine::Transform* target = model_->target.get();
    if (Arrived()) {
        switch (transState) {
            case TransporterStateType::TRANSPORTING_IN: transState = TransporterStateType::DEPLOYING; break;
            case TransporterStateType::MOVING_OUT:
                if (behaviour == TransporterBehaviourType::COAST_STAY) {
                    if (auto* a = agent_.get()) a->setEnabled(false);
                } else if (IsMarker(target)) {
                    DestroyMarker();
                    StartCoroutine(Terminate(true), "Terminate");
                }
                break;
            case TransporterStateType::DEPLOYING: break;
        }
        return;
    }
    // In about one round in five the marker is shifted slightly while the unit is still under way,
    // so the next Move may set a fresh destination.
    if (IsMarker(target) && engine::Random::value() > 0.8f) {
        const float s1 = VexmoorExtension::GetRandomPosNeg(1.f);
        const float s2 = VexmoorExtension::GetRandomPosNeg(1.f);
        target->setPosition(target->position() + engine::Vector3(s1 * 0.1f, s2 * 0.1f, 0.f));
    }
}

// Stops the unit, releases its load one by one and then sends it on its way out. With three
// templates and an interval of 1 s, units appear at about 0, 1 and 2 s, and the transporter turns
// to leave at about 5 s. An empty load is logged, and the unit still leaves after 2 s.
engine::Routine EnemyTransporterView::Deploy() {
    if (!model_) co_return;
    isDeploying = true;
    SetAgentSpeed(0.f);
    DestroyMarker();
    auto load = DataOf(*model_).objectsToDeploy;
    if (!load || load->templates.empty()) {
        engine::Debug::LogError("Deploy: No Objects to Deploy ");
        co_await engine::WaitForSeconds{2.f};
    } else {
        for (std::size_t i = 0; i < load->templates.size(); ++i) {
            DeployEnemy(static_cast<int>(i));
            co_await engine::WaitForSeconds{DataOf(*model_).deployInterval};
        }
        co_await engine::WaitForSeconds{2.f};
    }
    // The model may have gone during the waits above.
    if (!model_) co_return;
    auto& data = DataOf(*model_);
    transState = TransporterStateType::MOVING_OUT;
    model_->enemyTargeting = EnemyTargetingType::FOCUS_HQ;
    model_->target = BattleExtension::GetTarget(data.behaviour, TransporterStateType::MOVING_OUT, origin,
                                                data.deployOffset, data.deployDistanceTolerance);
    if (engine::Transform* t = model_->target.get()) SetDestination(t->position());
    // Cleared last, so the main loop resumes with the new state, target and destination in place.
    // The speed is still 0 until that loop sets it.
    isDeploying = false;
}

// Creates the unit of one template beside the transporter. An index outside the list, or a
// template that yields no object, does nothing.
void EnemyTransporterView::DeployEnemy(int i) {
    if (!model_) return;
    auto& data = DataOf(*model_);
    auto load = data.objectsToDeploy;
    if (!load || i < 0 || i >= static_cast<int>(load->templates.size())) return;
    engine::GameObject* unit = Model::Library::Library::Instantiate(load->templates[static_cast<std::size_t>(i)]);
    if (!unit) return;
    const bool coast = data.behaviour == TransporterBehaviourType::COAST_DEPLOY ||
                       data.behaviour == TransporterBehaviourType::COAST_STAY;
    const engine::Vector3 own = transform().position();
    // Only the coast behaviours use the configured offset; the others set units down with an
    // offset of 1.
    const engine::Vector3 offset = BattleExtension::GetDeployOffset(own, coast ? data.deployOffset : 1.f, 1.f, 0.f, false);
    const engine::Vector3 at(own.x + offset.x, own.y + offset.y, own.z);
    unit->transform().setPosition(at);
    auto* unitAgent = unit->GetComponentInChildren<engine::NavMeshAgent>(true);
    // The agent is moved along with the transform, so that both start from the same place.
    if (unitAgent) unitAgent->Warp(at);
    if (Extension::GameExtensionHooks::playSound) Extension::GameExtensionHooks::playSound(Sounds::FX_DEPLOY);
    if (engine::Transform* enemies = SceneTransforms::ENEMIES()) unit->transform().SetParent(enemies, true);
    // Comes after the change of parent, which can alter the local scale.
    unit->transform().setLocalScale(engine::Vector3::one());
    if (GameExtension::IsTerrainWall(at)) {
        auto* view = unit->GetComponent<EnemyView>();
        if (view && view->agent()) {
            const float r = engine::Random::value();
            // A unit that would stand in a wall is moved again with a wider offset between 3 and
            // 7: a random value of 0.5 gives 5.
            engine::Vector3 p = BattleExtension::GetDeployOffset(at, 3.f + 4.f * r, 1.f, 0.f, true);
            // The unit keeps its depth layer, where the turrets' ranges and shots reach it.
            p.z = at.z;
            view->agent()->Warp(p);
        }
    }
}

void EnemyTransporterView::TargetBehaviour(const std::shared_ptr<Model::Basic::ProjectileModel>& weapon) {
    // Transporters aim only on coast patrol; for the others the call does nothing.
    if (model_ && model_->enemyBehaviour == EnemyBehaviourType::COAST_PATROL) EnemyView::TargetBehaviour(weapon);
}

void EnemyTransporterView::AttackBehaviour(const std::shared_ptr<Model::Basic::ProjectileModel>& weapon) {
    // The same condition as for aiming, so a unit that does not aim does not fire either.
    if (model_ && model_->enemyBehaviour == EnemyBehaviourType::COAST_PATROL) EnemyView::AttackBehaviour(weapon);
}

}  // namespace View::Enemies
