/*
 * Ties joining and leaving events to enabling and disabling through one hook, empty here, that
 * derived controllers override.
 */
#include "core/Controller/BaseController.h"

namespace Controller {

void BaseController::OnEnable() { UpdateListeners(true); }
void BaseController::OnDisable() { UpdateListeners(false); }
void BaseController::UpdateListeners(bool) {}

}  // namespace Controller
