#pragma once
#include <memory>
#include <vector>

#include "core/Controller/BaseController.h"
#include "core/Model/Enum/WallDirectionType.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vector3.h"

namespace Model::Basic {
class BuildingModel;
}
namespace View::Buildings {
class BuildingWallView;
}

namespace Controller {

// Keeps the walls of the map, fills the gaps of up to three cells between a placed wall and the
// walls along its row and column, and refreshes the wall shapes one wall per frame.
class WallController : public BaseController {
public:
    WallController() = default;
    WallController(const WallController& other) : BaseController(other) {}

    // The walls of the current map, the newest first.
    std::vector<engine::Ref<View::Buildings::BuildingWallView>> wallModel;

    void OnBuildingPlaced(std::shared_ptr<Model::Basic::BuildingModel> b);
    void OnBuildingDestroyed(std::shared_ptr<Model::Basic::BuildingModel> b);
    void OnWallReady(std::shared_ptr<Model::Basic::BuildingModel> b);
    void OnWallRequested(engine::Vector3 origin);

protected:
    void UpdateListeners(bool toAdd) override;

private:
    void CheckForGaps(View::Buildings::BuildingWallView& view, Model::Enum::WallDirectionType direction);
    engine::Routine UpdateWalls();
    bool HasWallAt(const engine::Vector3& p, bool exact) const;

    // Cells asked for while the placing that asked waits to finish: the construction controller
    // places them after the current announcement, so a second request must not ask again.
    std::vector<engine::Vector3> requested_;
};

}  // namespace Controller
