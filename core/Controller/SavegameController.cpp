/*
 * Keeps the player's campaign and mission level, the sound and music settings and the first-start
 * flag between runs, all in answer to events. Flag and settings live in the preferences; the
 * levels go there too with phone storage, and otherwise into a progress file. The first-start
 * check comes first and leads either to a first start or to a load. Reading the file also decides
 * whether it may be written later: a reason noted in keepProgressFile_ makes the save handler
 * refuse. Loaded levels must name an existing mission, so the mission count has to be supplied
 * before the load.
 */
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
// A static inside a function is built on first use, so the path can be read or set even before
// main, and all controllers share it.
std::string& PathSetting() {
    static std::string path = SavegameController::kProgressFileName;
    return path;
}
// Three states: empty follows the platform, while true or false overrides it.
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

// Until this is called, IsCampaignMission refuses every level, and a load leaves the levels
// unchanged.
void SavegameController::SetCampaignMissionCount(std::function<int(int)> count) { MissionCount() = std::move(count); }

// Both levels count from 1. If campaign 2 has 10 missions, (2, 10) passes while (2, 0) and (2, 11)
// do not. The campaign is checked first, so the count function is asked only about campaigns 1 to
// kCampaignCount.
bool SavegameController::IsCampaignMission(int campaignLevel, int missionLevel) {
    if (campaignLevel < 1 || campaignLevel > kCampaignCount || !MissionCount()) return false;
    return missionLevel >= 1 && missionLevel <= MissionCount()(campaignLevel);
}

// Takes both levels or neither, so a bad mission never gets combined with a new campaign. The
// source is used for the warning only.
void SavegameController::ApplyLevels(int campaignLevel, int missionLevel, const std::string& source) {
    if (!IsCampaignMission(campaignLevel, missionLevel)) {
        engine::Debug::LogWarning("SavegameController: campaign " + std::to_string(campaignLevel) + " mission " +
                                  std::to_string(missionLevel) + " from " + source +
                                  " is no mission of the campaigns; the levels stay as they are");
        return;
    }
    // Just the two levels are changed in the snapshot; its other fields are handed back with the
    // values they came with.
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

// Goes through the event rather than calling the handler, so other subscribers react as they would
// to a real save.
void SavegameController::TestSave() { SavegameEvent::SAVE_GAME.Raise(); }
void SavegameController::TestLoad() { SavegameEvent::LOAD_GAME.Raise(); }

// A missing flag counts as 1, a first start, and a stored 0 leads to a load. testFirstStart forces
// 1 whatever is stored.
void SavegameController::OnCheckFirstStart() {
    const std::optional<int> stored = PlayerPrefs::FindInt("FIRST_START");
    int value = stored.value_or(1);
    if (testFirstStart) value = 1;
    // Comes before the load below, so the levels now in memory are written before anything stored
    // is read back.
    if (resetSave) SavegameEvent::SAVE_GAME.Raise();
    // Guards a returning player whose flag is missing. The file check stands last because it reads
    // from disk, and either test switch skips it.
    if (value == 1 && !stored && !testFirstStart && !resetSave && KeepsStoredProgress()) value = 0;
    if (value == 1) {
        engine::Debug::Log("SavegameController:OnCheckFirstStart: " + std::to_string(value));
        // Set before the event, so its handlers already see the flag; InitController also reads it
        // after this check to choose between the first mission and the main menu.
        GameConfigModel::FIRSTSTART = true;
        SavegameEvent::FIRST_START.Raise();
        // From the next start on, the stored 0 leads to the load branch.
        PlayerPrefs::SetInt("FIRST_START", 0);
    } else {
        GameConfigModel::FIRSTSTART = false;
        // Preferences that lost the flag get it back: this player has started before.
        if (!stored) PlayerPrefs::SetInt("FIRST_START", 0);
        SavegameEvent::LOAD_GAME.Raise();
    }
    PlayerPrefs::Save();
}

// True only if the preferences could not be read and the progress file holds a valid mission. For
// example, unreadable preferences beside a file at campaign 2, mission 3 lead to a load instead of
// a first start. Reading the file here can also bar later saves.
bool SavegameController::KeepsStoredProgress() {
    if (UsesPhoneStorage()) return false;  // there the progress was in the preferences too
    const std::string why = PlayerPrefs::WhyUnread("FIRST_START");
    // No reason means that the flag is simply not there, as on a real first start.
    if (why.empty()) return false;
    const ProgressFile::Result found = ReadProgressFile();
    if (found.status != ProgressFile::Status::Loaded || !found.data || !found.data->gamePlayModel) return false;
    const auto& levels = *found.data->gamePlayModel;
    if (!IsCampaignMission(levels.campaignLevel, levels.missionLevel)) return false;
    engine::Debug::LogError("SavegameController: the preferences " + PlayerPrefs::FilePath() + " could not be read (" +
                            why + "); the progress in " + ProgressFilePath() + " (campaign " +
                            std::to_string(levels.campaignLevel) + ", mission " + std::to_string(levels.missionLevel) +
                            ") stands, so this is not taken as a first start");
    return true;
}

// Notes why the file must not be overwritten: it could not be read, or it was refused and is still
// in its place. A refused file that was moved aside leaves the path free, so saving goes on. A
// later good read does not clear the reason here.
ProgressFile::Result SavegameController::ReadProgressFile() {
    ProgressFile::Result loaded = ProgressFile::Load(ProgressFilePath());
    if (loaded.status == ProgressFile::Status::Unreadable)
        keepProgressFile_ = "it could not be read (" + loaded.reason + ")";
    else if (loaded.status == ProgressFile::Status::Rejected && loaded.keptAs.empty())
        keepProgressFile_ = "it was refused (" + loaded.reason + ") and could not be moved aside";
    return loaded;
}

// Written out at once, so the flag does not depend on a later save of the preferences.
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
    // The file still on disk may hold progress that was never loaded, so it is kept and the levels
    // that go unsaved are logged instead.
    if (!keepProgressFile_.empty()) {
        engine::Debug::LogError("SavegameController: " + ProgressFilePath() + " is not saved over, since " +
                                keepProgressFile_ + "; campaign " + std::to_string(snapshot->campaignLevel) +
                                " mission " + std::to_string(snapshot->missionLevel) + " is not saved");
        return;
    }
    ProgressFile::Save(ProgressFilePath(), *snapshot);
}

