#pragma once
#include "world/Controller/TilemapBuildingSpaceController.h"

namespace Controller {

// 
class TilemapEnergyWebController : public TilemapBuildingSpaceController {
public:
    TilemapEnergyWebController() = default;
    TilemapEnergyWebController(const TilemapEnergyWebController& other) : TilemapBuildingSpaceController(other) {}

    void UpdateListeners(bool toAdd) override;
    bool tutorial = false;

protected:
    void AddEnergyWeb() override;
};

}  // namespace Controller
