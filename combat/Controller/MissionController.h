#pragma once
#include <memory>
#include <vector>

#include "core/Controller/BaseController.h"

namespace Model::Basic {
class MissionModel;
}

namespace Controller {

// Starts the mission of the current campaign and mission level, and ends missions: pauses,
// returns to an idle mission, advances and saves the levels after a win.
class MissionController : public BaseController {
public:
    void OnMissionSelected();
    void OnMissionStarted(std::shared_ptr<Model::Basic::MissionModel> mission);
    void OnMissionComplete(std::shared_ptr<Model::Basic::MissionModel> mission);
    void OnMissionFailed(std::shared_ptr<Model::Basic::MissionModel> mission);
    void OnMenuMain();

    // The missions of a campaign (1 to 5), in mission-level order. A small built-in list until
    // the campaigns come from design data: mission 1 of campaign 1 is the tutorial.
    static const std::vector<std::shared_ptr<const Model::Basic::MissionModel>>& CampaignMissions(int campaign);
    // The mission list of the running campaign.
    static const std::vector<std::shared_ptr<const Model::Basic::MissionModel>>* currentCampaign;

protected:
    void UpdateListeners(bool toAdd) override;
};

}  // namespace Controller