void SavegameController::OnLoadGame() {
    if (UsesPhoneStorage()) {
        // Missing keys read as campaign 1, mission 1, and these pass through the same check as
        // stored values.
        ApplyLevels(PlayerPrefs::GetInt("CAMPAIGNLEVEL", 1), PlayerPrefs::GetInt("MISSIONLEVEL", 1), "the preferences");
        return;
    }
    // A refused file has been logged and moved aside by now (one that stays bars saving over
    // it); the game goes on from its defaults.
    ProgressFile::Result loaded = ReadProgressFile();
    // Any status but Loaded leaves the levels untouched; the pointers are tested as well because
    // the next line dereferences both.
    if (loaded.status != ProgressFile::Status::Loaded || !loaded.data || !loaded.data->gamePlayModel) return;
    ApplyLevels(loaded.data->gamePlayModel->campaignLevel, loaded.data->gamePlayModel->missionLevel, ProgressFilePath());
}

void SavegameController::OnSaveSettings() {
    PlayerPrefs::SetInt("SOUNDON", GameConfigModel::SOUNDON);
    PlayerPrefs::SetInt("MUSICON", GameConfigModel::MUSICON);
}

// Settings missing from the preferences become 1. The event is raised after both values are set,
// so its handlers never see one new and one old.
void SavegameController::OnLoadSettings() {
    GameConfigModel::SOUNDON = PlayerPrefs::GetInt("SOUNDON", 1);
    GameConfigModel::MUSICON = PlayerPrefs::GetInt("MUSICON", 1);
    SavegameEvent::LOADED_SETTINGS.Raise();
}

}  // namespace Controller
