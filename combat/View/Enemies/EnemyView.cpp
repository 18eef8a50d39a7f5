/*
 * Runs an enemy unit from spawn to removal. OnCreated builds the model from design data, then
 * starts parallel coroutines for movement, weapons, stall removal and stealth, which share model_
 * and steer each other through its state and target. MovementCycle picks targets and drives the
 * agent, while each weapon loop checks range and switches between IDLE and ATTACK, which decides
 * whether the next movement pass chases or carries out the attack behaviour. Terminate and
 * RemoveStalled end the unit, with terminating_ and removedReported_ guarding against a double
 * end. Coroutines must fetch the model, agent and target again after a wait.
 */
#include "combat/View/Enemies/EnemyView.h"

#include <cmath>

#include "building/View/BuildingView.h"
#include "combat/Extension/BattleExtension.h"
#include "combat/Tool/Model3DToDirection.h"
#include "combat/Tool/SciFiArtillery.h"
#include "combat/Tool/SciFiTurret.h"
#include "combat/Tool/SpriteToDirection.h"
#include "core/Design/EnemySO.h"
#include "core/Extension/GameExtension.h"
#include "core/Extension/ModelExtension.h"
#include "core/Extension/ModelExtensionHooks.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/ConstructionModel.h"
#include "core/Model/Basic/EnemyModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/ProjectileModel.h"
#include "core/Model/Event/BattleEvents.h"
#include "core/Model/Event/ConstructionEvent.h"
#include "core/Model/Event/MultiplayerEvent.h"
#include "core/Model/Event/ResourceEvent.h"
#include "core/Model/Event/UIEvent.h"
#include "core/Model/Event/UnitEvent.h"
#include "core/Model/Strings/AnimNames.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/BoxCollider.h"
#include "engine/Collider.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/NavMeshAgent.h"
#include "engine/Quaternion.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace View::Enemies {

VEXMOOR_REGISTER_COMPONENT(EnemyView, "EnemyView");

using Extension::BattleExtension;
using Extension::GameExtension;
using Extension::ModelExtension;
using Extension::VexmoorExtension;
using Model::Basic::BuildingModel;
using Model::Basic::EnemyModel;
using Model::Basic::GamePlayModel;
using Model::Basic::ProjectileModel;
using Model::Enum::EnemyBehaviourType;
using Model::Enum::EnemyCategoryType;
using Model::Enum::EnemyStateType;
using Model::Enum::EnemyTargetingType;
using Model::Enum::EnemyType;
using Model::Strings::AnimNames;
using Model::Strings::SceneTransforms;
using namespace Model::Event;

namespace {

// Matches the part anywhere in the type's name, so how the enum entries are named decides how a
// unit moves and dies. Renaming an entry can turn a ship into a land unit for every check built on
// this.
bool NameHas(EnemyType t, std::string_view part) { return Model::Enum::ToName(t).find(part) != std::string::npos; }

// The waves and the model factory read a spawned unit's model through this.
std::shared_ptr<EnemyModel> EnemyModelOfObject(engine::GameObject& go) {
    // An object without an EnemyView gives null, so callers of the hook have to check the result.
    auto* view = go.GetComponent<EnemyView>();
    return view ? view->enemyModel() : nullptr;
}

// The comma expression stores the function pointer during static initialisation and then yields
// true, merely to give the constant a value. It lets core code reach a unit's model without
// including this view.
const bool hookInstalled = (Extension::ModelExtensionHooks::enemyModelOf = &EnemyModelOfObject, true);

}  // namespace

bool EnemyView::IsShip(EnemyType t) { return NameHas(t, "SHIP"); }
bool EnemyView::IsPlane(EnemyType t) { return NameHas(t, "PLANE"); }

// Null for a unit that has no agent, so callers must check it.
engine::NavMeshAgent* EnemyView::agent() const { return agent_.get(); }

engine::Vector3 EnemyView::Position() const { return transform().position(); }

// Measured on the map plane: a unit's depth is its drawing layer (agents keep it instead of
// standing on the mesh), and the 3.9 between the enemy and building layers would keep short-range
// units out of reach of every building they can walk up to.
bool EnemyView::InRange(const engine::Vector3& p, int range) const {
    // Compares squares to avoid a root, and the edge counts as inside: with range 5, an offset of
    // (3, 4) gives 25 <= 25 and is in range.
    const engine::Vector3 d = p - Position();
    return d.x * d.x + d.y * d.y <= static_cast<float>(range) * static_cast<float>(range);
}

// ---- Creation ----

