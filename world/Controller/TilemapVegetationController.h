#pragma once
#include <string>
#include <vector>

#include "core/Model/Enum/MissionType.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "world/Controller/TilemapMainController.h"

namespace engine {
class BoxCollider2D;
}

namespace Controller {

// Lays the vegetation decal layers; every decal carries a material deposit, and only cells whose
// centre lies inside the vegetation box grow one.
class TilemapVegetationController : public TilemapMainController {
public:
    TilemapVegetationController() = default;
    TilemapVegetationController(const TilemapVegetationController& other)
        : TilemapMainController(other), overload(other.overload) {}

public:
    // Every vegetation layer built, kept across builds; copies of a past build read as null.
    std::vector<engine::Ref<engine::Tilemap>> vegetationMaps;
    engine::Ref<engine::BoxCollider2D> vegeBox;

    float ScaleFactorBefore() const { return scaleFactorBefore; }

protected:
    float scaleFactorBefore = 0.f;
    int overload = 5;

protected:
    void AddVegetation() override;

    // A trigger box of the given size over a bounds copy of the layer, centred on the layer's area
    // of main cells.
    engine::BoxCollider2D* MakeBoundsBox(engine::Tilemap* layer, const std::string& modifier, const engine::Vector2& size);
    // Whether a point lies in the box's world bounds, edges included (depth is not looked at).
    static bool BoxContains(const engine::BoxCollider2D* box, const engine::Vector3& p);
    // Whether the running mission is of the given type.
    static bool MissionIs(Model::Enum::MissionType type);

private:
    void CreateBounds();
    void CreateVegetation(engine::Tilemap* map, int w, int h);
    float ScaleFactor();
};

}  // namespace Controller
