/*
 * Runs the beam weapon: it drops onto the target through the inherited launch and descent, and
 * OnArrival then starts Beam, which places a series of blasts and ends the view.
 */
#include "combat/View/Projectiles/ProjectileIonBeamView.h"

#include "core/Model/Basic/SuperWeaponModel.h"
#include "core/Model/Event/WeaponEvent.h"
#include "engine/ComponentRegistry.h"

namespace View::Projectiles {

VEXMOOR_REGISTER_COMPONENT(ProjectileIonBeamView, "ProjectileIonBeamView");

namespace {
constexpr int kBlasts = 10;
constexpr float kBlastInterval = 0.4f;
}  // namespace

engine::Routine ProjectileIonBeamView::Launch() {
    DropLaunch();
    co_await StartCoroutine(ProjectileSuperWeaponView::Launch(), "Launch");
}

engine::Routine ProjectileIonBeamView::Incoming() {
    co_await StartCoroutine(ProjectileSuperWeaponView::Incoming(), "Incoming");
    co_await StartCoroutine(Descent(), "Descent");
}

void ProjectileIonBeamView::OnArrival() { StartCoroutine(Beam(), "Beam"); }

// The beam burns in place: a light blast every 0.4 s, whatever the blast switch says.
engine::Routine ProjectileIonBeamView::Beam() {
    co_await engine::EndOfFrame{};
    if (!model) co_return;
    // Set before the event is raised, so listeners that read the model find the target as its
    // position.
    model->position = model->targetPos;
    Model::Event::WeaponEvent::SUPERWEAPON_IMPACT.Raise(model);
    for (int i = 0; i < kBlasts; ++i) {
        // Started without being awaited, so a blast's own running time does not stretch the
        // interval. Blasts start at about 0, 0.4 and so on to 3.6 s, and the end follows at about
        // 4 s.
        StartCoroutine(AddBlastRadius(transform().position(), true), "AddBlastRadius");
        co_await engine::WaitForSeconds{kBlastInterval};
    }
    StartTerminate(false);
}

}  // namespace View::Projectiles