void EnemyView::OnCreated() {
    (void)hookInstalled;
    // The flag asks for inactive children too, because parts of a fresh copy may not be active
    // yet.
    std::vector<Tool::SciFiTurret*> guns;
    gameObject().GetComponentsInChildren<Tool::SciFiTurret>(guns, true);
    for (Tool::SciFiTurret* g : guns) sciFiTurrets_.emplace_back(g);
    sciFiArtillery_ = GetComponentInChildren<Tool::SciFiArtillery>(true);
    ObjectView::OnCreated();
    FillEnemyDetails();

    // The model has to be filled before this point: the routines below leave early or start no
    // weapon loop when model_ is missing.
    StartCoroutine(InitState(), "InitState");
    StartCoroutine(PassiveBehaviour(), "PassiveBehaviour");
    StartCoroutine(ActiveBehaviour(), "ActiveBehaviour");
    StartCoroutine(EmergencyRemoval(), "EmergencyRemoval");
    if (engine::Transform* indicator = VexmoorExtension::FindDeepChild(&transform(), "Indicator"))
        indicator->gameObject().SetActive(true);
    // Each weapon gets a loop of its own, so several weapons fire side by side. Suicidal units get
    // none, as their first weapon is kept for the blast in Suicide.
    if (model_ && !model_->isSuicidal)
        for (const auto& weapon : model_->weapons)
            if (weapon) StartCoroutine(WeaponBehaviour(weapon), "WeaponBehaviour");
    // GetElements left the agent switched off; this routine turns it on as soon as it finds the
    // mesh.
    StartCoroutine(CheckNavMesh(), "CheckNavMesh");
    if (model_ && model_->hasIndependentTurret) IndependentTurret();
    // The box sits at the depth where the turrets' shots fly.
    if (auto* box = GetComponent<engine::BoxCollider>()) {
        const engine::Vector3 c = box->center();
        box->setCenter(engine::Vector3(c.x, c.y, -3.f));
    }
}

// Caches the parts that the other methods use. Each of them may be absent, and the users check for
// null instead of relying on a complete template.
void EnemyView::GetElements() {
    animator_ = GetComponentInChildren<engine::Animator>(true);
    enemyCollider_ = GetComponentInChildren<engine::Collider>(true);
    agent_ = GetComponentInChildren<engine::NavMeshAgent>(true);
    // An enabled agent needs a mesh beneath it, which is not certain at creation, so it stays off
    // until CheckNavMesh succeeds.
    if (auto* a = agent_.get()) a->setEnabled(false);
    aimer_ = VexmoorExtension::FindDeepChild(&transform(), "Aimer");
    if (engine::Transform* optical = VexmoorExtension::FindDeepChild(&transform(), "Optical")) {
        opticalObject_ = optical;
        optical_ = optical->gameObject().GetComponent<engine::SpriteRenderer>();
    }
    isSpriteEnemy_ = GetComponentInChildren<Tool::SpriteToDirection>(true) != nullptr;
}

// Creates the model and fills it in a fixed order: design data first, then weapons, which take
// their fallback range from it, then animation names, which need the enemy type. AddAnimations
// also reads animator_, so GetElements must have run before.
void EnemyView::FillEnemyDetails() {
    model_ = std::make_shared<EnemyModel>();
    // Both handles point to the same object: the base class works through model, this class
    // through model_ with the enemy fields.
    model = model_;
    model_->viewTransform = &transform();
    objectType = Model::Enum::ObjectType::ENEMY;
    model_->objectType = objectType;
    enemySO_ = ModelExtension::GetSOFromEnemy(initEnemyType);
    // Raised before the design data is copied in. A listener that reads the model at once sees the
    // view transform and object type, but not yet what AddEnemySOData sets.
    UnitEvent::UNIT_ADDED.Raise(model_);
    if (!GamePlayModel::SINGLEPLAYER) MultiplayerEvent::UNIT_ADDED.Raise(model_);
    if (enemySO_) {
        ModelExtension::AddEnemySOData(model_, enemySO_);
        ReadWeapons();
    } else {
        // Broken data or a template without a type: the unit still stands, typed as asked, unarmed.
        engine::Debug::LogError("EnemyView: no design data for " + Model::Enum::ToName(initEnemyType) + " on " +
                                gameObject().name());
        model_->enemyType = initEnemyType;
        model_->id = GameExtension::GetID();
    }
    if (model_->isSuicidal && model_->weapons.empty())
        engine::Debug::LogError("EnemyView: the suicidal " + Model::Enum::ToName(model_->enemyType) +
                                " has no weapon; it dies without a blast");
    AddRadiusToModel();
    AddAnimations();
    model_->enemyObject = &gameObject();
}

// Entries that cannot be read or converted are skipped, so the list may come out shorter or empty.
// The design order is kept, which matters because Suicide uses the first weapon.
void EnemyView::ReadWeapons() {
    for (const auto& ref : enemySO_->weapons) {
        auto so = ref.shared();
        if (!so) {
            engine::Debug::LogError("EnemyView: a weapon of " + Model::Enum::ToName(initEnemyType) + " cannot be read");
            continue;
        }
        auto weapon = ModelExtension::ProjectileFromSO(so, Model::Enum::SuperWeaponType::NONE);
        if (!weapon) continue;
        weapon->originModel = model_;
        // Shots without a flight range of their own would end at the muzzle: they fly as far as
        // the unit reaches, as turret weapons do.
        if (weapon->range < 1) weapon->range = model_->range;
        model_->weapons.push_back(weapon);
    }
}

// The fire spots are read once the whole unit is live: a copy's parts become active only after
// its root was created. No weapon fires before then.
void EnemyView::ReadFireSpots() {
    // Start and the weapon loops both call this, and whichever comes first does the work. Without
    // a model the flag stays unset, so a later call can still succeed.
    if (fireSpotsRead_ || !model_) return;
    fireSpotsRead_ = true;
    std::vector<engine::Transform*> spots;
    BattleExtension::ReadFirespots(spots, &transform(), model_.get());
    for (engine::Transform* t : spots) fireSpots_.emplace_back(t);
}

void EnemyView::Start() { ReadFireSpots(); }

