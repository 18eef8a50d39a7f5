#pragma once
#include "world/Controller/TilemapVegetationController.h"

namespace Controller {

// Lays the ground-cover decal layers and the exogas rifts: the map's one default rift and rare
// random rifts on free ground.
class TilemapGroundcoverController : public TilemapVegetationController {
public:
    TilemapGroundcoverController() = default;
    TilemapGroundcoverController(const TilemapGroundcoverController& other) : TilemapVegetationController(other) {}

    bool defaultExoSourceEnsured = false;

protected:
    void AddGroundcover() override;

private:
    void CreateGroundcover(engine::Tilemap* map, int w, int h);
};

}  // namespace Controller
