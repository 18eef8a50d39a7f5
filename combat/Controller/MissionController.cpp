#include "combat/Controller/MissionController.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/Controller/SavegameController.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/GraphicsConfigModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Data/MiniMessageData.h"
#include "core/Model/Event/GameEvent.h"
#include "core/Model/Event/MenuEvent.h"
#include "core/Model/Event/MiniMessageEvent.h"
#include "core/Model/Event/MissionEvent.h"
#include "core/Model/Event/SavegameEvent.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/LocalizationManager.h"

namespace Controller {

VEXMOOR_REGISTER_COMPONENT(MissionController, "MissionController");

using Extension::VexmoorExtension;
using Model::Basic::GamePlayModel;
using Model::Basic::MissionModel;
using Model::Enum::MissionType;
using Model::Enum::WorldType;
using namespace Model::Event;

const std::vector<std::shared_ptr<const MissionModel>>* MissionController::currentCampaign = nullptr;

namespace {
constexpr int kCampaigns = 5;
constexpr int kMissionsPerCampaign = 10;

std::shared_ptr<MissionModel> IdleMission() {
    auto idle = std::make_shared<MissionModel>();
    idle->missionType = MissionType::NONE;
    return idle;
}

// A toast carries finished text: the term in the current language.
void Toast(const std::string& term) {
    MiniMessageEvent::MINIMESSAGE_CAST.Raise(std::make_shared<Model::Data::MiniMessageData>(
        engine::LocalizationManager::GetTerm(term), Model::Basic::GraphicsConfigModel::DEFAULT_COLOR));
}
}  // namespace

const std::vector<std::shared_ptr<const MissionModel>>& MissionController::CampaignMissions(int campaign) {
    static const auto lists = [] {
        std::array<std::vector<std::shared_ptr<const MissionModel>>, kCampaigns> all;
        constexpr std::array<WorldType, kCampaigns> worlds{WorldType::JUNGLE_COAST, WorldType::DESERT, WorldType::MOUNTAIN,
                                                           WorldType::VOLCANO, WorldType::SNOW};
        for (int c = 0; c < kCampaigns; ++c)
            for (int m = 0; m < kMissionsPerCampaign; ++m) {
                auto mission = std::make_shared<MissionModel>();
                mission->missionType = (c == 0 && m == 0) ? MissionType::TUTORIAL : MissionType::SURVIVE_ALL_WAVES;
                mission->worldType = worlds[static_cast<std::size_t>(c)];
                mission->maxConstructionLevel = 10;
                mission->maxUpgradeLevel = 10;
                all[static_cast<std::size_t>(c)].push_back(mission);
            }
        return all;
    }();
    return lists[static_cast<std::size_t>(std::clamp(campaign, 1, kCampaigns) - 1)];
}

namespace {
// The progress store checks loaded levels against these lists.
const bool kCampaignCountRegistered = [] {
    SavegameController::SetCampaignMissionCount(
        [](int campaign) { return static_cast<int>(MissionController::CampaignMissions(campaign).size()); });
    return true;
}();
}  // namespace

void MissionController::UpdateListeners(bool toAdd) {
    VexmoorExtension::UpdateListener(MissionEvent::MISSION_SELECTED, toAdd, this, &MissionController::OnMissionSelected);
    VexmoorExtension::UpdateListener(MissionEvent::MISSION_STARTED, toAdd, this, &MissionController::OnMissionStarted);
    VexmoorExtension::UpdateListener(MissionEvent::MISSION_COMPLETE, toAdd, this, &MissionController::OnMissionComplete);
    VexmoorExtension::UpdateListener(MissionEvent::MISSION_FAILED, toAdd, this, &MissionController::OnMissionFailed);
    VexmoorExtension::UpdateListener(MenuEvent::MENU_MAIN, toAdd, this, &MissionController::OnMenuMain);
}

void MissionController::OnMissionSelected() {
    engine::Debug::Log("MissionController::OnMissionSelected campaign: " + std::to_string(GamePlayModel::CAMPAIGNLEVEL) +
                       " mission: " + std::to_string(GamePlayModel::MISSIONLEVEL));
    if (GamePlayModel::CAMPAIGNLEVEL >= 1 && GamePlayModel::CAMPAIGNLEVEL <= kCampaigns)
        currentCampaign = &CampaignMissions(GamePlayModel::CAMPAIGNLEVEL);
    const auto& list = currentCampaign ? *currentCampaign : CampaignMissions(1);
    const int index = GamePlayModel::MISSIONLEVEL - 1;
    if (index < 0 || index >= static_cast<int>(list.size())) {
        engine::Debug::LogError("MissionController::OnMissionSelected mission level " + std::to_string(GamePlayModel::MISSIONLEVEL) +
                                " lies outside the campaign; no mission started");
        return;
    }
    // Each start gets its own copy: the game flow writes its counters into the running mission.
    MissionEvent::MISSION_STARTED.Raise(std::make_shared<MissionModel>(*list[static_cast<std::size_t>(index)]));
}

void MissionController::OnMissionStarted(std::shared_ptr<MissionModel>) {
    GameEvent::UNPAUSE.Raise();
    Toast("missions/started");
}

void MissionController::OnMissionComplete(std::shared_ptr<MissionModel>) {
    GameEvent::PAUSE.Raise();
    GamePlayModel::MISSION = IdleMission();
    Toast("missions/complete");
    const auto& list = currentCampaign ? *currentCampaign : CampaignMissions(GamePlayModel::CAMPAIGNLEVEL);
    GamePlayModel::MISSIONLEVEL += 1;
    if (GamePlayModel::MISSIONLEVEL > static_cast<int>(list.size())) {
        GamePlayModel::MISSIONLEVEL = 1;
        GamePlayModel::CAMPAIGNLEVEL += 1;
    }
    if (GamePlayModel::CAMPAIGNLEVEL > kCampaigns) {
        GamePlayModel::MISSIONLEVEL = 1;
        GamePlayModel::CAMPAIGNLEVEL = 1;
        engine::Debug::Log("MissionController::OnMissionComplete game complete");
        return;
    }
    SavegameEvent::SAVE_GAME.Raise();
    engine::Debug::Log("MissionController::OnMissionComplete next mission or main menu");
}

void MissionController::OnMissionFailed(std::shared_ptr<MissionModel>) {
    GameEvent::PAUSE.Raise();
    GamePlayModel::MISSION = IdleMission();
    Toast("missions/failed");
    engine::Debug::Log("MissionController::OnMissionFailed retry or main menu");
}

void MissionController::OnMenuMain() { GameEvent::UNPAUSE.Raise(); }

}  // namespace Controller
