/*
 * Carries a superweapon strike from launch to impact as a chain of coroutines instead of fixed
 * steps. The controller enters through InitFlight, which hands its shared model to Init; Init
 * starts Launch, and Launch starts Incoming. Descent moves the object frame by frame and reports
 * arrival only while posType is INCOMING, which leads through OnArrival and ImpactBehaviour to
 * BaseImpact. Incoming as written here does not start Descent, so a kind that has to come down
 * must start it from its own overrides.
 */
#include "combat/View/Projectiles/ProjectileSuperWeaponView.h"

#include <cmath>

#include "building/Controller/SuperWeaponController.h"
#include "core/Extension/GameExtension.h"
#include "core/Extension/GameExtensionHooks.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/SuperWeaponModel.h"
#include "core/Model/Event/UIEvent.h"
#include "core/Model/Event/WeaponEvent.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace View::Projectiles {

VEXMOOR_REGISTER_COMPONENT(ProjectileSuperWeaponView, "ProjectileSuperWeaponView");

using Model::Enum::ProjectilePositionType;

namespace {

// The superweapon controller sits below the combat folder; its launch reaches the flights here.
const bool kLaunchSlot = [] {
    // The constant exists for this side effect during static initialisation; its value is not
    // read.
    Controller::SuperWeaponController::initFlight = &ProjectileSuperWeaponView::InitFlight;
    return true;
}();

}  // namespace

bool ProjectileSuperWeaponView::InitFlight(engine::GameObject& flight, const std::shared_ptr<Model::Basic::SuperWeaponModel>& m) {
    auto* view = flight.GetComponent<ProjectileSuperWeaponView>();
    if (!view || !m) return false;
    view->Init(m);
    return true;
}

void ProjectileSuperWeaponView::Init(Model::Basic::ProjectileModel& m) {
    engine::Debug::LogError("ProjectileSuperWeaponView:Init needs the superweapon controller's model: " + m.name);
    StartTerminate(true);
}

void ProjectileSuperWeaponView::Init(const std::shared_ptr<Model::Basic::SuperWeaponModel>& m) {
    if (!m) return;
    // Both members point to the same object, so the inherited code that reads shot and the code
    // here that reads model see the same changes.
    shot = m;
    model = m;
    optical = Extension::VexmoorExtension::FindDeepChild(&transform(), "Optical");
    posType = ProjectilePositionType::LAUNCHING;
    incomePos = m->targetPos + m->spawnPosOffset;
    if (m->speed <= 0)
        engine::Debug::LogError("ProjectileSuperWeaponView:Init speed " + std::to_string(m->speed) + " of " +
                                Model::Enum::ToName(m->superWeaponType) + " would never arrive; using " +
                                std::to_string(kFallbackSpeed));
    StartCoroutine(Launch(), "Launch");
}

float ProjectileSuperWeaponView::StepLength() const {
    const int speed = model && model->speed > 0 ? model->speed : kFallbackSpeed;
    // A speed of 250 gives 2.5 units per frame, the fallback of 10 gives 0.1.
    return static_cast<float>(speed) / 100.f;
}

void ProjectileSuperWeaponView::Selected(bool) {
    if (model) Model::Event::UIEvent::SUPERWEAPON_SELECTED.Raise(model);
}

// Left empty so that contacts on the way do not set off the impact; Descent decides the arrival.
void ProjectileSuperWeaponView::OnTriggerEnter(engine::Collider&) {}

engine::Routine ProjectileSuperWeaponView::Launch() {
    StartCoroutine(Incoming(), "Incoming");
    co_return;
}

engine::Routine ProjectileSuperWeaponView::Incoming() {
    if (model && model->spawnFXSound != Sounds::NONE && Extension::GameExtensionHooks::playSound)
        Extension::GameExtensionHooks::playSound(model->spawnFXSound);
    posType = ProjectilePositionType::INCOMING;
    co_await engine::EndOfFrame{};
}

void ProjectileSuperWeaponView::OnArrival() { StartCoroutine(ImpactBehaviour(nullptr, false), "ImpactBehaviour"); }

void ProjectileSuperWeaponView::DropLaunch() {
    if (!model) return;
    transform().setPosition(incomePos);
    model->origin = model->targetPos;
    Extension::GameExtension::ProjectileFX(*model, Model::Enum::ProjectileFXType::SPAWN);
}

engine::Routine ProjectileSuperWeaponView::Descent() {
    for (;;) {
        if (!model || model->hp <= 0) co_return;
        transform().setPosition(engine::Vector3::MoveTowards(transform().position(), model->targetPos, StepLength()));
        co_await engine::EndOfFrame{};
        // The model may have been dropped during the wait, so it is tested again before use.
        if (!model) co_return;
        // Only the height counts: with a target y of 2, arrival begins at 2.1.
        if (transform().position().y <= model->targetPos.y + 0.1f && posType == ProjectilePositionType::INCOMING) {
            OnArrival();
            co_return;
        }
    }
}

engine::Routine ProjectileSuperWeaponView::ImpactBehaviour(engine::Collider*, bool) {
    co_await StartCoroutine(BaseImpact(), "BaseImpact");
}

engine::Routine ProjectileSuperWeaponView::BaseImpact() {
    co_await engine::EndOfFrame{};
    if (!model) co_return;
    model->position = model->targetPos;
    Model::Event::WeaponEvent::SUPERWEAPON_IMPACT.Raise(model);
    // The qualified call is needed: a virtual call would lead back into this routine without end.
    // With no collider, the direct-hit kinds remove no hit points here.
    co_await StartCoroutine(ProjectileView::ImpactBehaviour(nullptr, false), "ProjectileImpact");
}

}  // namespace View::Projectiles
