#include "world/Controller/TilemapSpecialController.h"

namespace Controller {

// Special deposits come with the cover layers; the step only reports.
void TilemapSpecialController::AddSpecials() { TilemapGroundcoverController::AddSpecials(); }

}  // namespace Controller
