#pragma once
#include <memory>

#include "core/Controller/BaseController.h"

namespace Model::Basic {
class BuildingModel;
}

namespace Controller {

// Turns attacks on the player's buildings into one announcement at a time (voice line, warning
// toast, the base position for the HUD's jump back, and the HUD event), then stays quiet for
// GamePlayModel::BASE_UNDER_ATTACK_DELAY seconds of game time.
class InformController : public BaseController {
public:
    // True while an announcement's quiet time runs.
    bool buildingWasAttacked = false;

    void OnBaseAttacked(std::shared_ptr<Model::Basic::BuildingModel> building);

protected:
    void UpdateListeners(bool toAdd) override;

private:
    engine::Routine BuildingAttacked(std::shared_ptr<Model::Basic::BuildingModel> building);
};

}  // namespace Controller
