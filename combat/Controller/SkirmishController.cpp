/*
 * Builds a mission in code, raises it as started and keeps it going by adding a wave whenever one
 * is survived. A selection runs CreateSkirmishMission, then CreateBaseWaves, then raises
 * SKIRMISH_STARTED; the mission comes first because CreateSkirmishWave reads the world type from
 * m. The wave list is held twice, writable in waveList_ and read-only through the mission, so a
 * wave added here is seen there too. GamePlayModel::WAVE_LEVEL sets the size and strength of a
 * wave, and the survived handler raises it. A failed mission is replaced by an idle one before the
 * retry popup comes up.
 */
#include "combat/Controller/SkirmishController.h"

#include <algorithm>
#include <string>

#include "core/Extension/GameExtension.h"
#include "core/Extension/GameExtensionHooks.h"
#include "core/Extension/ModelExtension.h"
#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Basic/GraphicsConfigModel.h"
#include "core/Model/Basic/MissionModel.h"
#include "core/Model/Basic/WaveSO.h"
#include "core/Model/Data/MiniMessageData.h"
#include "core/Model/Event/MenuEvent.h"
#include "core/Model/Event/MiniMessageEvent.h"
#include "core/Model/Event/SkirmishEvent.h"
#include "core/Model/Event/WaveEvent.h"
#include "core/Tool/TemplateList.h"
#include "core/Tool/WaveList.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/LocalizationManager.h"
#include "engine/Mathf.h"
#include "engine/Random.h"

