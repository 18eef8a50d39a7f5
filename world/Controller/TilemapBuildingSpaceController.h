#pragma once
#include <memory>
#include <string>

#include "engine/Animator.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "world/Controller/TilemapSpecialController.h"

namespace Model::Basic {
class BuildingModel;
class ResourceModel;
}  // namespace Model::Basic

namespace Controller {

// Paints the fine building-space grid green where the building being placed may stand and red
// elsewhere. The placement test reads the tile names, so the grid is the rule's data too.
class TilemapBuildingSpaceController : public TilemapSpecialController {
public:
    TilemapBuildingSpaceController() = default;
    TilemapBuildingSpaceController(const TilemapBuildingSpaceController& other) : TilemapSpecialController(other) {}

    void UpdateListeners(bool toAdd) override;
    // Only marks the grid for the next paint.
    void UpdateBuildingSpace(std::shared_ptr<Model::Basic::BuildingModel> model);
    void UpdateBuildingSpace(std::shared_ptr<Model::Basic::ResourceModel> model);
    void OnShowBuildingSpaceMode(bool show, std::shared_ptr<Model::Basic::BuildingModel> building);
    void Refresh(std::string buildingID);

    // Set when the grid must be painted again before it is used.
    bool dirty = false;
    // Paints finished so far; one per routine run.
    int paintCount() const { return paintCount_; }

protected:
    void AddBuildingSpace() override;
    // Plays the state on the layer's animator, or shows/hides the layer when the scene gave it none.
    static void PlayLayerState(engine::Animator* animator, engine::Tilemap* layer, const std::string& state);

private:
    void UpdateBuildingSpace();
    engine::Routine UpdateBuildingSpaceCR();
    bool IsGreen(const engine::Vector3Int& cell) const;

    engine::Ref<engine::Animator> buildSpaceAnimator;
    bool collectorPlacement = false;
    bool turbinePlacement = false;
    int paintCount_ = 0;
};

}  // namespace Controller
