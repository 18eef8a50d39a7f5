/*
 * Gives a harvestable map object its model and announces its selection and removal. OnCreated
 * builds the model, which the base class and this class then share. Selection and removal each
 * raise a resource event carrying it, and both skip the event once the model is gone.
 */
#include "building/View/Resources/ResourceView.h"

#include <algorithm>

#include "core/Extension/GameExtension.h"
#include "core/Model/Basic/ResourceModel.h"
#include "core/Model/Event/ResourceEvent.h"
#include "core/Model/Event/UIEvent.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace View::Resources {

VEXMOOR_REGISTER_COMPONENT(ResourceView, "ResourceView");

using Extension::GameExtension;
using namespace Model::Event;

void ResourceView::OnCreated() {
    model = std::make_shared<Model::Basic::ResourceModel>();
    model->hp = 1;
    model->maxHp = 1;
    model->spriteOffset = engine::Vector3();
    model->spriteScale = 1.f;
    model->enframeScale = 1.f;
    model->viewTransform = engine::Ref<engine::Transform>(&transform());
    // The base has a model member of its own, hidden by ours; both point to the same object before
    // the base's OnCreated runs.
    ObjectView::model = model;
    objectType = Model::Enum::ObjectType::RESOURCE;
    ObjectView::OnCreated();
}

void ResourceView::Selected(bool silent) {
    ObjectView::Selected(false);
    if (model) UIEvent::RESOURCE_SELECTED.Raise(model);
}

void ResourceView::FlagInstantlyHarvestable() {
    if (!model) return;
    amount = model->maxHp;
    maxAmount = std::min(model->hp, model->maxHp);
}

void ResourceView::HarvestEffect() {}

bool ResourceView::MayHarvest() const {
    return GameExtension::IsInEnergyRange(transform().position()) && !GameExtension::IsInPlacementMode();
}

engine::Routine ResourceView::Terminate(bool silent) {
    // The model is dropped by the base; keep ours for the event and then let it go too.
    if (model) ResourceEvent::RESOURCE_REMOVED.Raise(model);
    // This local lives in the coroutine frame, so the model lasts until the base's awaited
    // termination has finished, although the member is already empty.
    auto keep = model;
    model.reset();
    co_await StartCoroutine(ObjectView::Terminate(silent), "Terminate");
}

}  // namespace View::Resources