namespace Controller {

VEXMOOR_REGISTER_COMPONENT(SkirmishController, "SkirmishController");

using Extension::GameExtension;
using Extension::ModelExtension;
using Extension::VexmoorExtension;
using Model::Basic::GamePlayModel;
using Model::Basic::MissionModel;
using Model::Basic::WaveSO;
using Model::Enum::MissionType;
using Model::Enum::WorldType;
using namespace Model::Event;

namespace {
void Toast(const std::string& term) {
    MiniMessageEvent::MINIMESSAGE_CAST.Raise(std::make_shared<Model::Data::MiniMessageData>(
        engine::LocalizationManager::GetTerm(term), Model::Basic::GraphicsConfigModel::DEFAULT_COLOR));
}
}  // namespace

void SkirmishController::UpdateListeners(bool toAdd) {
    VexmoorExtension::UpdateListener(SkirmishEvent::SKIRMISH_SELECTED, toAdd, this, &SkirmishController::OnSkirmishSelected);
    VexmoorExtension::UpdateListener(SkirmishEvent::SKIRMISH_MULTIPLAYER_SELECTED, toAdd, this,
                                     &SkirmishController::OnSkirmishMultiplayer);
    VexmoorExtension::UpdateListener(SkirmishEvent::SKIRMISH_STARTED, toAdd, this, &SkirmishController::OnSkirmishStarted);
    VexmoorExtension::UpdateListener(WaveEvent::SURVIVED, toAdd, this, &SkirmishController::OnSkirmishWaveComplete);
    VexmoorExtension::UpdateListener(SkirmishEvent::SKIRMISH_FAILED, toAdd, this, &SkirmishController::OnSkirmishFailed);
}

void SkirmishController::OnSkirmishSelected() {
    auto mission = CreateSkirmishMission(0, WorldType::DESERT);
    // Needs the mission made just above: the waves pick land or sea groups from its world, and
    // DESERT takes the land ones.
    mission->waveLists = CreateBaseWaves();
    SkirmishEvent::SKIRMISH_STARTED.Raise(mission);
}

// No transport exists, so a multiplayer skirmish is a local one.
void SkirmishController::OnSkirmishMultiplayer() { OnSkirmishSelected(); }

void SkirmishController::OnSkirmishStarted(std::shared_ptr<MissionModel>) { Toast("missions/started"); }

std::shared_ptr<MissionModel> SkirmishController::CreateSkirmishMission(int seed, WorldType world) {
    m = std::make_shared<MissionModel>();
    // Any seed but 0 marks the mission as loaded; the skirmish menu path passes 0 and so gets a
    // fresh one.
    m->wasLoaded = seed != 0;
    GamePlayModel::MAPSEED = seed;
    m->worldType = world;
    // Has to run before the draws below, which add to the amounts already in the model instead of
    // setting them.
    GameExtension::AddWorldDefautValues(m);
    m->missionType = MissionType::SKIRMISH;
    m->maxConstructionLevel = 10;
    m->maxUpgradeLevel = 10;

    // The draw order is fixed: each amount takes its draw, then its sign, top to bottom.
    using engine::Mathf;
    using engine::Random;
    // Up to 0.1 either way: a draw of 0.5 moves the amount by 0.05, and the sign decides up or
    // down.
    m->vegetationAmount += VexmoorExtension::GetRandomPosNeg(Random::value() * 0.1f);
    m->groundCoverAmount += VexmoorExtension::GetRandomPosNeg(Random::value() * 0.1f);
    // Rounded to whole cash before the sign is applied, so a draw of 0.25 gives 500 more or 500
    // less.
    m->startCash += VexmoorExtension::GetRandomPosNeg(Mathf::RoundToInt(Random::value() * 2000.f));
    // Exogas is only ever raised here, by 0 to 50. It takes no sign, so it uses one draw less than
    // its neighbours.
    m->startExogas += Mathf::RoundToInt(Random::value() * 50.f);
    m->startMaterials += VexmoorExtension::GetRandomPosNeg(Mathf::RoundToInt(Random::value() * 50.f));
    return m;
}

std::shared_ptr<const SkirmishController::WaveLists> SkirmishController::CreateBaseWaves() {
    // A new list for each skirmish, so that waves added later do not reach a mission made earlier.
    waveList_ = std::make_shared<Tool::WaveList>();
    // Made one after the other: the second wave's draws follow the first's.
    auto first = CreateSkirmishWave();
    auto second = CreateSkirmishWave();
    waveList_->waves.emplace_back(std::shared_ptr<const WaveSO>(first));
    waveList_->waves.emplace_back(std::shared_ptr<const WaveSO>(second));
    auto lists = std::make_shared<WaveLists>();
    // The list must stay at the front: OnSkirmishWaveComplete compares the front pointer with
    // waveList_ to tell its own mission from others.
    lists->emplace_back(std::shared_ptr<const Tool::WaveList>(waveList_));
    return lists;
}

std::shared_ptr<WaveSO> SkirmishController::CreateSkirmishWave() {
    const int level = GamePlayModel::WAVE_LEVEL;
    engine::Debug::Log("SkirmishController::CreateSkirmishWave with level... " + std::to_string(level));

    auto wave = std::make_shared<WaveSO>();
    // Waves follow faster as the level rises: 60 at level 0, 50 at level 10, and 0 from level 60
    // on, never negative.
    wave->waveInterval = static_cast<float>(std::max(0, 60 - level));
    wave->groupInterval = 5.f;
    wave->spawnInterval = 1.f;
    wave->templateLists.clear();

    // Before the first mission is made m is null, and the wave then draws from the land groups.
    const bool sea = m && m->worldType == WorldType::JUNGLE_COAST;
    const auto& groups = sea ? ModelExtension::ENEMYGROUPSSEA() : ModelExtension::ENEMYGROUPSLAND();
    const int n = static_cast<int>(groups.size());
    if (n == 0) {
        engine::Debug::LogError(std::string("SkirmishController::CreateSkirmishWave no enemy groups ") +
                                (sea ? "at sea" : "on land") + "; the wave stays empty");
        return wave;
    }
    // Higher levels draw from later groups. The upper bound is excluded, so the last group only
    // comes once the window has closed on it; past that the window would lie beyond the list, and
    // the last group is taken instead.
    const int hi = std::min(n - 1, level + 3);
    // With 10 groups, level 0 gives lo 0 and hi 3, so indices 0 to 2; level 8 gives 5 and 9, so 5
    // to 8; from level 12 on both are 9. The outer min keeps lo from passing hi.
    const int lo = std::min(std::max(0, level - 3), hi);
    // Level 0 draws four groups and level 10 draws fourteen. The draws are independent, so a group
    // can come more than once. hi falls below 0 only at level -4 or lower, where this count is 0
    // and nothing is drawn.
    const int count = std::max(0, level + 4);
    for (int i = 0; i < count; ++i) {
        const int index = engine::Random::Range(lo, hi);
        auto group = sea ? ModelExtension::GetSOEnemyGroupSea(index) : ModelExtension::GetSOEnemyGroupLand(index);
        // A group that cannot be had is left out, so the wave may hold fewer than count.
        if (group) wave->templateLists.emplace_back(std::move(group));
    }
    return wave;
}

void SkirmishController::OnSkirmishWaveComplete() {
    const auto& mission = GamePlayModel::MISSION;
    // Waves survived outside a skirmish must not raise the level.
    if (!mission || mission->missionType != MissionType::SKIRMISH) return;
    // Raised before the wave is made, so the new wave is already one level harder: after level 0
    // it has five groups instead of four.
    GamePlayModel::WAVE_LEVEL += 1;
    auto wave = CreateSkirmishWave();
    // Only the list made here may grow; a skirmish model from elsewhere shares read-only data.
    const bool ours = waveList_ && mission->waveLists && !mission->waveLists->empty() &&
                      mission->waveLists->front().get() == waveList_.get();
    if (!ours) {
        engine::Debug::LogWarning("SkirmishController::OnSkirmishWaveComplete the running skirmish has no wave list of "
                                  "this controller; no wave added");
        return;
    }
    waveList_->waves.emplace_back(std::shared_ptr<const WaveSO>(std::move(wave)));
}

void SkirmishController::OnSkirmishFailed(std::shared_ptr<MissionModel>) {
    auto idle = std::make_shared<MissionModel>();
    idle->missionType = MissionType::NONE;
    // The idle mission takes the place of the failed one, so a wave reported as survived after
    // this no longer passes the type check in OnSkirmishWaveComplete.
    GamePlayModel::MISSION = idle;
    Toast("missions/failed");
    // A new skirmish or the main menu; the game is not paused here.
    if (!Extension::GameExtensionHooks::messagePopup) {
        engine::Debug::LogWarning("SkirmishController: no popup layer for \"missions/failed\"");
        return;
    }
    Extension::GameExtensionHooks::Message msg;
    msg.headlineTerm = "missions/mission";
    msg.messageTerm = "missions/failed";
    // Both actions only raise static events and capture nothing, so the popup does not depend on
    // this controller still being there.
    msg.posAction = [] { MenuEvent::MENU_SKIRMISH.Raise(); };
    msg.negAction = [] { MenuEvent::MENU_MAIN.Raise(); };
    msg.posButtonTerm = "missions/retry_simple";
    msg.negButtonTerm = "main_menu/header";
    Extension::GameExtensionHooks::messagePopup(msg);
}

}  // namespace Controller