// Builds the state names as prefix plus suffix. Units that share one of the two generic
// controllers must use its prefix instead of their type name, since the states in it are named
// that way.
void EnemyView::AddAnimations() {
    std::string prefix = Model::Enum::ToName(model_->enemyType);
    if (const engine::Animator* a = animator_.get(); a && a->controller()) {
        if (a->controller()->name == "GENERIC_Animator") prefix = "GENERIC";
        else if (a->controller()->name == "GENERIC_PLANE_Animator") prefix = "GENERIC_PLANE";
    }
    constructAnim = prefix + AnimNames::UNIT_CONSTRUCTION;
    idleAnim = prefix + AnimNames::UNIT_IDLE;
    attackAnim = prefix + AnimNames::UNIT_ATTACK;
    destroyAnim = prefix + AnimNames::UNIT_DESTROY;
}

// For units whose turret turns apart from the hull: the direction script on the first child of
// Optical is given the agent's transform as input, so the hull picture goes by the agent and not
// by the turret.
void EnemyView::IndependentTurret() {
    engine::Transform* optical = opticalObject_.get();
    Tool::SpriteToDirection* hull = nullptr;
    if (optical && optical->childCount() > 0) {
        engine::GameObject& first = optical->GetChild(0)->gameObject();
        hull = first.GetComponent<Tool::SpriteToDirection>();
        // The script may sit deeper than the first child itself, so its children are searched too,
        // inactive ones included.
        if (!hull) hull = first.GetComponentInChildren<Tool::SpriteToDirection>(true);
    }
    if (!hull) {
        engine::Debug::Log("EnemyView::IndependentTurretBehaviour: has no spritetodirection. quitting. ");
        return;
    }
    if (auto* a = agent_.get()) hull->input = &a->transform();
}

// Tries once a frame until the agent stands on the mesh, then ends. A unit placed off the mesh
// keeps trying, with its agent off between attempts, and SetDestination ignores it in those gaps.
engine::Routine EnemyView::CheckNavMesh() {
    if (!agent_) co_return;
    for (;;) {
        engine::NavMeshAgent* a = agent_.get();
        if (!a) co_return;
        // Whether an agent is on the mesh can only be told while it is enabled, so it is switched
        // on for the test and off again on failure.
        a->setEnabled(true);
        if (a->isOnNavMesh()) co_return;
        a->setEnabled(false);
        if (model_) a->setRadius(model_->navMeshRadius);
        co_await engine::EndOfFrame{};
    }
}

// The same list serves adding and removing, so each subscription made with true is undone by the
// call with false. A new listener belongs here for that reason.
void EnemyView::UpdateListeners(bool toAdd) {
    ObjectView::UpdateListeners(toAdd);
    VexmoorExtension::UpdateListener(ConstructionEvent::BLD_PLACED, toAdd, this, &EnemyView::OnBuildingChanged);
    VexmoorExtension::UpdateListener(BattleEvents::BUILDING_DESTROYED, toAdd, this, &EnemyView::OnBuildingChanged);
    VexmoorExtension::UpdateListener(MultiplayerEvent::OTHER_UNIT_UPDATED, toAdd, this, &EnemyView::OnUnitUpdated);
    VexmoorExtension::UpdateListener(MultiplayerEvent::OTHER_UNIT_REMOVED, toAdd, this, &EnemyView::OnUnitRemoved);
}

// ---- States ----

void EnemyView::Play(const std::string& state) {
    if (state.empty()) return;
    if (auto* a = animator_.get()) a->Play(state);
}

// The one place where state, collider and animation change together; setting enemyStateType
// directly would leave the other two behind. The collider is on in every state but DESTROY, so a
// dying unit no longer takes part in collisions.
void EnemyView::SwitchState(EnemyStateType state) {
    if (!model_) return;
    model_->enemyStateType = state;
    engine::Collider* c = enemyCollider_.get();
    switch (state) {
        case EnemyStateType::CONSTRUCT:
            if (c) c->setEnabled(true);
            Play(constructAnim);
            break;
        case EnemyStateType::IDLE:
            if (c) c->setEnabled(true);
            Play(idleAnim);
            break;
        case EnemyStateType::ATTACK:
            if (c) c->setEnabled(true);
            Play(attackAnim);
            break;
        case EnemyStateType::DESTROY:
            if (c) c->setEnabled(false);
            // A plane that does not crash plays no destroy animation. Terminate sets crash_ before
            // it comes here.
            if (!IsPlane(model_->enemyType) || crash_) Play(destroyAnim);
            break;
    }
}

engine::Routine EnemyView::InitState() {
    SwitchState(EnemyStateType::CONSTRUCT);
    co_await engine::WaitForSeconds{1.f};
    SwitchState(EnemyStateType::IDLE);
}

// ---- Agent helpers ----

bool EnemyView::Arrived() const {
    // Without an agent the answer is yes, so the WaitUntil calls on the flyby and patrol legs end
    // instead of hanging forever.
    const engine::NavMeshAgent* a = agent_.get();
    if (!a) return true;
    return VexmoorExtension::VectorEqualsXYOnly(Position(), a->destination(), 1);
}

void EnemyView::SetAgentSpeed(float speed) {
    if (auto* a = agent_.get(); a && a->speed() != speed) a->setSpeed(speed);
}

void EnemyView::SetDestination(const engine::Vector3& p) {
    // A destination given while the agent is off is dropped, not stored. The chase copes with this
    // because it compares the agent's destination with its goal on every pass.
    if (auto* a = agent_.get(); a && a->enabled()) a->SetDestination(p);
}

