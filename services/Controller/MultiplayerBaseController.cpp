/*
 * Supplies the empty default that a screen overrides with its subscriptions.
 */
#include "services/Controller/MultiplayerBaseController.h"

namespace Controller {

void MultiplayerBaseController::UpdateListeners(bool) {}

}  // namespace Controller
