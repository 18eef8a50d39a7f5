#pragma once
#include <functional>
#include <optional>
#include <string>

#include "core/Controller/BaseController.h"
#include "core/Model/Savegame/ProgressFile.h"

namespace Controller {

// Keeps what lasts between runs: the first-start flag and the sound settings in the
// preferences, and the mission and campaign levels: in the preferences on phones, in the
// progress file elsewhere. Only levels that name a mission of the campaign lists are applied.
// Stored progress is never lost to a fault of this machine: preferences that could not be read
// do not make a first start while a valid progress file stands, and a progress file that could
// not be read, or was refused and could not be moved aside, is not saved over in this run.
class SavegameController : public BaseController {
public:
    void ReadFields(const engine::FieldReader& fields) override;

    // Every start counts as the first one.
    bool testFirstStart = false;
    // The first-start check saves the initial state before anything else.
    bool resetSave = false;

    void OnCheckFirstStart();
    void OnTutSkipped();
    void OnSaveGame();
    void OnLoadGame();
    void OnSaveSettings();
    void OnLoadSettings();

    // For the editor: raise a save or a load.
    void TestSave();
    void TestLoad();

    // The progress file, relative to the working directory unless tests point it elsewhere.
    static constexpr const char* kProgressFileName = "tvn_savegame.txt";
    static const std::string& ProgressFilePath();
    static void SetProgressFilePath(std::string path = kProgressFileName);

    // Phones keep the progress in the preferences. Tests choose the storage here; none follows
    // the platform (the desktop's phone layout does not count).
    static void SetPhoneStorage(std::optional<bool> phone);
    static bool UsesPhoneStorage();

    // Whether the levels name a mission of the campaign lists.
    static bool IsCampaignMission(int campaignLevel, int missionLevel);
    static constexpr int kCampaignCount = 5;
    // The campaign lists belong to the mission controller of a higher folder, which registers
    // how many missions each campaign has; with none registered no loaded level is applied.
    static void SetCampaignMissionCount(std::function<int(int campaignLevel)> count);

protected:
    void UpdateListeners(bool toAdd) override;

private:
    // Reads the progress file; one that must stay as it is bars later saves.
    Model::Savegame::ProgressFile::Result ReadProgressFile();
    // A first start by the preferences alone: true (logged) when they could not be read and a
    // valid progress file stands, which is then loaded instead.
    bool KeepsStoredProgress();

    // Why the progress file is not saved over; empty while saving is fine.
    std::string keepProgressFile_;

    // Applies loaded levels when they name a mission, else logs why they are dropped.
    static void ApplyLevels(int campaignLevel, int missionLevel, const std::string& source);
};

}  // namespace Controller
