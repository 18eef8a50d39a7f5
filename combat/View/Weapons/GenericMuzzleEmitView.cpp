/*
 * Emits muzzle particles from one endless routine that is started at creation. Firing neither
 * starts nor stops that routine: it sets a flag that is read on each pass.
 */
#include "combat/View/Weapons/GenericMuzzleEmitView.h"

#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"

namespace View::Weapons {

VEXMOOR_REGISTER_COMPONENT(GenericMuzzleEmitView, "GenericMuzzleEmitView");

void GenericMuzzleEmitView::GetElements() { particles = gameObject().GetComponentInChildren<engine::ParticleSystem>(true); }

void GenericMuzzleEmitView::OnCreated() {
    ObjectView::OnCreated();
    StartCoroutine(Emit(), "Emit");
}

engine::Routine GenericMuzzleEmitView::Emit() {
    // A zero or negative rate would emit every frame; a frame is the shortest wait then.
    while (true) {
        // The wait below runs whether or not the turret fires, so at a rate of 0.1 the first
        // particle can come about 0.1 seconds after fire is set.
        if (fire && particles) particles->Emit(1);
        if (rate > 0.f)
            co_await engine::WaitForSeconds{rate};
        else
            co_await engine::NextFrame{};
    }
}

void GenericMuzzleEmitView::ReadFields(const engine::FieldReader& fields) {
    ObjectView::ReadFields(fields);
    fields.Read("rate", rate);
}

}  // namespace View::Weapons
