/*
 * Ties a renderer's lifetime to the service's list: waking joins it, destruction leaves it, and
 * loading its fields reports a layer outside the mask's range.
 */
#include "engine/Renderer.h"

#include "engine/FieldReader.h"
#include "engine/RenderService.h"

namespace engine {

void Renderer::Awake() {
    if (!service_) RenderService::Of(world()).Register(this);
}

Renderer::~Renderer() {
    if (service_) service_->Unregister(this);
}

void Renderer::ReadFields(const FieldReader& fields) {
    fields.Read("sortingOrder", sortingOrder);
    fields.Read("layer", layer);
    if (layer < 0 || layer > 31) fields.Fail("layer", "must be from 0 to 31");
}

}  // namespace engine
