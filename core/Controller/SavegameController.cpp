#include "core/Controller/SavegameController.h"

#include "core/Extension/VexmoorExtension.h"
#include "core/Model/Basic/GameConfigModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Event/SavegameEvent.h"
#include "core/Model/Event/TutorialEvent.h"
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
using namespace Model::Event;
using engine::PlayerPrefs;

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

// Desktop computers keep the progress in a file of its own, written by a later version of this
// component; until then only phones keep it, in the preferences.
void SavegameController::OnSaveGame() {
    if (!engine::Platform::isMobilePlatform()) return;
    auto snapshot = GamePlayModel::Instance();
    PlayerPrefs::SetInt("MISSIONLEVEL", snapshot->missionLevel);
    PlayerPrefs::SetInt("CAMPAIGNLEVEL", snapshot->campaignLevel);
}

void SavegameController::OnLoadGame() {
    if (!engine::Platform::isMobilePlatform()) return;
    auto snapshot = GamePlayModel::Instance();
    snapshot->missionLevel = PlayerPrefs::GetInt("MISSIONLEVEL", 1);
    snapshot->campaignLevel = PlayerPrefs::GetInt("CAMPAIGNLEVEL", 1);
    GamePlayModel::AssignSimple(*snapshot);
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
