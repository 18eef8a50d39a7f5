#include "world/Controller/TilemapEnergyWebController.h"

namespace Controller {

// The energy-giver and tutorial events join here with the web itself.
void TilemapEnergyWebController::UpdateListeners(bool toAdd) { TilemapBuildingSpaceController::UpdateListeners(toAdd); }

// The web is painted by its own issue; the layer object exists in the scene.
void TilemapEnergyWebController::AddEnergyWeb() { TilemapBuildingSpaceController::AddEnergyWeb(); }

}  // namespace Controller