std::shared_ptr<BuildingModel> EnemyView::BuildingModelOn(engine::Transform* t) {
    if (!t) return nullptr;
    auto* view = t->gameObject().GetComponent<Buildings::BuildingView>();
    return view ? view->buildingModel() : nullptr;
}

// ---- Movement ----

engine::Routine EnemyView::PassiveBehaviour() {
    while (!flaggedDead) co_await StartCoroutine(MovementCycle(), "MovementCycle");
}

// One pass of movement, repeated by PassiveBehaviour until the unit is flagged dead, so a
// co_return here ends the pass and not the unit's movement. A pass takes at least a second, and
// much longer when it waits for a flyby or patrol leg.
engine::Routine EnemyView::MovementCycle() {
    if (!model_) co_return;
    model_->position = Position();
    if (!GamePlayModel::SINGLEPLAYER) MultiplayerEvent::UNIT_UPDATED.Raise(model_);
    co_await engine::WaitForSeconds{1.f};
    // Taken after the wait because OnUnitUpdated may have swapped model_ meanwhile. The local
    // pointer keeps one model alive and in use for the rest of the pass.
    auto m = model_;
    if (!m) co_return;

    // Finding a target uses up the whole pass; moving towards it starts with the next one.
    if (!m->target) {
        m->target = BattleExtension::GetTarget(m->enemyTargeting, m->enemyType, Position(),
                                               Model::Enum::DefenseType::ANTI_ALL);
        // Half the units aim 4 to the left and half 4 to the right, so they do not all crowd onto
        // one point. For a target at x = 10 the goal is x = 6 or x = 14.
        m->targetOffset = engine::Random::value() > 0.5f ? engine::Vector3(-4.f, 0.f, 0.f) : engine::Vector3(4.f, 0.f, 0.f);
        LowHPStep();
        co_return;
    }

    if (IsShip(m->enemyType) && !GameExtension::IsWater(Position())) {
        engine::Debug::Log("EnemyView:PassiveBehaviour SHIP NOT ON WATER. behav: " + Model::Enum::ToName(m->enemyBehaviour));
        SetDestination(GameExtension::GetNearestCornerPosition(Position(), 3.f));
        if (m->enemyBehaviour == EnemyBehaviourType::COAST_PATROL) {
            // With no target the weapon loops find nothing in range and fall back to IDLE during
            // the wait below.
            m->target = nullptr;
            if (m->coastPatrolBehaviourData)
                m->coastPatrolBehaviourData->targetPos = GameExtension::GetNearestCornerPositionInTolerance(
                    Position(), m->coastPatrolBehaviourData->inlandOffset, 40.f);
        }
        // Gives the ship time to reach the corner before a new target is chosen from its new
        // position.
        co_await engine::WaitForSeconds{5.f};
        m->target = BattleExtension::GetTarget(m->enemyTargeting, m->enemyType, Position(),
                                               Model::Enum::DefenseType::ANTI_ALL);
    }

    engine::NavMeshAgent* a = agent_.get();
    // Most behaviours start only once a weapon loop has set ATTACK, which needs a target in range.
    // A coast patrol comes in here in any state, because it sails its route whether or not it has
    // something to shoot at.
    if (m->enemyStateType == EnemyStateType::ATTACK || m->enemyBehaviour == EnemyBehaviourType::COAST_PATROL) {
        switch (m->enemyBehaviour) {
            case EnemyBehaviourType::DIRECT:
                // The unit stands still to fire. The chase sets the speed again once the weapon
                // loop has gone back to IDLE.
                SetAgentSpeed(0.f);
                if (m->isSuicidal) {
                    engine::Debug::Log("EnemyView:PassiveBehaviour suicidal...");
                    Suicide();
                }
                break;
            case EnemyBehaviourType::CIRCLE: {
                auto& c = m->circleBehaviourData;
                engine::Transform* target = m->target.get();
                if (!c || !a || !target) break;
                if (!m->isCircling) {
                    // The random part is added once and then zeroed. Reposition clears isCircling,
                    // so without this the radius would change again at every new circle.
                    if (c->circleRadiusRandomAdd > 0.f) {
                        const float add = VexmoorExtension::GetRandomPosNeg(c->circleRadiusRandomAdd);
                        c->circleRadius += add * engine::Random::value();
                        c->circleRadiusRandomAdd = 0.f;
                    }
                    const float s1 = VexmoorExtension::GetRandomPosNeg(1.f);
                    const float r1 = engine::Random::value();
                    const float s2 = VexmoorExtension::GetRandomPosNeg(1.f);
                    const float r2 = engine::Random::value();
                    // The centre is a fixed point near the target, not the target itself, and
                    // stays until isCircling is cleared. A target that moves is not followed.
                    c->circleTarget = target->position() + engine::Vector3(s1 * c->circleOffsetRandomAdd * r1,
                                                                           s2 * c->circleOffsetRandomAdd * r2, 0.f);
                    m->isCircling = true;
                }
                c->circleAngle += c->circleSpeed;
                if (c->circleAngle > 360.f) c->circleAngle = 0.f;
                // Gives the agent the next point on the circle. With radius 5 and angle 0 the sine
                // is 0 and the cosine 1, so the point lies 5 above the centre.
                SetDestination(engine::Vector3(c->circleTarget.x + c->circleRadius * std::sin(c->circleAngle),
                                               c->circleTarget.y + c->circleRadius * std::cos(c->circleAngle),
                                               c->circleTarget.z + Position().z));
                break;
            }
            case EnemyBehaviourType::FLYBY: {
                auto f = m->flybyBehaviourData;
                if (!f || !a) break;
                // Both ends of the run are chosen on the first pass only; later passes fly between
                // the same two points.
                if (!m->isFlyby) {
                    f->flyTarget = GameExtension::GetRandomBasePosition(f->magnitude, f->magnitude);
                    const engine::Vector3 p = Position();
                    // The return point lies a little away from where the run began, shifted
                    // against the fly target's coordinates. From (100, 50) with a fly target of
                    // (20, -10) it is (100 - 6, 50 + 3) = (94, 53).
                    f->originTarget = engine::Vector3(p.x - 0.3f * f->flyTarget.x, p.y - 0.3f * f->flyTarget.y, p.z);
                    m->isFlyby = true;
                }
                SetDestination(f->flyTarget);
                co_await engine::WaitUntil{[this] { return Arrived(); }};
                SetDestination(f->originTarget);
                co_await engine::WaitUntil{[this] { return Arrived(); }};
                break;
            }
            case EnemyBehaviourType::FRENZY:
                // Searches from the map origin instead of the unit's own position. If the new
                // target is out of range, the weapon loop drops to IDLE and the chase takes over.
                m->target = BattleExtension::GetTarget(EnemyTargetingType::FOCUS_ALL, EnemyType::NONE,
                                                       engine::Vector3::zero(), Model::Enum::DefenseType::ANTI_ALL);
                // Between 4 and 12 seconds pass before the next change of target; a random value
                // of 0.5 gives 8.
                co_await engine::WaitForSeconds{4.f + 8.f * engine::Random::value()};
                break;
            case EnemyBehaviourType::COAST_PATROL: {
                auto cp = m->coastPatrolBehaviourData;
                if (!a) break;
                if (!cp) {
                    // The record was dropped with the transporter data: nothing to patrol between.
                    break;
                }
                // An end for which no corner is found keeps its former value, so a failed search
                // does not wipe the route.
                auto pickEnds = [&] {
                    if (engine::Transform* o = GameExtension::GetNearestLandmarkCorner(Position())) cp->originPos = o->position();
                    if (engine::Transform* t = GameExtension::GetRandomLandmarkCornerPosition(Position()))
                        cp->targetPos = t->position();
                };
                if (!m->isCoastPatrolling) {
                    // The chase is skipped for patrols, so the speed has to be set here, once,
                    // when the patrol begins.
                    SetAgentSpeed(AgentSpeed(m->speed));
                    pickEnds();
                    m->isCoastPatrolling = true;
                }
                SetDestination(cp->targetPos);
                co_await engine::WaitUntil{[this] { return Arrived(); }};
                SetDestination(cp->originPos);
                co_await engine::WaitUntil{[this] { return Arrived(); }};
                // Patrols marked for update get new ends after each full round; the others sail
                // the same route again.
                if (cp->update) pickEnds();
                break;
            }
        }
    } else if (a) {
        // The chase.
        if (!a->enabled()) a->setEnabled(true);
        if (engine::Transform* target = m->target.get()) {
            const engine::Vector3 goal = target->position() + m->targetOffset;
            // A new path is requested only when the goal has really changed, which spares the
            // agent a path search every pass.
            if (!VexmoorExtension::VectorEqualsXYOnly(a->destination(), goal, 1)) SetDestination(goal);
        }
        // Set on every pass, since the unit may have been stopped to fire or by an EMP shock.
        SetAgentSpeed(AgentSpeed(m->speed));
        // A stale or incomplete path means the target cannot be reached as things stand, so the
        // unit goes for a wall instead. The mesh check comes first because path data means nothing
        // for an agent off the mesh.
        if (a->isOnNavMesh() && (a->isPathStale() || a->pathStatus() != engine::NavMeshPathStatus::Complete))
            m->target = BattleExtension::GetTarget(EnemyTargetingType::FOCUS_WALL, EnemyType::NONE,
                                                   engine::Vector3::zero(), Model::Enum::DefenseType::ANTI_ALL);
        // Suicidal units normally blow up on touching their target. One that is stuck, slower than
        // 0.3 and within 8 of the map centre, blows up where it stands.
        if (m->isSuicidal && a->velocity().magnitude() < 0.3f &&
            engine::Vector3::Distance(Position(), Model::Basic::ConstructionModel::mapCenter) < 8.f)
            Suicide();
    }
    LowHPStep();
}

