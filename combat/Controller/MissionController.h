#pragma once
#include <memory>

#include "core/Controller/BaseController.h"
#include "core/Extension/ModelExtension.h"

namespace Model::Basic {
class MissionModel;
}
namespace Model::Data {
class SaveGameData;
}

namespace Controller {

// Starts the mission of the current campaign and mission level, and ends missions: pauses,
// returns to an idle mission, advances and saves the levels after a win, and offers the next
// step in a popup.
class MissionController : public BaseController {
public:
    using CampaignList = Extension::ModelExtension::List<Design::MissionSO>;
    static constexpr int kCampaigns = 5;

    void OnMissionSelected();
    void OnMissionStarted(std::shared_ptr<Model::Basic::MissionModel> mission);
    void OnMissionComplete(std::shared_ptr<Model::Basic::MissionModel> mission);
    void OnMissionFailed(std::shared_ptr<Model::Basic::MissionModel> mission);
    void OnMissionLoaded(std::shared_ptr<Model::Data::SaveGameData> data);
    void OnMenuMainOrMission();

    // The design-data mission list of a campaign (1 to 5), in mission-level order; null outside.
    static const CampaignList* Campaign(int campaign);
    // The campaign (1 to 5) of the last selection; 0 before the first. Kept as a number, not as
    // its list, since a reload of the design data replaces the lists.
    static int currentCampaign;

protected:
    void UpdateListeners(bool toAdd) override;

private:
    void CheckMission();
    void GameComplete();
};

}  // namespace Controller
