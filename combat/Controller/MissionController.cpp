/*
 * Runs the campaign flow: starts missions from the campaign lists, and at their end pauses the
 * game, advances the counters and asks the player what comes next. Control moves by events.
 * MISSION_SELECTED makes StartAt build a model and raise MISSION_STARTED; MISSION_COMPLETE or
 * MISSION_FAILED leads to a popup whose answers raise a menu event. GamePlayModel's MISSIONLEVEL
 * and CAMPAIGNLEVEL carry the position between these steps, both counted from 1, while
 * currentCampaign remembers the list last selected.
 */
#include "combat/Controller/MissionController.h"

#include <string>

#include "core/Controller/SavegameController.h"
#include "core/Design/MissionSO.h"
#include "core/Extension/GameExtensionHooks.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/GraphicsConfigModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Data/MiniMessageData.h"
#include "core/Model/Data/SaveGameData.h"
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

using Extension::GameExtensionHooks;
using Extension::ModelExtension;
using Extension::VexmoorExtension;
using Model::Basic::GamePlayModel;
using Model::Basic::MissionModel;
using Model::Enum::MissionType;
using namespace Model::Event;

// 0 means no campaign has been selected yet. Being static, the value outlives the component, so a
// new instance continues with the same list.
int MissionController::currentCampaign = 0;

namespace {
// After a mission ends, GamePlayModel::MISSION gets this object with type NONE, not a null
// pointer.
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

// The end-of-mission question: two term keys, a positive and a negative answer.
void Ask(std::string headline, std::string message, std::function<void()> pos, std::function<void()> neg,
         std::string posTerm, std::string negTerm, bool noNegButton = false) {
    // The popup layer is an optional hook; without it the question is dropped and neither answer
    // runs.
    if (!GameExtensionHooks::messagePopup) {
        engine::Debug::LogWarning("MissionController: no popup layer for \"" + message + "\"");
        return;
    }
    GameExtensionHooks::Message m;
    m.headlineTerm = std::move(headline);
    m.messageTerm = std::move(message);
    m.posAction = std::move(pos);
    m.negAction = std::move(neg);
    m.posButtonTerm = std::move(posTerm);
    m.negButtonTerm = std::move(negTerm);
    m.noNegButton = noNegButton;
    GameExtensionHooks::messagePopup(m);
}

void RaiseMenuMission() { MenuEvent::MENU_MISSION.Raise(); }
void RaiseMenuMain() { MenuEvent::MENU_MAIN.Raise(); }

// A null list counts as empty, so callers may pass the result of Campaign unchecked.
int CampaignSize(const MissionController::CampaignList* list) { return list ? static_cast<int>(list->size()) : 0; }

// Starts the mission at a 1-based place of a list; a place outside the list starts nothing.
void StartAt(const MissionController::CampaignList* list, int level, bool loaded) {
    // Level 1 is index 0. In a list of 8, level 8 gives index 7 and starts, while level 9 gives 8
    // and level 0 gives -1, and both are refused.
    const int index = level - 1;
    if (!list || index < 0 || index >= CampaignSize(list) || !(*list)[static_cast<std::size_t>(index)]) {
        engine::Debug::LogError("MissionController: mission level " + std::to_string(level) +
                                " lies outside the campaign; no mission started");
        return;
    }
    // Each start gets a model of its own: the game flow writes its counters into the running mission.
    auto mission = ModelExtension::ToModel((*list)[static_cast<std::size_t>(index)].shared());
    if (!mission) return;
    // Marked before the event, so listeners to MISSION_STARTED can tell a loaded mission from a
    // new one.
    if (loaded) mission->wasLoaded = true;
    MissionEvent::MISSION_STARTED.Raise(mission);
}

// The progress store checks loaded levels against these lists.
const bool kCampaignCountRegistered = [] {
    // Registered during static initialization, but the lambda reads the lists only when called. An
    // unknown campaign counts 0 missions.
    SavegameController::SetCampaignMissionCount(
        [](int campaign) { return CampaignSize(MissionController::Campaign(campaign)); });
    return true;
}();
}  // namespace

const MissionController::CampaignList* MissionController::Campaign(int campaign) {
    // Campaigns are numbered from 1; any other number, 0 included, gives null, which
    // OnMissionSelected uses as its test for a known campaign.
    switch (campaign) {
        case 1: return &ModelExtension::MISSIONS_CAMPAIGN01();
        case 2: return &ModelExtension::MISSIONS_CAMPAIGN02();
        case 3: return &ModelExtension::MISSIONS_CAMPAIGN03();
        case 4: return &ModelExtension::MISSIONS_CAMPAIGN04();
        case 5: return &ModelExtension::MISSIONS_CAMPAIGN05();
        default: return nullptr;
    }
}