// Breaks off the attack every 30 seconds so that the unit does not fire from one spot for good.
// Ships and bosses are left out, and the routine ends for good if there is no deposit to head for.
engine::Routine EnemyView::Reposition() {
    if (!agent_ || !model_ || IsShip(model_->enemyType) || model_->isBoss) co_return;
    while (!flaggedDead) {
        co_await engine::WaitForSeconds{30.f};
        if (!model_) co_return;
        SwitchState(EnemyStateType::IDLE);
        model_->target = nullptr;
        model_->isCircling = false;
        engine::GameObject* deposit = GameExtension::GetRandomMaterialTransform();
        if (!deposit) co_return;
        // The trip is short: MovementCycle sees the empty target, picks another on one pass and
        // steers towards it on a following one.
        SetDestination(deposit->transform().position());
        co_await engine::WaitForSeconds{3.f};
    }
}

// Drops the target after two seconds and goes to IDLE, so the next movement pass chooses again
// with the changed set of buildings.
engine::Routine EnemyView::RefreshTarget() {
    co_await engine::WaitForSeconds{2.f};
    if (!model_) co_return;
    model_->target = nullptr;
    SwitchState(EnemyStateType::IDLE);
}

// Looks every 10 seconds for units that should be moving but are not, and removes them so that a
// stuck unit cannot hold up the waves.
engine::Routine EnemyView::EmergencyRemoval() {
    for (;;) {
        co_await engine::WaitForSeconds{10.f};
        engine::NavMeshAgent* a = agent_.get();
        if (!a || !model_ || terminating_) continue;
        const bool ship = IsShip(model_->enemyType);
        const auto state = model_->enemyStateType;
        const bool stateCounts = state == EnemyStateType::IDLE || (ship && state == EnemyStateType::ATTACK);
        // An agent pinned against the edge of the mesh keeps steering into it and reports a
        // velocity while it stands: less than 0.1 a second since the last check counts as standing.
        const engine::Vector3 here = Position();
        // The distance is squared, so the limit is 1 per 10-second check. A shift of (0.6, 0.7)
        // gives 0.85 and counts as standing, while (0.8, 0.7) gives 1.13 and does not.
        const float mx = here.x - stallCheckPosition_.x, my = here.y - stallCheckPosition_.y;
        const bool stood = hasStallCheckPosition_ && mx * mx + my * my < 1.f;
        stallCheckPosition_ = here;
        hasStallCheckPosition_ = true;
        // Units that stand on purpose are passed over: a speed of 0 means firing or shocked, and
        // outside ships just IDLE counts. The position is stored above this test, so the next
        // comparison always covers one interval.
        if (!a->enabled() || !stateCounts || a->speed() == 0.f || (a->velocity().magnitude() >= 0.1f && !stood)) continue;
        // Nothing in this routine resets the count, so stalls add up even if the unit moved in
        // between.
        stallCount_ += 1;
        if (model_->isBoss) continue;
        // A ship gets a new patrol end at counts 3, 4 and 5 and is removed at 6, so at the
        // earliest after 60 seconds. Other units go at 5, after 50.
        if (ship && stallCount_ >= 3) {
            if (stallCount_ >= 6) {
                RemoveStalled();
                co_return;
            }
            // A record dropped with the transporter data has no patrol end to move.
            if (model_->coastPatrolBehaviourData)
                if (engine::Transform* t = GameExtension::GetRandomLandmarkCornerPosition(Position()))
                    model_->coastPatrolBehaviourData->targetPos = t->position();
        } else if (!ship && stallCount_ >= 5) {
            RemoveStalled();
            co_return;
        }
    }
}

