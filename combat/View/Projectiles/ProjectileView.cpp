/*
 * Runs a shot from its placement to its removal. Init prepares the shared shot data and starts the
 * delayed turning and homing; FixedStep then moves the shot until a contact, the range limit, the
 * map bounds or a lost homing target ends the flight. ImpactBehaviour deals the damage by kind and
 * normally hands over to StartTerminate, which leads through Vanish to the base termination. The
 * flags terminating and vanished keep this from running twice, since contacts, steps and
 * coroutines can all ask for the end. Coroutines test shot again after most waits because it may
 * be gone by then.
 */
#include "combat/View/Projectiles/ProjectileView.h"

#include <cmath>
#include <vector>

#include "building/Tool/ObjectTimedRemover.h"
#include "combat/Extension/BattleExtension.h"
#include "core/Extension/GameExtension.h"
#include "core/Extension/GameExtensionHooks.h"
#include "core/Extension/PlatformExtension.h"
#include "core/Extension/SpriteExtension.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/EnemyModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/GraphicsConfigModel.h"
#include "core/Model/Basic/ProjectileModel.h"
#include "core/Model/Basic/SuperWeaponModel.h"
#include "core/Model/Data/DecalFXData.h"
#include "core/Model/Event/UIEvent.h"
#include "core/Model/Library/Library.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/ParticleSystem.h"
#include "engine/Quaternion.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/TrailRenderer.h"
#include "engine/World.h"

