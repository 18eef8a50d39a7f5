#pragma once
#include <memory>

#include "core/Controller/BaseController.h"

namespace Model::Basic {
class MissionModel;
}

namespace Controller {

// Runs the build-up countdown of a started game and ends the waves. Missions carry no wave
// lists yet, so the waves end when the first countdown runs out.
class WaveController : public BaseController {
public:
    void OnGameStarted();
    void OnGameEnded();
    void OnMissionEnded(std::shared_ptr<Model::Basic::MissionModel> mission);

protected:
    void UpdateListeners(bool toAdd) override;

private:
    engine::Routine Waves();
};

}  // namespace Controller
