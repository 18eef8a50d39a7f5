/*
 * Registers two handlers that do nothing, so that the turret-selected and reward-declined events
 * have a listener while this component is enabled. The base class calls UpdateListeners on enable
 * and on disable, and the same two lines then join or leave.
 */
#include "core/Controller/CatchPossibleEmptyActionController.h"

#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Event/AdEvents.h"
#include "core/Model/Event/BattleEvents.h"
#include "engine/ComponentRegistry.h"

namespace Controller {

VEXMOOR_REGISTER_COMPONENT(CatchPossibleEmptyActionController, "CatchPossibleEmptyActionController");

using Extension::VexmoorExtension;
using namespace Model::Event;

void CatchPossibleEmptyActionController::UpdateListeners(bool toAdd) {
    VexmoorExtension::UpdateListener(BattleEvents::TURRET_SELECTED, toAdd, this, &CatchPossibleEmptyActionController::OnTurretSelected);
    VexmoorExtension::UpdateListener(AdEvents::REWARD_DECLINED, toAdd, this, &CatchPossibleEmptyActionController::AdRejected);
}

void CatchPossibleEmptyActionController::OnTurretSelected(bool) {}
void CatchPossibleEmptyActionController::AdRejected() {}

}  // namespace Controller