void MissionController::UpdateListeners(bool toAdd) {
    VexmoorExtension::UpdateListener(MissionEvent::MISSION_SELECTED, toAdd, this, &MissionController::OnMissionSelected);
    VexmoorExtension::UpdateListener(MissionEvent::MISSION_STARTED, toAdd, this, &MissionController::OnMissionStarted);
    VexmoorExtension::UpdateListener(MissionEvent::MISSION_COMPLETE, toAdd, this, &MissionController::OnMissionComplete);
    VexmoorExtension::UpdateListener(MissionEvent::MISSION_FAILED, toAdd, this, &MissionController::OnMissionFailed);
    VexmoorExtension::UpdateListener(MissionEvent::MISSION_LOADED, toAdd, this, &MissionController::OnMissionLoaded);
    VexmoorExtension::UpdateListener(MenuEvent::MENU_MAIN, toAdd, this, &MissionController::OnMenuMainOrMission);
}

void MissionController::OnMissionSelected() {
    engine::Debug::Log("MissionController::OnMissionSelected campaign: " + std::to_string(GamePlayModel::CAMPAIGNLEVEL) +
                       " / mission: " + std::to_string(GamePlayModel::MISSIONLEVEL));
    // Another campaign level keeps the list selected before.
    if (Campaign(GamePlayModel::CAMPAIGNLEVEL)) currentCampaign = GamePlayModel::CAMPAIGNLEVEL;
    // With nothing selected yet and an unknown campaign level, the first campaign is used.
    // CAMPAIGNLEVEL 7 after campaign 2 stays on campaign 2.
    StartAt(Campaign(currentCampaign != 0 ? currentCampaign : 1), GamePlayModel::MISSIONLEVEL, false);
}

void MissionController::OnMissionStarted(std::shared_ptr<MissionModel>) {
    GameEvent::UNPAUSE.Raise();
    Toast("missions/started");
}

void MissionController::OnMissionComplete(std::shared_ptr<MissionModel>) {
    GameEvent::PAUSE.Raise();
    engine::Debug::Log("MissionController:OnMissionComplete camp: " + std::to_string(GamePlayModel::CAMPAIGNLEVEL) +
                       " / mission " + std::to_string(GamePlayModel::MISSIONLEVEL));
    // Replaced before CheckMission, so the save raised there no longer finds the finished mission
    // as the running one.
    GamePlayModel::MISSION = IdleMission();
    Toast("missions/complete");
    CheckMission();
}

void MissionController::CheckMission() {
    const CampaignList* list = Campaign(currentCampaign != 0 ? currentCampaign : GamePlayModel::CAMPAIGNLEVEL);
    GamePlayModel::MISSIONLEVEL += 1;
    std::string headline = "missions/mission", message = "missions/complete";
    // In a campaign of 8 missions, finishing 7 moves on to 8, while finishing 8 gives 9, which
    // resets the mission to 1 and steps to the next campaign.
    if (GamePlayModel::MISSIONLEVEL > CampaignSize(list)) {
        GamePlayModel::MISSIONLEVEL = 1;
        GamePlayModel::CAMPAIGNLEVEL += 1;
        // After the last campaign GameComplete takes over with its own popup, so neither the save
        // nor the question below follows.
        if (GamePlayModel::CAMPAIGNLEVEL > kCampaigns) {
            GameComplete();
            return;
        }
        headline = "missions/campaign_complete/headline";
        message = "missions/campaign_complete/subline";
    }
    // Raised after the counters have moved, so at this point they name the mission to play next,
    // whichever answer the player gives.
    SavegameEvent::SAVE_GAME.Raise();
    Ask(headline, message, RaiseMenuMission, RaiseMenuMain, "missions/nextmission", "main_menu/header");
}

void MissionController::GameComplete() {
    GamePlayModel::MISSIONLEVEL = 1;
    GamePlayModel::CAMPAIGNLEVEL = 1;
    engine::Debug::Log("MissionController:GameComplete");
    Ask("missions/game_complete/headline", "missions/game_complete/subline", RaiseMenuMain, nullptr, "", "", true);
}

void MissionController::OnMissionFailed(std::shared_ptr<MissionModel>) {
    GameEvent::PAUSE.Raise();
    GamePlayModel::MISSION = IdleMission();
    Toast("missions/failed");
    // The counters are left alone, so a retry selects the same mission again.
    Ask("missions/mission", "missions/failed", RaiseMenuMission, RaiseMenuMain, "missions/retry_simple", "main_menu/header");
}

// Nothing raises it; kept as the entry point of a loaded game, on the first campaign's list.
void MissionController::OnMissionLoaded(std::shared_ptr<Model::Data::SaveGameData>) {
    StartAt(Campaign(1), GamePlayModel::MISSIONLEVEL, true);
}

// Lifts the pause set at a mission's end when the player goes to the main menu; when another
// mission starts, OnMissionStarted lifts it.
void MissionController::OnMenuMainOrMission() { GameEvent::UNPAUSE.Raise(); }

}  // namespace Controller
