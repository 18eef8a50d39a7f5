/*
 * Flies a missile from a nuclear tower up past the map's edge and then down onto the target.
 * Launch picks the start and computes incomePos, Climb rises to that height and hands over to the
 * base Launch, and Incoming turns the missile round and descends from incomePos. On impact the
 * smoke trail is detached before the base impact runs.
 */
#include "combat/View/Projectiles/ProjectileNuclearMissileView.h"

#include "core/Extension/GameExtension.h"
#include "core/Extension/GameExtensionHooks.h"
#include "core/Model/Basic/GraphicsConfigModel.h"
#include "core/Model/Basic/SuperWeaponModel.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Quaternion.h"
#include "engine/World.h"

namespace View::Projectiles {

VEXMOOR_REGISTER_COMPONENT(ProjectileNuclearMissileView, "ProjectileNuclearMissileView");

using Model::Enum::ProjectilePositionType;

namespace {

constexpr float kTrailAfterglow = 7.f;

// The first active nuclear tower in the building container, depth first. The tower's view
// belongs to the support buildings; it is known by its registered name.
engine::Transform* FindTower(engine::Transform* t) {
    // An inactive object rules out its whole subtree, so a tower beneath it is not found either.
    if (!t || !t->gameObject().activeInHierarchy()) return nullptr;
    for (const auto& c : t->gameObject().components())
        if (c && c->TypeName() == "BuildingNuclearTowerView") return t;
    for (int i = 0; i < t->childCount(); ++i)
        if (engine::Transform* found = FindTower(t->GetChild(i))) return found;
    return nullptr;
}

}  // namespace

engine::Routine ProjectileNuclearMissileView::Launch() {
    if (!model) co_return;
    // Climb ends without reaching the base Launch if these hit points run out.
    model->hp = 10000;
    engine::Transform* buildings = Model::Strings::SceneTransforms::BUILDINGS();
    engine::Transform* tower = nullptr;
    for (int i = 0; buildings && !tower && i < buildings->childCount(); ++i) tower = FindTower(buildings->GetChild(i));
    engine::Vector3 start = model->targetPos;
    if (tower)
        start = tower->position();
    else
        engine::Debug::LogError("ProjectileNuclearMissileView:Launch no nuclear tower; starting from the target");
    start += model->launchPosOffset;
    transform().setPosition(start);
    model->origin = start;
    // Needed before Climb starts, which takes its goal height from here. The point has the
    // target's x and lies 2 beyond the map's y: with MAP.y 100 it is at 102.
    incomePos = engine::Vector3(model->targetPos.x, Model::Basic::GraphicsConfigModel::MAP.y + 2.f, start.z);
    Extension::GameExtension::ProjectileFX(*model, Model::Enum::ProjectileFXType::SPAWN);
    if (Extension::GameExtensionHooks::playSound) Extension::GameExtensionHooks::playSound(Sounds::STRUCTURE_NUKERTOWER_LAUNCH);
    co_await StartCoroutine(Climb(), "Climb");
}

// Straight north along its own x until it is past the map's edge, then the dive.
engine::Routine ProjectileNuclearMissileView::Climb() {
    for (;;) {
        if (!model || model->hp <= 0) co_return;
        const engine::Vector3 p = transform().position();
        // MoveTowards does not overshoot, so the test below is met exactly at the edge: from 101.5
        // with a step of 0.8 and a goal of 102, the missile stops at 102.
        transform().setPosition(engine::Vector3::MoveTowards(p, engine::Vector3(p.x, incomePos.y, p.z), StepLength()));
        if (transform().position().y >= incomePos.y && posType == ProjectilePositionType::LAUNCHING) {
            co_await StartCoroutine(ProjectileSuperWeaponView::Launch(), "Launch");
            co_return;
        }
        co_await engine::EndOfFrame{};
    }
}

engine::Routine ProjectileNuclearMissileView::Incoming() {
    transform().setLocalRotation(engine::Quaternion::Euler(0.f, 0.f, 180.f));
    co_await StartCoroutine(ProjectileSuperWeaponView::Incoming(), "Incoming");
    // Climb kept the tower's x, so the missile has to be moved over to the target's column before
    // it descends.
    transform().setPosition(incomePos);
    co_await StartCoroutine(Descent(), "Descent");
}

// The trail outlives the missile: it is left behind, stops emitting and goes 7 s later.
engine::Routine ProjectileNuclearMissileView::ImpactBehaviour(engine::Collider*, bool) {
    if (auto* trail = gameObject().GetComponentInChildren<engine::ParticleSystem>(true)) {
        engine::GameObject& go = trail->gameObject();
        // A trail on the missile's own object cannot be left behind without taking the missile
        // along, so it is only stopped.
        if (&go != &gameObject()) {
            go.transform().SetParent(Model::Strings::SceneTransforms::GARBAGE(), true);
            trail->Stop(true);
            world().Destroy(&go, kTrailAfterglow);
        } else {
            trail->Stop(true);
        }
    }
    // Comes last so that the trail is already out of the missile's hierarchy when the impact deals
    // with the missile itself.
    co_await StartCoroutine(BaseImpact(), "BaseImpact");
}

}  // namespace View::Projectiles