namespace View::Projectiles {

VEXMOOR_REGISTER_COMPONENT(ProjectileView, "ProjectileView");

using Extension::BattleExtension;
using Extension::GameExtension;
using Extension::VexmoorExtension;
using Model::Basic::GamePlayModel;
using Model::Enum::ProjectileBehaviourType;
using Model::Strings::SceneTransforms;

namespace {

float Sign() { return VexmoorExtension::GetRandomPosNeg(1.f); }

void PlaySound(Sounds s) {
    if (s != Sounds::NONE && Extension::GameExtensionHooks::playSound) Extension::GameExtensionHooks::playSound(s);
}

// Parks an object that should fade out after its shot: under the garbage container, removed later.
void Park(engine::GameObject& go, float seconds) {
    // Taken out from under the shot, so that the fading object does not depend on how long the
    // shot itself lasts.
    go.transform().SetParent(SceneTransforms::GARBAGE(), true);
    auto* remover = go.AddComponent<Tool::ObjectTimedRemover>();
    remover->time = seconds;
}

}  // namespace

void ProjectileView::Init(Model::Basic::ProjectileModel& m) {
    // Must come first: the next line dereferences shot.
    DamageView::Init(m);
    auto& s = *shot;
    if (!s.sprite) {
        const auto& generic = Extension::SpriteExtension::GENERICSPRITES();
        if (!generic.empty()) s.sprite = generic[0];
    }
    // The arc is measured from the launcher to the spot aimed at, not from the world's zero point.
    s.destination = m.destination;
    // A destination of exactly zero counts as not given, and the target's present position takes
    // its place.
    if (s.destination == engine::Vector3::zero() && m.target) s.destination = m.target->position();
    GameExtension::ProjectileFX(s, Model::Enum::ProjectileFXType::SPAWN);
    if (s.realAngleDelay > 0.f) {
        transform().setRotation(engine::Quaternion::Euler(s.startAngle));
        StartCoroutine(DelayedRealAngle(), "DelayedRealAngle");
    } else {
        transform().setRotation(s.direction);
    }
    transform().setLocalScale(s.projectileSize);
    // Signs and fractions are drawn into locals because C++ leaves the order of evaluating
    // arguments open; this way the draws keep a fixed order. With a variation of 0.2, a sign of -1
    // and a fraction of 0.5, the shift is -0.1.
    const float sx = Sign();
    const float rx = engine::Random::value();
    const float sy = Sign();
    const float ry = engine::Random::value();
    transform().setLocalPosition(transform().localPosition() +
                                 engine::Vector3(sx * s.spawnOffsetVariation.x * rx, sy * s.spawnOffsetVariation.y * ry, 0.f));
    optical = VexmoorExtension::FindDeepChild(&transform(), "Optical");
    // Homing is switched off rather than merely delayed, because FixedStep ends a homing shot that
    // has no target. Until the delay is over the shot flies straight ahead, with or without one.
    if (s.isHoming && s.homingStartDelay > 0.f) {
        s.isHoming = false;
        StartCoroutine(DelayedStartHoming(), "DelayedStartHoming");
    }
    // Spreads the mines by varying their range, up to half shorter but at most about a quarter
    // longer. With R = 8 and r = 0.75, q is 2 and h is 3: a negative sign gives 5, a positive one
    // gives 11, which is capped to 10.
    if (s.isMine) {
        const int R = s.range;
        const float r = engine::Random::value();
        const int q = static_cast<int>(std::nearbyint(static_cast<float>(R) * 0.25f));
        const int h = static_cast<int>(std::nearbyint(r * static_cast<float>(R) * 0.5f));
        const int sign = VexmoorExtension::GetRandomPosNeg(1);
        s.range = R + sign * h;
        if (s.range > R + q) s.range = R + q;
        GamePlayModel::CURMINES += 1;
        // Remembers that this view raised the counter, so that Vanish lowers it exactly once and
        // only for mines counted here.
        countedMine = true;
    }
}

// Waits, then turns a share of the remaining angle in each frame: a frame of 0.02 seconds closes 2
// percent of it, so the turn starts quickly and slows down. The goal is read anew each time, so a
// changed direction is followed.
engine::Routine ProjectileView::DelayedRealAngle() {
    co_await engine::WaitForSeconds{shot->realAngleDelay};
    while (shot) {
        co_await engine::EndOfFrame{};
        if (!shot) co_return;
        const engine::Quaternion goal = shot->direction;
        engine::Quaternion q = engine::Quaternion::Slerp(transform().localRotation(), goal, engine::Time::deltaTime);
        // The turn closes in on the goal without reaching it exactly; snap once it is this close.
        if (engine::Quaternion::Angle(q, goal) < 0.01f) q = goal;
        transform().setLocalRotation(q);
        if (q == goal) co_return;
    }
}

engine::Routine ProjectileView::DelayedStartHoming() {
    co_await engine::WaitForSeconds{shot->homingStartDelay};
    if (shot) shot->isHoming = true;
}

// Ends a shot after 30 seconds if nothing else has; StartTerminate ignores the call when the end
// is already under way. Superweapons are left out, so their flight may take longer.
engine::Routine ProjectileView::TimeoutRemove() {
    if (!shot || dynamic_cast<Model::Basic::SuperWeaponModel*>(shot.get())) co_return;
    co_await engine::WaitForSeconds{30.f};
    auto owner = shot->originModel.lock();
    engine::Debug::Log("ProjectileView:TimeoutRemove " + (owner ? owner->name : std::string("null")));
    StartTerminate(false);
}

void ProjectileView::FaceTarget(engine::Transform* target) {
    const engine::Vector3 d = target->position() - transform().position();
    // With both positions equal there is no direction to look in, so the old rotation stays.
    if (d.sqrMagnitude() > 0.f) transform().setRotation(engine::Quaternion::LookRotation(d, engine::Vector3::up()));
}

// The picture lies in the map plane: it turns along the flight, or faces the camera.
void ProjectileView::TurnPicture() {
    engine::Transform* o = optical.get();
    if (!o) return;
    if (shot->rotateByDirection) {
        const engine::Vector3 f = transform().forward();
        // A flight almost straight along the z axis has no usable angle in the map plane; the
        // picture keeps its last one.
        if (std::fabs(f.x) + std::fabs(f.y) < 1e-6f) return;
        // The unrotated picture is taken to point up: a flight along +y gives 90 - 90 = 0 degrees,
        // one along +x gives 0 - 90 = -90.
        const float angle = std::atan2(f.y, f.x) * engine::Mathf::Rad2Deg - 90.f;
        o->setRotation(engine::Quaternion::Euler(0.f, 0.f, angle));
    } else if (engine::Camera* cam = engine::Camera::main()) {
        o->setRotation(cam->transform().rotation());
    }
}

// The order matters: bounds and range are settled before any movement, and the shot is turned
// before it moves, because the straight flight follows the forward vector.
void ProjectileView::FixedStep() {
    if (!shot || terminating) return;
    auto& m = *shot;
    engine::Vector3 pos = transform().position();
    if (GameExtension::IsOutOfGameBounds(pos)) {
        StartTerminate(true);
        return;
    }
    if (engine::Vector3::Distance(m.origin, pos) > static_cast<float>(m.range)) {
        if (!m.isMine) {
            // The range stays exceeded in later steps, so the flag keeps the final impact from
            // starting again. The return below holds the shot where it is until it is removed.
            if (!vanished && !finalImpactStarted) {
                finalImpactStarted = true;
                StartCoroutine(ImpactBehaviour(nullptr, true), "ImpactBehaviour");
            }
            return;
        }
        // A mine does not detonate at its range but comes to rest there; mineLanded stops its
        // straight flight below, while its contacts still count.
        if (!m.mineReachedDestination) m.mineReachedDestination = m.mineLanded = true;
    }
    engine::Transform* target = m.target.get();
    if (target && ((m.rotateByDirection && m.isHoming) || m.projectileBehaviourType == ProjectileBehaviourType::ELECTRIC_CHAIN))
        FaceTarget(target);
    TurnPicture();
    if (target && m.isHoming) {
        // Covers 5 percent of the remaining distance per step and ignores the speed: from 10 units
        // away the first step is 0.5, the next 0.475.
        pos += (target->position() - pos) * 0.05f;
        transform().setPosition(pos);
    } else if (!vanished) {
        // Leaves the whole step, so a resting mine sends no position updates to the selection
        // either.
        if (m.mineLanded) return;
        engine::Vector3 f = transform().forward();
        // Keeps shots not fired by a plane at their depth. The vector is not rescaled afterwards,
        // so a tilted shot covers less ground per step.
        if (!m.shotByPlane) f.z = 0.f;
        pos += f * (engine::Time::fixedDeltaTime * static_cast<float>(m.speed));
        transform().setPosition(pos);
        // Comes after the new position is set, because the lift is added to the position read back
        // from the transform.
        if (m.ballisticMagnitude > 0.f) CalcBallisticMagnitude();
    }
    // Reached when the target has gone during homing; the shot ends with its destruction effects.
    if (!target && m.isHoming) {
        StartTerminate(false);
        return;
    }
    if (GamePlayModel::SELECTION && GamePlayModel::SELECTION == model) {
        m.position = transform().position();
        Model::Event::UIEvent::SELECTED_OBJ_TRANSFORM_UPDATE.Raise(model);
    }
}

// Lifts the shot along y until the current height C reaches M, then lowers it. The step shrinks as
// C grows, so the climb slows towards the top and the fall gathers pace. With speed 10, M = 2 and
// D = 10, the first step is 0.5 - 0.04 = 0.46 and the second 0.5 - 0.086 = 0.414.
void ProjectileView::CalcBallisticMagnitude() {
    auto& m = *shot;
    const float M = m.ballisticMagnitude;
    float& C = m.ballisticMagnitudeCurrent;
    float D = engine::Vector3::Distance(m.origin, m.destination);
    // A shot aimed at its own muzzle has no arc length; its range stands in.
    if (D < 0.01f) D = std::max(1.f, static_cast<float>(m.range));
    const float step = static_cast<float>(m.speed) * 0.25f * M / D - (C * 0.1f + M * 0.02f);
    engine::Vector3 p = transform().position();
    if (m.ballisticMagnitudeReached) {
        p.y -= std::max(0.f, step);
        C -= step;
    }
    if (C < M && !m.ballisticMagnitudeReached) {
        p.y += std::max(0.f, step);
        C += step;
    }
    if (C < 0.f) C = 0.f;
    // Set after both branches, so the fall begins with the next call and not in the step that
    // reaches the top.
    if (C >= M && !m.ballisticMagnitudeReached) m.ballisticMagnitudeReached = true;
    transform().setPosition(p);
}

void ProjectileView::OnTriggerEnter(engine::Collider& other) {
    // A shot that has vanished (a mine that went off, say) takes no further contacts.
    if (!shot || vanished || terminating) return;
    // A piercing shot is neither vanished nor terminating after a hit, so each further accepted
    // contact starts an impact of its own.
    if (BattleExtension::DetonateProjectile(&other, shot->damageType, shot->targetEnemyType))
        StartCoroutine(ImpactBehaviour(&other, false), "ImpactBehaviour");
}

// Starts the damage that fits the kind, then ends the shot unless it may fly on. The collider is
// null when the range ran out, so the direct-hit kinds then remove no hit points.
engine::Routine ProjectileView::ImpactBehaviour(engine::Collider* c, bool finalImpact) {
    if (!shot) co_return;
    const auto kind = shot->projectileBehaviourType;
    const bool performance = !Extension::PlatformExtension::noPerformanceBlastRadius;
    switch (kind) {
        case ProjectileBehaviourType::NONE:
        case ProjectileBehaviourType::CLUSTER: break;
        case ProjectileBehaviourType::SIMPLE:
        case ProjectileBehaviourType::INSTANT:
        case ProjectileBehaviourType::SALVE:
            if (c) StartCoroutine(RemoveHP(&c->transform()), "RemoveHP");
            break;
        case ProjectileBehaviourType::ELECTRIC_CHAIN: StartCoroutine(AddElectricChain(c), "AddElectricChain"); break;
        case ProjectileBehaviourType::BLASTRADIUS:
            StartCoroutine(AddBlastRadius(transform().position(), false), "AddBlastRadius");
            break;
        case ProjectileBehaviourType::PERFORMANCE_BLASTRADIUS:
            StartCoroutine(AddBlastRadius(transform().position(), performance), "AddBlastRadius");
            break;
        case ProjectileBehaviourType::CLUSTER_BLASTRADIUS:
        case ProjectileBehaviourType::PERFORMANCE_CLUSTER_BLASTRADIUS: {
            // The grid is placed over many frames, so this kind claims the termination itself:
            // further contacts are refused and the shot is hidden at once, while its object stays
            // to run the coroutine. StartTerminate would do nothing now, hence the direct call of
            // the base termination.
            if (terminating) co_return;
            terminating = true;
            Vanish(false);
            co_await StartCoroutine(AddClusterBlastRadius(performance), "AddClusterBlastRadius");
            co_await StartCoroutine(ObjectView::Terminate(true), "Terminate");
            co_return;
        }
    }
    // AddBlastRadius also waits one frame and gives up without shot, so the shot must not be ended
    // at once.
    co_await engine::EndOfFrame{};
    // Piercing shots go on until their final impact; a chain decides about its own end in
    // AddElectricChain.
    if (finalImpact || (!shot->isPiercing && kind != ProjectileBehaviourType::ELECTRIC_CHAIN)) StartTerminate(false);
}

// The position is taken by value, so it stays valid in the coroutine after the caller has moved
// on. Its z is replaced by the fixed blast depth.
engine::Routine ProjectileView::AddBlastRadius(engine::Vector3 position, bool performanceMode) {
    co_await engine::EndOfFrame{};
    if (!shot) co_return;
    const TemplateId id = performanceMode ? TemplateId::PROJECTILE_PERFORMANCE_BLASTRADIUS : TemplateId::PROJECTILE_BLASTRADIUS;
    engine::GameObject* blast = Model::Library::Library::Instantiate(id, SceneTransforms::PROJECTILES());
    if (!blast) co_return;  // the library has logged the missing template
    blast->transform().setPosition(engine::Vector3(position.x, position.y, Model::Basic::GraphicsConfigModel::Z_BLASTRADIUS));
    if (auto* view = blast->GetComponent<DamageView>())
        view->Init(*shot);
    else
        engine::Debug::LogError("ProjectileView:AddBlastRadius template without a blast view: " + blast->name());
}

engine::Routine ProjectileView::AddClusterBlastRadius(bool performanceMode) {
    // This copy of the pointer keeps the data alive through the waits between the cells, even if
    // the view lets go of it.
    const auto s = shot;
    if (!s) co_return;
    // Centres the grid on the shot: 3 columns with an offset of 0.5 give a centre of 0.5, so they
    // lie at -0.5, 0 and 0.5 before the random shift.
    const engine::Vector2 centre(s->clusterOffset.x * (s->clusterCount.x - 1.f) * 0.5f,
                                 s->clusterOffset.y * (s->clusterCount.y - 1.f) * 0.5f);
    for (int i = 0; static_cast<float>(i) < s->clusterCount.x; ++i) {
        for (int j = 0; static_cast<float>(j) < s->clusterCount.y; ++j) {
            const float sx = Sign() * s->clusterOffsetVariation;
            const float rx = engine::Random::value();
            const float sy = Sign() * s->clusterOffsetVariation;
            const float ry = engine::Random::value();
            const engine::Vector3 p = transform().position();
            const engine::Vector3 cell(p.x + sx * rx + s->clusterOffset.x * static_cast<float>(i) - centre.x,
                                       p.y + sy * ry + s->clusterOffset.y * static_cast<float>(j) - centre.y, p.z - 0.2f);
            const float S = s->destFXClusterSize;
            const float V = s->destFXClusterSizeVariation;
            const float r1 = engine::Random::value();
            const float r2 = engine::Random::value();
            const float r3 = engine::Random::value();
            GameExtension::FX(s->destFXCluster, cell, engine::Quaternion::identity(),
                              engine::Vector3(S + r1 * V, S + r2 * V, S + r3 * V), Sounds::NONE, nullptr, s->destFXShake,
                              nullptr);
            StartCoroutine(AddBlastRadius(cell, performanceMode), "AddBlastRadius");
            if (engine::Random::value() < 0.3f) PlaySound(s->clusterSound);
            // The blasts follow one another: a grid of 3 by 3 takes about 0.9 seconds.
            co_await engine::WaitForSeconds{0.1f};
        }
    }
}

engine::Routine ProjectileView::AddElectricChain(engine::Collider* cPtr) {
    if (!shot) co_return;
    auto& m = *shot;
    // The flag is set while a hit is being worked through, so another contact before the next
    // target is chosen ends the shot.
    if (m.chainReachedTarget) {
        StartTerminate(false);
        co_return;
    }
    engine::Ref<engine::Collider> c(cPtr);
    if (!cPtr) StartTerminate(false);
    m.chainReachedTarget = true;
    if (c) StartCoroutine(RemoveHP(&c->transform()), "RemoveHP");
    const int speed = m.speed;
    // Holds the shot at the struck target for the wait; the saved speed is put back before the
    // next jump.
    m.speed = 0;
    co_await engine::WaitForSeconds{0.1f};
    m.speed = speed;
    const engine::Vector3 pos = transform().position();
    engine::Transform* next;
    // The side that fired decides the next victim: an enemy's chain looks for turrets or
    // buildings, any other chain for a further enemy.
    if (dynamic_cast<Model::Basic::EnemyModel*>(m.originModel.lock().get()))
        next = BattleExtension::GetClosestTurretOrBuildingForEnemy(pos, Model::Enum::BuildingCategoryType::ANY,
                                                                   Model::Enum::EnemyType::NONE,
                                                                   Model::Enum::BuildingType::NONE,
                                                                   Model::Enum::TurretType::NONE);
    else
        next = BattleExtension::GetNextClosestEnemy(pos, Model::Enum::DefenseType::ANTI_GROUND, m.target.get(), 2.f);
    m.position = pos;
    if (BattleExtension::HasElectricChainCondition(m, static_cast<float>(m.range), next)) {
        m.chainsDone += 1;
        m.target = next;
        // Relies on the condition above holding only when next is not null.
        m.destination = next->position();
        // Arms the chain for its next contact; FixedStep turns the shot towards the new target.
        m.chainReachedTarget = false;
    } else {
        StartTerminate(false);
    }
}

void ProjectileView::Selected(bool silent) {
    ObjectView::Selected(silent);
    if (!shot) return;
    shot->position = transform().position();
    if (!shot->isMine) Model::Event::UIEvent::PROJECTILE_SELECTED.Raise(shot);
}

void ProjectileView::StartTerminate(bool silent) {
    if (terminating) return;
    terminating = true;
    // An inactive object is removed on the spot, without the Terminate coroutine.
    if (!gameObject().activeInHierarchy()) {
        Vanish(silent);
        model.reset();
        world().Destroy(&gameObject());
        return;
    }
    StartCoroutine(Terminate(silent), "Terminate");
}

engine::Routine ProjectileView::Terminate(bool silent) {
    // Set here too, because this method can be entered without StartTerminate.
    terminating = true;
    Vanish(silent);
    co_await StartCoroutine(ObjectView::Terminate(silent), "Terminate");
}

void ProjectileView::Vanish(bool silent) {
    if (vanished) return;
    vanished = true;
    // Counted once per mine, however it goes.
    if (countedMine) {
        GamePlayModel::CURMINES -= 1;
        countedMine = false;
    }
    const engine::Vector3 pos = transform().position();
    if (shot) {
        // Written before the effects, which are handed the shot data.
        shot->position = pos;
        if (!silent) {
            GameExtension::ProjectileFX(*shot, Model::Enum::ProjectileFXType::DESTRUCTION);
            if (shot->decalFXData && shot->decalFXData->decalType != Model::Enum::DecalFXType::NONE)
                GameExtension::DecalFX(*shot->decalFXData, engine::Vector3(pos.x, pos.y, kDecalDepth));
        }
    }
    if (auto* col = GetComponent<engine::Collider>()) col->setEnabled(false);
    if (engine::Transform* o = optical.get()) {
        if (auto* sr = o->gameObject().GetComponent<engine::SpriteRenderer>()) sr->setEnabled(false);
        if (engine::Transform* model3d = o->Find("3D")) model3d->gameObject().SetActive(false);
    }
    if (engine::Transform* fx = transform().Find("Effects")) {
        std::vector<engine::ParticleSystem*> systems;
        fx->gameObject().GetComponentsInChildren(systems, true);
        for (auto* ps : systems) ps->Stop(true);
        std::vector<engine::SpriteRenderer*> sprites;
        fx->gameObject().GetComponentsInChildren(sprites, true);
        for (auto* sr : sprites) sr->setEnabled(false);
        std::vector<engine::TrailRenderer*> trails;
        fx->gameObject().GetComponentsInChildren(trails, true);
        for (auto* t : trails) t->setEmitting(false);
        // Moved away before the search below, so the trails inside it are not found again and
        // parked one by one.
        Park(fx->gameObject(), 5.f);
    }
    // Trails elsewhere below the shot fade out on their own and are removed once drawn out.
    std::vector<engine::TrailRenderer*> trails;
    gameObject().GetComponentsInChildren(trails, true);
    for (auto* t : trails) {
        // A trail on the shot's own object is skipped, since parking it would move the whole shot
        // and give it a timed removal.
        if (&t->gameObject() == &gameObject()) continue;
        t->setEmitting(false);
        // A trail with a time of 0 still gets 0.1 seconds.
        Park(t->gameObject(), std::max(0.1f, t->time));
    }
    flaggedDead = true;
}

}  // namespace View::Projectiles
