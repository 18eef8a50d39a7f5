#pragma once
#include "world/Controller/TilemapGroundcoverController.h"

namespace Controller {

// 
class TilemapSpecialController : public TilemapGroundcoverController {
public:
    TilemapSpecialController() = default;
    TilemapSpecialController(const TilemapSpecialController& other) : TilemapGroundcoverController(other) {}

protected:
    void AddSpecials() override;
};

}  // namespace Controller
