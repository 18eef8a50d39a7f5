/*
 * Announces an attack on a building and then ignores further attacks until a delay has passed.
 * Each BUILDING_UNDER_ATTACK event starts a routine, and buildingWasAttacked, shared by these
 * routines, decides whether it announces or ends at once.
 */
#include "combat/Controller/InformController.h"

#include "core/Extension/GameExtensionHooks.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/GraphicsConfigModel.h"
#include "core/Model/Data/MiniMessageData.h"
#include "core/Model/Event/BattleEvents.h"
#include "core/Model/Event/MiniMessageEvent.h"
#include "core/Model/Library/Sounds.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/LocalizationManager.h"

namespace Controller {

VEXMOOR_REGISTER_COMPONENT(InformController, "InformController");

using Extension::GameExtensionHooks;
using Extension::VexmoorExtension;
using Model::Basic::GamePlayModel;
using namespace Model::Event;

namespace {
constexpr const char* kBaseUnderAttackTerm = "battle/baseunderattack";
}

void InformController::UpdateListeners(bool toAdd) {
    // Deactivating the object ends the quiet time's routine; without this the flag would stay
    // set and no attack would be announced again.
    if (toAdd && RunningRoutineCount() == 0) buildingWasAttacked = false;
    VexmoorExtension::UpdateListener(BattleEvents::BUILDING_UNDER_ATTACK, toAdd, this, &InformController::OnBaseAttacked);
}

void InformController::OnBaseAttacked(std::shared_ptr<Model::Basic::BuildingModel> building) {
    StartCoroutine(BuildingAttacked(std::move(building)), "BuildingAttacked");
}

engine::Routine InformController::BuildingAttacked(std::shared_ptr<Model::Basic::BuildingModel> building) {
    // Attacks during the quiet time end here, so they neither queue up nor lengthen the wait: with
    // a delay of 10 seconds, attacks at 0, 4 and 12 seconds are announced at 0 and 12.
    if (buildingWasAttacked) co_return;
    if (!building) {
        engine::Debug::LogWarning("InformController: attack reported without a building; not announced");
        co_return;
    }
    // Stored before the toast and the HUD event go out, so their handlers already find the new
    // position.
    GamePlayModel::BASE_ATTACKED = building->position;
    if (GameExtensionHooks::playSound) GameExtensionHooks::playSound(Sounds::VOX_BASE_IS_UNDER_ATTACK);
    MiniMessageEvent::MINIMESSAGE_CAST.Raise(std::make_shared<Model::Data::MiniMessageData>(
        engine::LocalizationManager::GetTerm(kBaseUnderAttackTerm), Model::Basic::GraphicsConfigModel::WARNING_COLOR));
    BattleEvents::BUILDING_UNDER_ATTACK_INFORMATION.Raise();
    // Set after the null check, so a report without a building starts no quiet time.
    buildingWasAttacked = true;
    co_await engine::WaitForSeconds{static_cast<float>(GamePlayModel::BASE_UNDER_ATTACK_DELAY)};
    buildingWasAttacked = false;
}

}  // namespace Controller
