#pragma once
#include "world/Controller/TilemapMainController.h"

namespace Controller {

// 
class TilemapVegetationController : public TilemapMainController {
public:
    TilemapVegetationController() = default;
    TilemapVegetationController(const TilemapVegetationController& other) : TilemapMainController(other) {}

public:
    // Every vegetation layer built, kept across builds.
    std::vector<engine::Tilemap*> vegetationMaps;

protected:
    float scaleFactorBefore = 0.f;
    int overload = 5;

protected:
    void AddVegetation() override;
};

}  // namespace Controller
