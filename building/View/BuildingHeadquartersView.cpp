/*
 * Pays the base income in three steps per cycle and decides what happens when a headquarters
 * falls. Terminate either passes straight to the base class or, for the last one on a phone,
 * pauses the game and raises the offer. The answer comes back as an event to AdAccepted or
 * AdRejected, which both unpause the game. The flag awaitingRevive_ links the two halves, so an
 * answer without an open offer is ignored.
 */
#include "building/View/BuildingHeadquartersView.h"

#include <string>

#include "core/Extension/GameExtension.h"
#include "core/Extension/PlatformExtension.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Event/AdEvents.h"
#include "core/Model/Event/GameEvent.h"
#include "core/Model/Event/MissionEvent.h"
#include "core/Model/Event/ResourceEvent.h"
#include "engine/Collider.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace View::Buildings {

VEXMOOR_REGISTER_COMPONENT(BuildingHeadquartersView, "BuildingHeadquartersView");

using Extension::GameExtension;
using Extension::VexmoorExtension;
using Model::Basic::GamePlayModel;
using Model::Enum::BuildingStateType;
using Model::Enum::BuildingType;
using namespace Model::Event;

void BuildingHeadquartersView::UpdateListeners(bool toAdd) {
    // The same call adds and removes the listeners depending on toAdd, so a listener added here is
    // also taken off here.
    BuildingView::UpdateListeners(toAdd);
    using Self = BuildingHeadquartersView;
    VexmoorExtension::UpdateListener(AdEvents::REWARD, toAdd, this, &Self::AdAccepted);
    VexmoorExtension::UpdateListener(AdEvents::REWARD_DECLINED, toAdd, this, &Self::AdRejected);
    VexmoorExtension::UpdateListener(MissionEvent::MISSION_STARTED, toAdd, this, &Self::OnMissionStarted);
}

void BuildingHeadquartersView::FillConstructionDetails() {
    initBuildingType = BuildingType::HEADQUARTERS;
    BuildingView::FillConstructionDetails();
}

// One cycle lasts RESOURCE_UPDATE seconds and pays left, centre and right of the HQ, one second apart.
engine::Routine BuildingHeadquartersView::ActiveBehaviour() {
    // The two one-second waits below complete the cycle: a RESOURCE_UPDATE of 10 waits 8 + 1 + 1
    // seconds.
    co_await engine::WaitForSeconds{static_cast<float>(GamePlayModel::RESOURCE_UPDATE - 2)};
    if (!model_) co_return;
    ResourceEvent::CASH_GAINED.Raise(model_->gainCash);
    GameExtension::AddHarvestEffect(TemplateId::RESOURCE_CASH_HARVESTING, transform().position() + engine::Vector3(-1.f, 0.f, 0.f),
                                    model_->gainCash);
    co_await engine::WaitForSeconds{1.f};
    // Tested after every wait, since the model may be gone by then; the rest of the payment is
    // then dropped.
    if (!model_) co_return;
    ResourceEvent::MATERIALS_GAINED.Raise(model_->gainMaterials);
    GameExtension::AddHarvestEffect(TemplateId::RESOURCE_MATERIAL_HARVESTING, transform().position(), model_->gainMaterials);
    co_await engine::WaitForSeconds{1.f};
    if (!model_) co_return;
    ResourceEvent::EXOGAS_GAINED.Raise(model_->gainExogas);
    GameExtension::AddHarvestEffect(TemplateId::RESOURCE_EXOGAS_HARVESTING, transform().position() + engine::Vector3(1.f, 0.f, 0.f),
                                    model_->gainExogas);
    if (!flaggedDead) StartCoroutine(ActiveBehaviour(), "ActiveBehaviour");
}

void BuildingHeadquartersView::OnContact(engine::Collider& other) {
    BuildingView::OnContact(other);
    // A headquarters that is only a suggestion must not clear the rift it is held over.
    if (IsSuggest() || !GameExtension::IsExogasResource(&other)) return;
    if (auto* view = other.attachedObject().GetComponent<Generic::ObjectView>()) view->SilentTermination();
}

void BuildingHeadquartersView::OnMissionStarted(std::shared_ptr<Model::Basic::MissionModel>) {
    if (!model_) return;
    // Every mission begins with a headquarters at full health.
    model_->hp = model_->maxHp;
    Selected(false);
}

engine::Routine BuildingHeadquartersView::Terminate(bool silent) {
    // With two headquarters standing the count is 2 and this one falls at once; a silent
    // termination never brings up the offer.
    if (!Extension::PlatformExtension::MobileMode() || silent ||
        GameExtension::GetBuildingCount(BuildingType::HEADQUARTERS) != 1 || !model_) {
        // Closes an offer that may still be open, so a late answer can no longer revive this
        // building.
        awaitingRevive_ = false;
        co_await StartCoroutine(BuildingView::Terminate(silent));
        co_return;
    }
    // The last HQ on a phone stays, registered, until the player answers the offer.
    awaitingRevive_ = true;
    // The flag is already set at this point, so an answer that arrives while the popup event is
    // still being raised is accepted.
    GameEvent::PAUSE.Raise();
    AdEvents::SHOW_REWARDED_POPUP.Raise();
}

void BuildingHeadquartersView::AdAccepted() {
    // Only the HQ that fell answers, and only once per offer.
    if (!awaitingRevive_ || !model_) return;
    awaitingRevive_ = false;
    engine::Debug::Log("BuildingHeadquartersView:AdAccepted, reward user");
    // A revived headquarters returns with half its health: a maxHp of 1000 gives 500.
    model_->hp = model_->maxHp / 2;
    // Revived for good: it earns again and can fall again.
    flaggedDead = false;
    Selected(false);
    engine::Debug::Log("BuildingHeadquartersView:AdAccepted HP " + std::to_string(model_->hp));
    GameEvent::UNPAUSE.Raise();
}

void BuildingHeadquartersView::AdRejected() {
    if (!awaitingRevive_) return;
    awaitingRevive_ = false;
    engine::Debug::Log("BuildingHeadquartersView:AdRejected destroy HQ");
    GameEvent::UNPAUSE.Raise();
    // Calls the base version directly; going through the override would make the same offer again.
    StartCoroutine(BuildingView::Terminate(false), "Terminate");
}

}  // namespace View::Buildings
