/*
 * Runs an endless routine that waits, puts an exogas bubble near a material deposit, lets it stand
 * for its lifetime and dismisses it before going round again. The start events of missions and
 * skirmishes begin the routine afresh; failure, abort, completion and restart stop it. What links
 * one step of the cycle to the next is the reference to the last bubble, which is looked up again
 * after the wait because the bubble may be gone by then.
 */
#include "building/Controller/ExoBubbleController.h"

#include "building/View/Resources/ExogasBubbleView.h"
#include "core/Extension/GameExtension.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/ResourcesModel.h"
#include "core/Model/Event/MissionEvent.h"
#include "core/Model/Event/SkirmishEvent.h"
#include "core/Model/Library/Library.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"

namespace Controller {

VEXMOOR_REGISTER_COMPONENT(ExoBubbleController, "ExoBubbleController");

using Extension::VexmoorExtension;
using Model::Basic::GamePlayModel;
using Model::Basic::ResourcesModel;
using namespace Model::Event;

void ExoBubbleController::UpdateListeners(bool toAdd) {
    VexmoorExtension::UpdateListener(MissionEvent::MISSION_STARTED, toAdd, this, &ExoBubbleController::OnMissionStarted);
    VexmoorExtension::UpdateListener(SkirmishEvent::SKIRMISH_STARTED, toAdd, this, &ExoBubbleController::OnMissionStarted);
    VexmoorExtension::UpdateListener(MissionEvent::MISSION_FAILED, toAdd, this, &ExoBubbleController::OnMissionFailedOrCompleted);
    VexmoorExtension::UpdateListener(SkirmishEvent::SKIRMISH_FAILED, toAdd, this, &ExoBubbleController::OnMissionFailedOrCompleted);
    VexmoorExtension::UpdateListener(SkirmishEvent::SKIRMISH_ABORTED, toAdd, this, &ExoBubbleController::OnMissionFailedOrCompleted);
    VexmoorExtension::UpdateListener(MissionEvent::MISSION_COMPLETE, toAdd, this, &ExoBubbleController::OnMissionFailedOrCompleted);
    VexmoorExtension::UpdateListener(MissionEvent::MISSION_RESTARTED, toAdd, this, &ExoBubbleController::OnRestarted);
}

// Stopping first keeps a second start event from leaving two loops running, which would overwrite
// each other's last bubble.
void ExoBubbleController::OnMissionStarted(std::shared_ptr<Model::Basic::MissionModel>) {
    StopAllCoroutines();
    StartCoroutine(AddExoBubbles(), "AddExoBubbles");
}

// A bubble already out stays until it is harvested or the map is cleared.
void ExoBubbleController::OnMissionFailedOrCompleted(std::shared_ptr<Model::Basic::MissionModel>) { StopAllCoroutines(); }
// Leaves the loop stopped; a start event has to follow before bubbles appear again.
void ExoBubbleController::OnRestarted() { StopAllCoroutines(); }

engine::Routine ExoBubbleController::AddExoBubbles() {
    for (;;) {
        const float period = static_cast<float>(GamePlayModel::RESOURCE_UPDATE);
        // The pause lies between one and two fifths of the period: with a period of 10 and a draw
        // of 0.5 it is 2 + 1 = 3 seconds.
        co_await engine::WaitForSeconds{period / 5.f + engine::Random::value() * period / 5.f};

        engine::Vector3 anchor;
        if (engine::GameObject* deposit = Extension::GameExtension::GetRandomMaterialTransform())
            anchor = deposit->transform().position();
        // Drawn in separate statements because C++ leaves the evaluation order of function
        // arguments open. A fraction of 0.5 with a signed 4 shifts the axis by 2.
        const float r1 = engine::Random::value();
        const int s1 = VexmoorExtension::GetRandomPosNeg(5);
        const float r2 = engine::Random::value();
        const int s2 = VexmoorExtension::GetRandomPosNeg(5);
        const engine::Vector3 position = anchor + engine::Vector3(r1 * static_cast<float>(s1), r2 * static_cast<float>(s2), 0.f);

        engine::GameObject* bubble =
            Model::Library::Library::Instantiate(::TemplateId::RESOURCE_EXOGAS_BUBBLE, Model::Strings::SceneTransforms::EXOGAS());
        if (bubble) {
            bubble->transform().setPosition(position);
            // The added 1 keeps a tiny draw from giving an empty bubble: a product of 0.3 rounds
            // to 0 and yields 1.
            const int amount = engine::Mathf::RoundToInt(ResourcesModel::EXOGAS_MODIFICATOR * engine::Random::value() * 0.1f) + 1;
            std::shared_ptr<engine::Sprite> sprite;
            if (engine::Transform* optical = VexmoorExtension::FindDeepChild(&bubble->transform(), "Optical"))
                if (auto* sr = optical->gameObject().GetComponent<engine::SpriteRenderer>()) sprite = sr->sprite;
            // The sprite is still null here if the child or its renderer was not found.
            if (auto* view = bubble->GetComponent<View::Resources::ExogasBubbleView>()) view->Init(amount, sprite);
            lastBubble_ = engine::Ref<engine::GameObject>(bubble);
        }

        // If no bubble could be made, this wait still runs and the loop carries on.
        co_await engine::WaitForSeconds{kBubbleLife};
        if (engine::GameObject* last = lastBubble_.get())
            if (auto* view = last->GetComponent<View::Resources::ExogasBubbleView>()) view->Dismiss();
    }
}

}  // namespace Controller
