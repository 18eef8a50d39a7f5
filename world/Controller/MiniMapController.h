/*
 * Ties one camera and one panel of the scene to map and radar-station events, holding both through
 * references that a single search fills.
 */
#pragma once
#include <memory>

#include "core/Controller/BaseController.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace Model::Basic {
class BuildingModel;
}

namespace Controller {

// Frames the minimap camera on each new map and shows the minimap panel while a powered radar
// station stands.
class MiniMapController : public BaseController {
public:
    MiniMapController() = default;
    // The copy starts with empty references and found_ false, so it searches the scene itself.
    MiniMapController(const MiniMapController& other) : BaseController(other) {}

    void Awake() override;
    void Start() override;

    void OnMapSize(int width, int height);
    void OnMapCenter(engine::Vector3 centre);
    void OnBuildingPlaced(std::shared_ptr<Model::Basic::BuildingModel> building);
    void OnBuildingDestroyed(std::shared_ptr<Model::Basic::BuildingModel> building);

    // Null until the search has found a camera, so callers must check.
    engine::Camera* camera() const { return cam.get(); }
    engine::GameObject* panel() const { return miniMap.get(); }

protected:
    void UpdateListeners(bool toAdd) override;

private:
    void FindElements();

    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::GameObject> miniMap;
    // Set as soon as either object turns up, after which FindElements returns at once.
    bool found_ = false;
};

}  // namespace Controller
