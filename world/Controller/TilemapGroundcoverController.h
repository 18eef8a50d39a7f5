#pragma once
#include "world/Controller/TilemapVegetationController.h"

namespace Controller {

// 
class TilemapGroundcoverController : public TilemapVegetationController {
public:
    TilemapGroundcoverController() = default;
    TilemapGroundcoverController(const TilemapGroundcoverController& other) : TilemapVegetationController(other) {}

    bool defaultExoSourceEnsured = false;

protected:
    void AddGroundcover() override;
};

}  // namespace Controller