void EnemyView::RemoveStalled() {
    // Set before the report, so that a Terminate call arriving meanwhile finds the end under way
    // and pays no bounty.
    terminating_ = true;
    // No effect and no bounty, but the unit lists and the waves must forget it.
    ReportRemoved();
    world().Destroy(&gameObject());
}

// Shows a stealth unit's picture only while a radar station stands, checked every two seconds. For
// a unit without stealth the routine ends at its first check.
engine::Routine EnemyView::ActiveBehaviour() {
    for (;;) {
        co_await engine::WaitForSeconds{2.f};
        if (!model_ || !model_->isStealh) co_return;
        engine::Transform* optical = opticalObject_.get();
        if (optical && optical->childCount() > 0)
            optical->GetChild(0)->gameObject().SetActive(GameExtension::HasBuilding(Model::Enum::BuildingType::RADAR_STATION));
    }
}

void EnemyView::EmpShock(float time) { StartCoroutine(EmpShocked(time), "EmpShocked"); }

engine::Routine EnemyView::EmpShocked(float time) {
    // Counts in whole seconds, so a time of 2.5 runs three rounds and lasts 3 seconds.
    for (float cur = 0.f; cur < time; cur += 1.f) {
        // Repeated each second because the chase would otherwise set the unit moving again in the
        // middle of the shock.
        SetAgentSpeed(0.f);
        GameExtension::FX(TemplateId::FX_ELECTRICMUZZLE_01, Position());
        co_await engine::WaitForSeconds{1.f};
    }
    // Only the chase and a new patrol set the speed again; a circling, flying-by or patrolling
    // unit would otherwise stay where the shock left it. A unit standing to fire stays standing.
    if (!model_ || flaggedDead) co_return;
    if (model_->enemyBehaviour == EnemyBehaviourType::DIRECT && model_->enemyStateType == EnemyStateType::ATTACK) co_return;
    SetAgentSpeed(AgentSpeed(model_->speed));
}

// Runs at the end of a movement pass. Burning is renewed each time, but the smoulder effect is
// created once and kept in the model, then destroyed when the unit is no longer low on health.
void EnemyView::LowHPStep() {
    if (!model_) return;
    if (lowHP && !flaggedDead) {
        BattleExtension::Burn(&transform(), 0.3f, 0.3f);
        if (model_->destFXSmolderAmount > 0.f && !model_->destFXSmolder)
            model_->destFXSmolder = BattleExtension::Smolder(&transform(), model_->destFXSmolderAmount);
    } else if (engine::GameObject* smolder = model_->destFXSmolder.get()) {
        world().Destroy(smolder);
        model_->destFXSmolder = nullptr;
    }
}

