#pragma once
#include "core/Controller/BaseController.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vector3.h"

namespace Controller {

class ConstructionController;

// Base of the controllers that put buildings of the map itself (repair depots, portals) at
// random free cells: it finds the construction controller and runs the search for a free cell.
class MapPlacementController : public BaseController {
public:
    MapPlacementController() = default;
    MapPlacementController(const MapPlacementController& other) : BaseController(other) {}

    engine::Vector3 validPosition;
    bool foundValidPos = false;
    // Draws before a search gives up on a map without a free cell.
    static constexpr int kMaxDraws = 2000;

    void Awake() override;

protected:
    ConstructionController* contrView();
    // One draw now, then one per frame until the cell holds no terrain wall, water or building;
    // foundValidPos tells the result. Gives up (logged, foundValidPos stays false) after kMaxDraws.
    engine::Routine GetPlacePosition();

private:
    engine::Ref<ConstructionController> contrView_;
};

}  // namespace Controller
