#pragma once
#include "world/Controller/TilemapGroundcoverController.h"

namespace Controller {

// Lays the special decals with their richer deposits, outside the specials box.
class TilemapSpecialController : public TilemapGroundcoverController {
public:
    TilemapSpecialController() = default;
    TilemapSpecialController(const TilemapSpecialController& other) : TilemapGroundcoverController(other) {}

    engine::Ref<engine::BoxCollider2D> specialsBox;

protected:
    void AddSpecials() override;

private:
    void CreateBounds();
    void CreateSpecials(engine::Tilemap* map, int w, int h);
};

}  // namespace Controller