// ---- Weapons ----

engine::Routine EnemyView::WeaponBehaviour(std::shared_ptr<ProjectileModel> weapon) {
    // One such loop runs per weapon. All of them read the same target and set the same state, but
    // each keeps its own weapon, even after OnUnitUpdated has replaced the model.
    while (!flaggedDead) {
        auto m = model_;
        if (!m || !weapon) co_return;
        engine::Transform* target = m->target.get();
        const bool inRange = target && InRange(target->position(), m->range);
        // Circling and flyby units keep firing with the target out of range, because their route
        // takes them away from it again and again.
        if (!inRange && !m->isCircling && !m->isFlyby) {
            // Leaving ATTACK is what lets MovementCycle go back to chasing.
            if (m->enemyStateType != EnemyStateType::CONSTRUCT && m->enemyStateType != EnemyStateType::IDLE)
                SwitchState(EnemyStateType::IDLE);
            co_await engine::WaitForSeconds{1.f};
            continue;
        }
        // A loop can get here before Start has run, so the fire spots are read now if they have
        // not been yet.
        ReadFireSpots();
        weapon->target = m->target;
        for (auto& gun : sciFiTurrets_)
            if (Tool::SciFiTurret* g = gun.get()) g->target = m->target;
        if (target) {
            weapon->destination = target->position();
        } else if (engine::Transform* any = BattleExtension::GetRandomTarget(false, true, false, true)) {
            weapon->destination = any->position();
        }
        // Comes before the shot so that the unit is in ATTACK and its aimer turned when the weapon
        // fires.
        TargetBehaviour(weapon);
        AttackBehaviour(weapon);
        if (Tool::SciFiArtillery* artillery = sciFiArtillery_.get()) artillery->angle = weapon->direction.eulerAngles().x;
        // A fire rate of 0 or less is broken data: one shot every 10 s keeps the unit going.
        const float rate = m->fireRate > 0 ? static_cast<float>(m->fireRate) : 1.f;
        // The rate counts shots per 10 seconds: 5 gives a wait of 2 seconds, 20 gives half a
        // second.
        co_await engine::WaitForSeconds{10.f / rate};
    }
}

void EnemyView::TargetBehaviour(const std::shared_ptr<ProjectileModel>&) {
    if (!model_) return;
    // Turning to the headquarters and the attack animation belong to the change of state; later
    // shots of the same attack only turn the aimer.
    if (model_->enemyStateType != EnemyStateType::ATTACK) {
        if (model_->enemyCategory != EnemyCategoryType::AIR)
            if (auto* turn = GetComponentInChildren<Tool::Model3DToDirection>(true)) turn->RotateToHQ();
        SwitchState(EnemyStateType::ATTACK);
        // The handle is kept, so the routine starts with the first attack and is not doubled by
        // later ones.
        if (!repositionRoutine_) repositionRoutine_ = StartCoroutine(Reposition(), "Reposition");
    }
    TurnAimer(model_->target.get());
}

void EnemyView::TurnAimer(engine::Transform* target) {
    engine::Transform* aim = aimer_.get();
    if (!aim || !target) return;
    const engine::Vector3 d = target->position() - aim->position();
    // A target straight above the aimer gives no direction, so the last rotation stays.
    if (d.x == 0.f && d.y == 0.f) return;
    // Pictures face north when unrotated.
    const float angle = std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg - 90.f;
    // A target due north gives 90 - 90 = 0, no turn; one due east gives 0 - 90 = -90, a quarter
    // turn clockwise.
    aim->setRotation(engine::Quaternion::Euler(0.f, 0.f, angle));
}

void EnemyView::AttackBehaviour(const std::shared_ptr<ProjectileModel>& weapon) {
    if (!model_ || !weapon) return;
    // The weapon model is reused for every shot, and these marks must be on it before Fire reads
    // it.
    weapon->shotByEnemy = true;
    weapon->shotByPlane = model_->enemyCategory == EnemyCategoryType::AIR;
    StartCoroutine(BattleExtension::Fire(weapon), "Fire");
    if (auto building = BuildingModelOn(model_->target.get())) BattleEvents::BUILDING_UNDER_ATTACK.Raise(building);
}

// Fires the first weapon from the unit's own position, then ends the unit. Contact, a direct
// attack and a stalled chase can all lead here, so a unit already ending is turned away.
void EnemyView::Suicide() {
    if (!model_ || terminating_) return;
    if (!model_->weapons.empty() && model_->weapons.front()) {
        // A copy is fired because its target and fire spot are overwritten, which leaves the
        // unit's own weapon as it was.
        auto copy = ModelExtension::CloneProjectileModel(*model_->weapons.front());
        copy->target = model_->target;
        copy->fireSpot = &transform();
        copy->shotByEnemy = true;
        StartCoroutine(BattleExtension::Fire(copy), "Fire");
    }
    // Not silent, so a unit that blows itself up still gives effects and cash like one that was
    // shot down.
    StartCoroutine(Terminate(false), "Terminate");
}

