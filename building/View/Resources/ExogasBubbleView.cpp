/*
 * Runs a bubble that pays out exogas when clicked and ends by being emptied or dismissed. Init has
 * to come first, because it fills the model that harvesting works on. A click passes from Selected
 * to HarvestEffect, which lowers the hit points and raises EXOGAS_GAINED. Termination is let
 * through once by startedTermination_, and flaggedDead shortens its wait.
 */
#include "building/View/Resources/ExogasBubbleView.h"

#include "core/Extension/GameExtension.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/ResourceModel.h"
#include "core/Model/Event/ResourceEvent.h"
#include "core/Model/Strings/AnimNames.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/LocalizationManager.h"
#include "engine/Quaternion.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace View::Resources {

VEXMOOR_REGISTER_COMPONENT(ExogasBubbleView, "ExogasBubbleView");

using Extension::GameExtension;
using Model::Basic::GamePlayModel;
using namespace Model::Event;

void ExogasBubbleView::Init(int givenAmount, const std::shared_ptr<engine::Sprite>& sprite) {
    gameObject().setTag("Respawn");
    anim = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    if (!model) return;
    // One more than the given amount: 5 gives 6 hit points, so at one unit per click the sixth
    // click empties the bubble.
    model->hp = givenAmount + 1;
    model->maxHp = model->hp;
    model->name = engine::LocalizationManager::GetTerm("resource/exogas/name");
    model->subline = engine::LocalizationManager::GetTerm("resource/exogas/subline");
    model->resourceType = Model::Enum::ResourceType::EXOGAS;
    model->sprite = sprite;
    model->spriteScale = 2.f;
    model->position = transform().position() + engine::Vector3(0.19f, 0.1f, 0.f);
}

void ExogasBubbleView::Selected(bool silent) {
    if (MayHarvest()) HarvestEffect();
    ResourceView::Selected(silent);
}

void ExogasBubbleView::HarvestEffect() {
    // An emptied bubble is already breaking; late clicks take nothing.
    if (!model || model->hp <= 0) return;
    maxAmount = amount;
    if (GamePlayModel::INSTANT_HARVEST) FlagInstantlyHarvestable();
    model->hp -= maxAmount;
    ResourceEvent::EXOGAS_GAINED.Raise(maxAmount);
    GameExtension::AddHarvestEffect(::TemplateId::RESOURCE_EXOGAS_HARVESTING, transform().position(), maxAmount);
}

void ExogasBubbleView::Dismiss() {
    if (startedTermination_ || flaggedDead) return;
    StartCoroutine(Terminate(false), "Terminate");
}

engine::Routine ExogasBubbleView::Terminate(bool silent) {
    // Emptied while it was already vanishing: the running termination cuts its wait short and
    // finishes, so the bubble breaks and is removed only once.
    if (startedTermination_) co_return;
    vanishing_ = true;
    // Set before the first wait, so a second Terminate arriving during the vanishing returns at
    // once.
    startedTermination_ = true;
    if (engine::Animator* a = anim.get()) a->Play(Model::Strings::AnimNames::EXOBUBBLE_VANISH);
    float waited = 0.f;
    // If flaggedDead is already set on entry, the wait is skipped entirely; otherwise the loop
    // adds up frame times until three seconds have passed.
    while (!flaggedDead && waited < kVanishSeconds) {
        co_await engine::NextFrame{};
        waited += engine::Time::deltaTime;
    }
    if (!silent)
        GameExtension::FX(::TemplateId::DESTFX_EXOBUBBLE_BREAK, transform().position(), engine::Quaternion::identity(),
                          engine::Vector3::one(), Sounds::NONE, nullptr, Model::Enum::ShakeType::NONE, nullptr);
    // The qualified call is needed: the virtual one would land here again and return at the
    // startedTermination_ test, without the base's part being done.
    co_await StartCoroutine(ResourceView::Terminate(silent), "Terminate");
}

}  // namespace View::Resources
