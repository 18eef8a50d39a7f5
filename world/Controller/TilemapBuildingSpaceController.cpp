#include "world/Controller/TilemapBuildingSpaceController.h"

namespace Controller {

// The building-space events (map updates, placement, walls) join here with the overlay itself.
void TilemapBuildingSpaceController::UpdateListeners(bool toAdd) { TilemapSpecialController::UpdateListeners(toAdd); }

// The overlay is painted by its own issue; the layer object exists in the scene and the build
// marks it for a repaint that nothing performs yet.
void TilemapBuildingSpaceController::AddBuildingSpace() {
    dirty = true;
    TilemapSpecialController::AddBuildingSpace();
}

}  // namespace Controller
