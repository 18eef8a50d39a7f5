#include "world/Controller/TilemapVegetationController.h"

namespace Controller {

// The vegetation layers and their deposits come with the cover layers; until then the step only
// reports its progress and draws nothing, so the seeded sequence of later steps is unchanged.
void TilemapVegetationController::AddVegetation() { TilemapMainController::AddVegetation(); }

}  // namespace Controller
