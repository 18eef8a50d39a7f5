#include "world/Controller/TilemapGroundcoverController.h"

namespace Controller {

// The ground-cover layers and exogas rifts come with the cover layers; the step only reports.
void TilemapGroundcoverController::AddGroundcover() { TilemapVegetationController::AddGroundcover(); }

}  // namespace Controller
