/*
 * Turns a material deposit into scrap with a random look, a random angle and a limited life. Init
 * lets the MaterialView set-up run, replaces some of its values and starts TimedRemoval last, when
 * the model is complete. That routine may harvest at once and otherwise waits for the lifetime to
 * pass. The flaggedDead flag tells it whether the scrap was collected in the meantime.
 */
#include "building/View/Resources/RecycleableMaterialView.h"

#include "core/Extension/GameExtension.h"
#include "core/Extension/SpriteExtension.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/ResourceModel.h"
#include "core/Model/Event/UIEvent.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/LocalizationManager.h"
#include "engine/Quaternion.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"

namespace View::Resources {

VEXMOOR_REGISTER_COMPONENT(RecycleableMaterialView, "RecycleableMaterialView");

using Extension::GameExtension;
using Model::Basic::GamePlayModel;
using namespace Model::Event;

void RecycleableMaterialView::Init(const std::shared_ptr<engine::Sprite>&, const engine::Vector3Int& cell,
                                   engine::Tilemap* map, const engine::Vector2& bounds, int givenAmount) {
    gameObject().setTag("Respawn");
    std::shared_ptr<engine::Sprite> look;
    const auto& debris = Extension::SpriteExtension::DEBRISSPRITES();
    if (!debris.empty()) {
        // The index relies on Range leaving out its upper bound: with 4 sprites it may be 0 to 3.
        // With an empty list, look stays null and the renderer keeps its sprite.
        const int i = engine::Random::Range(0, static_cast<int>(debris.size()));
        look = debris[static_cast<std::size_t>(i)];
        if (auto* sr = GetComponent<engine::SpriteRenderer>()) sr->sprite = look;
    }
    MaterialView::Init(look, cell, map, bounds, givenAmount);
    if (model) {
        // Has to follow the base Init, which would overwrite it. Scrap ignores the size-based
        // yield: a given amount of 5 means 5 hit points.
        model->hp = givenAmount;
        model->maxHp = givenAmount;
        model->name = engine::LocalizationManager::GetTerm("resource/recycleablematerial/name");
        model->subline = engine::LocalizationManager::GetTerm("resource/recycleablematerial/subline");
    }
    const float v = engine::Random::value();
    // A turn about the z axis, flat on the map; v = 0.25 gives 90 degrees.
    transform().setRotation(engine::Quaternion::Euler(0.f, 0.f, v * 360.f));
    StartCoroutine(TimedRemoval(), "TimedRemoval");
}

// MaterialView::Selected is deliberately not called, as it would harvest without the RECYCLING
// test. The selection event is raised here instead, whether or not something was harvested.
void RecycleableMaterialView::Selected(bool) {
    if (MayHarvest() && GamePlayModel::RECYCLING) HarvestEffect();
    if (model) UIEvent::RESOURCE_SELECTED.Raise(model);
}

engine::Routine RecycleableMaterialView::TimedRemoval() {
    if (GamePlayModel::AUTORECYCLING) {
        FlagInstantlyHarvestable();
        HarvestEffect();
    }
    co_await engine::WaitForSeconds{kLifetime};
    // Collected meanwhile: the base has already started the termination.
    if (flaggedDead) co_return;
    flaggedDead = true;
    PlayRemovalEffect(false);
    // Silent, because the effect for expired scrap was just played without sound; a non-silent
    // call would play it again with sound.
    StartCoroutine(Terminate(true), "Terminate");
}

void RecycleableMaterialView::PlayRemovalEffect(bool withSound) {
    // Uses the scrap's own rotation and scale, so the effect matches the angle chosen in Init.
    GameExtension::FX(::TemplateId::DESTFX_MATERIAL, transform().position(), transform().rotation(), transform().localScale(),
                      withSound ? Sounds::MATERIAL_REMOVE : Sounds::NONE, model ? model->sprite : nullptr,
                      Model::Enum::ShakeType::NONE, nullptr);
}

engine::Routine RecycleableMaterialView::Terminate(bool silent) {
    if (!silent) PlayRemovalEffect(true);
    co_await StartCoroutine(MaterialView::Terminate(silent), "Terminate");
}

}  // namespace View::Resources
