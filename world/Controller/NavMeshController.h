#pragma once
#include <memory>
#include <vector>

#include "core/Controller/BaseController.h"
#include "engine/NavMeshSurface.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vector3.h"

namespace Model::Basic {
class BuildingModel;
}
namespace Model::Data {
class LoadingScreenData;
}

namespace Controller {

// Builds the scene's navigation surfaces when a map is complete, and the one ground surface
// nearest to a placed building afterwards, at most once per window of game time.
class NavMeshController : public BaseController {
public:
    NavMeshController();
    // Settings only: the copy finds its own surfaces.
    NavMeshController(const NavMeshController& other);

    void Awake() override;
    // The scene's anchors may come after the controller in the scene file.
    void Start() override;
    void ReadFields(const engine::FieldReader& fields) override;

    // Seconds between two full rebuilds of the refresh cycle.
    int refreshTime = 30;
    // Game seconds after a placement rebuild during which further placements wait.
    static constexpr float REFRESH_WINDOW = 3.f;

    void CreateNavMesh();
    void RefreshNavMesh(std::shared_ptr<Model::Basic::BuildingModel> building);
    void RefreshTargetSurface(const engine::Vector3& position);
    // The index of the ground surface nearest to the position; the first one on a tie, -1 without surfaces.
    int ChangedSurface(const engine::Vector3& position) const;
    engine::Routine RefreshCycle();

    const std::vector<engine::Ref<engine::NavMeshSurface>>& surfaces() const { return surface_; }
    engine::NavMeshSurface* airSurface() const { return air_.get(); }
    bool refreshing() const { return refreshing_; }
    const std::shared_ptr<Model::Data::LoadingScreenData>& loadingData() const { return loadingData_; }

protected:
    void UpdateListeners(bool toAdd) override;

private:
    void FindSurfaces();
    void Build(int index);
    engine::Routine ResetRefreshing();

    std::vector<engine::Ref<engine::NavMeshSurface>> surface_;
    std::vector<engine::Vector3> surPos_;
    engine::Ref<engine::NavMeshSurface> air_;
    bool found_ = false;
    bool refreshing_ = false;
    // Surfaces whose placements came inside the window; built when it closes so that the
    // buildings do not stay out of the mesh.
    std::vector<int> pending_;
    std::shared_ptr<Model::Data::LoadingScreenData> loadingData_;
};

}  // namespace Controller
