#include "core/Controller/SavegameController.h"

#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/GameConfigModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Event/SavegameEvent.h"
#include "core/Model/Event/TutorialEvent.h"
#include "core/Model/Savegame/ProgressFile.h"
#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/FieldReader.h"
#include "engine/Platform.h"
#include "engine/PlayerPrefs.h"

namespace Controller {

VEXMOOR_REGISTER_COMPONENT(SavegameController, "SavegameController");

using Extension::VexmoorExtension;
using Model::Basic::GameConfigModel;
using Model::Basic::GamePlayModel;
using Model::Savegame::ProgressFile;
using namespace Model::Event;
using engine::PlayerPrefs;

namespace {
std::string& PathSetting() {
    static std::string path = SavegameController::kProgressFileName;
    return path;
}
std::optional<bool>& PhoneSetting() {
    static std::optional<bool> phone;
    return phone;
}
}  // namespace

const std::string& SavegameController::ProgressFilePath() { return PathSetting(); }
void SavegameController::SetProgressFilePath(std::string path) { PathSetting() = std::move(path); }
void SavegameController::SetPhoneStorage(std::optional<bool> phone) { PhoneSetting() = phone; }
bool SavegameController::UsesPhoneStorage() { return PhoneSetting().value_or(engine::Platform::isMobilePlatform()); }

namespace {
std::function<int(int)>& MissionCount() {
    static std::function<int(int)> count;
    return count;
}
}  // namespace

void SavegameController::SetCampaignMissionCount(std::function<int(int)> count) { MissionCount() = std::move(count); }

bool SavegameController::IsCampaignMission(int campaignLevel, int missionLevel) {
    if (campaignLevel < 1 || campaignLevel > kCampaignCount || !MissionCount()) return false;
    return missionLevel >= 1 && missionLevel <= MissionCount()(campaignLevel);
}

void SavegameController::ApplyLevels(int campaignLevel, int missionLevel, const std::string& source) {
    if (!IsCampaignMission(campaignLevel, missionLevel)) {
        engine::Debug::LogWarning("SavegameController: campaign " + std::to_string(campaignLevel) + " mission " +
                                  std::to_string(missionLevel) + " from " + source +
                                  " is no mission of the campaigns; the levels stay as they are");
        return;
    }
    auto snapshot = GamePlayModel::Instance();
    snapshot->campaignLevel = campaignLevel;
    snapshot->missionLevel = missionLevel;
    GamePlayModel::AssignSimple(*snapshot);
}

void SavegameController::ReadFields(const engine::FieldReader& fields) {
    fields.Read("testFirstStart", testFirstStart);
    fields.Read("resetSave", resetSave);
}

void SavegameController::UpdateListeners(bool toAdd) {
    VexmoorExtension::UpdateListener(SavegameEvent::CHECK_FIRST_START, toAdd, this, &SavegameController::OnCheckFirstStart);
    VexmoorExtension::UpdateListener(TutorialEvent::TUT_SKIPPED, toAdd, this, &SavegameController::OnTutSkipped);
    VexmoorExtension::UpdateListener(SavegameEvent::SAVE_GAME, toAdd, this, &SavegameController::OnSaveGame);
    VexmoorExtension::UpdateListener(SavegameEvent::LOAD_GAME, toAdd, this, &SavegameController::OnLoadGame);
    VexmoorExtension::UpdateListener(SavegameEvent::SAVE_SETTINGS, toAdd, this, &SavegameController::OnSaveSettings);
    VexmoorExtension::UpdateListener(SavegameEvent::LOAD_SETTINGS, toAdd, this, &SavegameController::OnLoadSettings);
}

void SavegameController::TestSave() { SavegameEvent::SAVE_GAME.Raise(); }
void SavegameController::TestLoad() { SavegameEvent::LOAD_GAME.Raise(); }

void SavegameController::OnCheckFirstStart() {
    int value = PlayerPrefs::GetInt("FIRST_START", 1);
    if (testFirstStart) value = 1;
    if (resetSave) SavegameEvent::SAVE_GAME.Raise();
    if (value == 1) {
        engine::Debug::Log("SavegameController:OnCheckFirstStart: " + std::to_string(value));
        GameConfigModel::FIRSTSTART = true;
        SavegameEvent::FIRST_START.Raise();
        PlayerPrefs::SetInt("FIRST_START", 0);
    } else {
        GameConfigModel::FIRSTSTART = false;
        SavegameEvent::LOAD_GAME.Raise();
    }
    PlayerPrefs::Save();
}

void SavegameController::OnTutSkipped() {
    PlayerPrefs::SetInt("FIRST_START", 0);
    PlayerPrefs::Save();
}

// A failed write is logged by the file and changes nothing else: the quit or the mission end
// that asked for the save goes on, and the previous file stays.
void SavegameController::OnSaveGame() {
    auto snapshot = GamePlayModel::Instance();
    if (UsesPhoneStorage()) {
        PlayerPrefs::SetInt("MISSIONLEVEL", snapshot->missionLevel);
        PlayerPrefs::SetInt("CAMPAIGNLEVEL", snapshot->campaignLevel);
        return;
    }
    ProgressFile::Save(ProgressFilePath(), *snapshot);
}

void SavegameController::OnLoadGame() {
    if (UsesPhoneStorage()) {
        ApplyLevels(PlayerPrefs::GetInt("CAMPAIGNLEVEL", 1), PlayerPrefs::GetInt("MISSIONLEVEL", 1), "the preferences");
        return;
    }
    // A refused file has been logged and moved aside by now; the game goes on from its defaults.
    ProgressFile::Result loaded = ProgressFile::Load(ProgressFilePath());
    if (loaded.status != ProgressFile::Status::Loaded || !loaded.data || !loaded.data->gamePlayModel) return;
    ApplyLevels(loaded.data->gamePlayModel->campaignLevel, loaded.data->gamePlayModel->missionLevel, ProgressFilePath());
}

void SavegameController::OnSaveSettings() {
    PlayerPrefs::SetInt("SOUNDON", GameConfigModel::SOUNDON);
    PlayerPrefs::SetInt("MUSICON", GameConfigModel::MUSICON);
}

void SavegameController::OnLoadSettings() {
    GameConfigModel::SOUNDON = PlayerPrefs::GetInt("SOUNDON", 1);
    GameConfigModel::MUSICON = PlayerPrefs::GetInt("MUSICON", 1);
    SavegameEvent::LOADED_SETTINGS.Raise();
}

}  // namespace Controller