void EnemyView::OnTriggerEnter(engine::Collider& other) {
    if (!model_) return;
    if (model_->isSuicidal && &other.transform() == model_->target.get()) Suicide();
    engine::SpriteRenderer* sr = optical_.get();
    if (!sr) return;
    if (model_->enemyCategory == EnemyCategoryType::AIR) {
        // Higher than any other order set here, so aircraft are drawn over ground units.
        sr->sortingOrder = 5;
        return;
    }
    // Something higher on the map lies further back. A unit in front of a building gets 1 and one
    // behind it -8; next to a resource the values are -7 and -8. The order stays until the next
    // contact.
    const float y = Position().y;
    if (GameExtension::IsResource(&other))
        sr->sortingOrder = other.transform().position().y >= y ? -7 : -8;
    else if (GameExtension::IsBuilding(&other))
        sr->sortingOrder = other.transform().position().y >= y ? 1 : -8;
}

// ---- Selection ----

void EnemyView::Selected(bool silent) {
    ObjectView::Selected(silent);
    if (!model_) return;
    model_->position = Position();
    UIEvent::ENEMY_SELECTED.Raise(model_);
}

void EnemyView::UpdateDisplayObject() {
    if (model_) UIEvent::SELECTED_OBJ_UPDATE.Raise(model_);
}

void EnemyView::Update() {
    // Runs every frame, but only the selected unit goes on to refresh its position and tell the
    // interface.
    if (!model_ || GamePlayModel::SELECTION.get() != model_.get()) return;
    model_->position = Position();
    UIEvent::SELECTED_OBJ_TRANSFORM_UPDATE.Raise(model_);
}

void EnemyView::OnBuildingChanged(std::shared_ptr<BuildingModel> building) {
    // Only a distraction beacon makes units think again, both when it is placed and when it is
    // destroyed.
    if (building && building->buildingType == Model::Enum::BuildingType::DISTRACTION_BEACON)
        StartCoroutine(RefreshTarget(), "RefreshTarget");
}

void EnemyView::OnUnitUpdated(std::shared_ptr<Model::Basic::ObjectModel> m) {
    auto e = std::dynamic_pointer_cast<EnemyModel>(m);
    // The whole model is replaced, not merged. Routines notice this the next time they read
    // model_, which is why they must not keep an old copy across waits without need.
    if (e && model_ && e->id == model_->id) model_ = e;
}

void EnemyView::OnUnitRemoved(std::shared_ptr<Model::Basic::ObjectModel> m) {
    auto e = std::dynamic_pointer_cast<EnemyModel>(m);
    if (e && model_ && e->id == model_->id) StartCoroutine(Terminate(false), "Terminate");
}

// ---- Death ----

engine::Routine EnemyView::Terminate(bool silent) {
    // The flag is set before the first wait below, so a second call during a plane's crash ends up
    // here.
    if (terminating_) {
        // Already ending (killed twice in a frame, or blown up while dying): one report and one
        // bounty only. A map clear meanwhile (a crashing plane's wait) removes the unit at once.
        if (silent) {
            ReportRemoved();
            co_await StartCoroutine(ObjectView::Terminate(true));
        }
        co_return;
    }
    terminating_ = true;
    auto m = model_;
    if (!m) {
        co_await StartCoroutine(ObjectView::Terminate(silent));
        co_return;
    }
    m->position = Position();
    if (!silent) {
        GameExtension::DestFX(*m, nullptr);
        if (IsPlane(m->enemyType)) {
            // About three planes in ten crash; the others vanish with the first effect alone.
            crash_ = engine::Random::value() > 0.7f;
            if (crash_) {
                Play(destroyAnim);
                if (m->destFXSmolder) m->destFXSmolder = BattleExtension::Smolder(&transform(), m->destFXSmolderAmount);
                co_await engine::WaitForSeconds{2.f};
                engine::Transform* optical = VexmoorExtension::FindDeepChild(&transform(), "Optical");
                // The plane may have moved during the two seconds, so the second effect needs the
                // new position.
                m->position = Position();
                GameExtension::DestFX(*m, optical ? &optical->gameObject() : nullptr);
            }
        }
        BattleEvents::ENEMY_DESTROYED.Raise(m);
        int amount = m->maxHp * GamePlayModel::CASHGAINMODIFYER;
        // Triple wins over double and they do not multiply: a base of 200 with both active gives
        // 600, not 1200.
        if (GamePlayModel::TRIPLEMONEY)
            amount *= 3;
        else if (GamePlayModel::DOUBLEMONEY)
            amount *= 2;
        ResourceEvent::CASH_GAINED.Raise(amount);
        GameExtension::AddHarvestEffect(TemplateId::RESOURCE_CASH_HARVESTING, Position(), amount);
        if (engine::GameObject* smolder = m->destFXSmolder.get()) {
            // The smoke is moved out of the unit before the unit is destroyed, so it can linger
            // for a while on its own.
            GameExtension::UnlinkFX(smolder, SceneTransforms::FXCONTAINER(), 5.f);
            m->destFXSmolder = nullptr;
        }
    }
    SwitchState(EnemyStateType::DESTROY);
    if (engine::NavMeshAgent* a = agent_.get()) world().Destroy(&a->gameObject());
    ReportRemoved();
    co_await StartCoroutine(ObjectView::Terminate(silent));
}

void EnemyView::ReportRemoved() {
    // Several ways of ending lead here, and listeners that count units must hear of each removal
    // once.
    if (removedReported_ || !model_) return;
    removedReported_ = true;
    UnitEvent::UNIT_REMOVED.Raise(model_);
}

}  // namespace View::Enemies
