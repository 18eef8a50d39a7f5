#pragma once
#include "world/Controller/TilemapSpecialController.h"

namespace Controller {

// 
class TilemapBuildingSpaceController : public TilemapSpecialController {
public:
    TilemapBuildingSpaceController() = default;
    TilemapBuildingSpaceController(const TilemapBuildingSpaceController& other) : TilemapSpecialController(other) {}

    void UpdateListeners(bool toAdd) override;
    // Set when the grid must be painted again at the end of the frame.
    bool dirty = false;

protected:
    void AddBuildingSpace() override;
};

}  // namespace Controller
