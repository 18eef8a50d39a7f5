#pragma once
#include <memory>

#include "building/View/Resources/ResourceView.h"
#include "engine/Ref.h"
#include "engine/Vector3Int.h"

namespace engine {
class Collider;
class GameObject;
class Tilemap;
class Transform;
}  // namespace engine
namespace Model::Basic {
class BuildingModel;
}

namespace View::Resources {

// An exogas rift. A collector built over it occupies it and draws from it; while occupied the
// rift hides its source and takes no clicks. Its build-cell markers show during placement.
class ExogasView : public ResourceView {
public:
    ExogasView() = default;
    ExogasView(const ExogasView& other) : ResourceView(other) {}

    engine::Vector3Int tilePosition;
    engine::Ref<engine::Tilemap> refMap;
    bool hasHarvester = false;
    engine::Ref<engine::Transform> buildSpace;
    engine::Ref<engine::GameObject> optical;
    engine::Ref<engine::Collider> col;
    std::shared_ptr<Model::Basic::BuildingModel> occuBuilding;

    void Init(engine::Tilemap* map, const engine::Vector3Int& cell);
    // A collector's draw: takes at most what the rift still holds and returns what it took.
    // Collectors call this rather than lowering the hit points themselves.
    int Draw(int wanted);
    void SetOccupiedMode(const std::shared_ptr<Model::Basic::BuildingModel>& building);
    void HarvestEffect() override;

protected:
    void UpdateListeners(bool toAdd) override;
    void Selected(bool silent) override;
    engine::Routine Terminate(bool silent) override;

private:
    void OnModeChanged(bool placing, std::shared_ptr<Model::Basic::BuildingModel> building);
    void PlacedHarvester(std::shared_ptr<Model::Basic::BuildingModel> building);
    void LostHarvester(std::shared_ptr<Model::Basic::BuildingModel> building);
    engine::Routine DelayedOccupationCheck(std::shared_ptr<Model::Basic::BuildingModel> building);
};

}  // namespace View::Resources
