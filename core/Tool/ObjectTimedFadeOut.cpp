/*
 * Fades a sprite and then destroys its object, in one coroutine that Start launches. It waits out
 * lifeTime, looks for a renderer on the object and then among its children, and lowers the alpha
 * step by step.
 */
#include "core/Tool/ObjectTimedFadeOut.h"

#include "engine/Color.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"

namespace Tool {

VEXMOOR_REGISTER_COMPONENT(ObjectTimedFadeOut, "ObjectTimedFadeOut");

void ObjectTimedFadeOut::Start() { StartCoroutine(FadeOut(), "FadeOut"); }

engine::Routine ObjectTimedFadeOut::FadeOut() {
    co_await engine::WaitForSeconds{lifeTime};
    engine::SpriteRenderer* found = GetComponent<engine::SpriteRenderer>();
    if (!found) found = GetComponentInChildren<engine::SpriteRenderer>();
    // Held as a Ref, not a raw pointer, because the renderer may be destroyed during a wait; it is
    // tested again after each one.
    engine::Ref<engine::SpriteRenderer> renderer = found;
    if (renderer) {
        const engine::Color start = renderer->color;
        // With the defaults this is 5 / 100 = 0.05 seconds a step.
        const float stepTime = fadeTime / static_cast<float>(kSteps);
        // Alpha goes from 1 at i = 0 to 0.01 at i = 99. The sprite's own alpha is ignored, so a
        // half-transparent one jumps to 1 first.
        for (int i = 0; i < kSteps; ++i) {
            // The renderer may go before its object does; the fade then just runs out.
            if (renderer)
                renderer->color = engine::Color(start.r, start.g, start.b, 1.f - static_cast<float>(i) / kSteps);
            co_await engine::WaitForSeconds{stepTime};
        }
        // The loop stops at 0.01; this write brings the alpha to 0.
        if (renderer) renderer->color = engine::Color(1.f, 1.f, 1.f, 0.f);
    } else {
        // Nothing to fade: the decal still goes when its time is up.
        engine::Debug::LogWarning("ObjectTimedFadeOut: " + gameObject().name() + " has no sprite renderer to fade");
    }
    world().Destroy(&gameObject());
}

void ObjectTimedFadeOut::ReadFields(const engine::FieldReader& fields) {
    fields.Read("lifeTime", lifeTime);
    fields.Read("fadeTime", fadeTime);
}

}  // namespace Tool
