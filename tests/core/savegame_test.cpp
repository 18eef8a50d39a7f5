#include "harness/CoreTestFixture.h"
#include "core/Controller/SavegameController.h"
#include "core/Model/Basic/GameConfigModel.h"
#include "core/Model/Event/SavegameEvent.h"
#include "core/Model/Event/TutorialEvent.h"
#include "engine/PlayerPrefs.h"

namespace {

using Model::Basic::GameConfigModel;
using namespace Model::Event;
using engine::PlayerPrefs;

// The preference side of the saving component.
class SavegamePrefsTest : public vexmoor::test::CoreTestFixture {
protected:
    Controller::SavegameController* saver = nullptr;
    void SetUp() override { saver = CreateWith<Controller::SavegameController>("Game"); }
};

TEST_F(SavegamePrefsTest, TheFirstStartCheckFollowsThePreferenceOrTheTestSwitch) {
    struct Case {
        int stored;  // -1: no preference yet
        bool testFirstStart;
        bool firstStart;
    };
    for (const Case& c : {Case{-1, false, true}, Case{1, false, true}, Case{0, false, false}, Case{0, true, true}}) {
        PlayerPrefs::DeleteAll();
        if (c.stored >= 0) PlayerPrefs::SetInt("FIRST_START", c.stored);
        saver->testFirstStart = c.testFirstStart;
        ClearRaises();
        SavegameEvent::CHECK_FIRST_START.Raise();
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(GameConfigModel::FIRSTSTART, c.firstStart);
        EXPECT_EQ(CountOf("SavegameEvent.FIRST_START"), c.firstStart ? 1 : 0);
        EXPECT_EQ(CountOf("SavegameEvent.LOAD_GAME"), c.firstStart ? 0 : 1);
        EXPECT_EQ(PlayerPrefs::GetInt("FIRST_START", 1), 0);
    }
}

TEST_F(SavegamePrefsTest, ResetSaveSavesBeforeTheCheck) {
    saver->resetSave = true;
    SavegameEvent::CHECK_FIRST_START.Raise();
    EXPECT_LT(IndexOf("SavegameEvent.SAVE_GAME"), IndexOf("SavegameEvent.FIRST_START"));
}

TEST_F(SavegamePrefsTest, SettingsGoToThePreferencesAndComeBack) {
    GameConfigModel::SOUNDON = 0;
    GameConfigModel::MUSICON = 1;
    SavegameEvent::SAVE_SETTINGS.Raise();
    GameConfigModel::SOUNDON = 1;
    GameConfigModel::MUSICON = 0;
    SavegameEvent::LOAD_SETTINGS.Raise();
    EXPECT_EQ(GameConfigModel::SOUNDON, 0);
    EXPECT_EQ(GameConfigModel::MUSICON, 1);
    EXPECT_EQ(CountOf("SavegameEvent.LOADED_SETTINGS"), 1);
}

TEST_F(SavegamePrefsTest, ASkippedTutorialClearsTheFirstStartFlag) {
    PlayerPrefs::SetInt("FIRST_START", 1);
    TutorialEvent::TUT_SKIPPED.Raise();
    EXPECT_EQ(PlayerPrefs::GetInt("FIRST_START", 1), 0);
}

}  // namespace
