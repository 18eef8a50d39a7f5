#pragma once
#include <memory>

#include "core/Controller/BaseController.h"

namespace Model::Basic {
class MissionModel;
}

namespace Controller {

// The only writer of the resource stock: adds every signed gain (a payment is a negative gain),
// sets the start stock of each mission and skirmish, and pays the reward of every survived wave.
class ResourceController : public BaseController {
public:
    void OnCashGained(int amount);
    void OnMaterialsGained(int amount);
    void OnExogasGained(int amount);
    void OnMissionStarted(std::shared_ptr<Model::Basic::MissionModel> mission);
    void OnWaveSurvived();

protected:
    void UpdateListeners(bool toAdd) override;
};

}  // namespace Controller
