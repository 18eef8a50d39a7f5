/*
 * Checks how progress and settings are stored and read back, from single bytes up to whole files.
 * The codec tests compare SaveGameCodec with a message put together by hand, while the component
 * tests raise a SavegameEvent and look at the file, the preferences, the static levels and the
 * log. Saving encodes a snapshot of the GamePlayModel statics, but loading applies just the
 * campaign and mission level. On a desktop the progress lives in a file, with phone storage in two
 * preferences. Path, storage kind and levels are static, so each component test gets its own
 * folder and the overrides are dropped afterwards.
 */
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "harness/CoreTestFixture.h"
#include "combat/Controller/MissionController.h"
#include "core/Controller/SavegameController.h"
#include "core/Model/Basic/BuildingModel.h"
#include "core/Model/Basic/GameConfigModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Event/SavegameEvent.h"
#include "core/Model/Event/TutorialEvent.h"
#include "core/Model/Savegame/NrbfReader.h"
#include "core/Model/Savegame/NrbfWriter.h"
#include "core/Model/Savegame/ProgressFile.h"
#include "core/Model/Savegame/SaveGameCodec.h"
#include "engine/AtomicFile.h"
#include "engine/Platform.h"
#include "engine/PlayerPrefs.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using Controller::SavegameController;
using Model::Basic::GameConfigModel;
using Model::Basic::GamePlayModel;
using Model::Enum::GamePhaseType;
using Model::Enum::ObjectType;
using Model::Savegame::NrbfReader;
using Model::Savegame::NrbfWriter;
using Model::Savegame::SaveGameCodec;
using namespace Model::Event;
using engine::PlayerPrefs;

// A file that cannot be opened gives an empty vector, so a later comparison fails instead of the
// read.
Bytes ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// The stream is closed on return, so the component can read the complete file straight afterwards.
void WriteFile(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Absolute, so the test does not depend on the folder it is started from.
const fs::path kCorpus = fs::path(VEXMOOR_SOURCE_ASSETS).parent_path() / "tests" / "data" / "savegame";

// The saving component in a world of its own, storing into a fresh folder as on a desktop.
class SavegameTest : public vexmoor::test::CoreTestFixture {
protected:
    SavegameController* saver = nullptr;
    fs::path dir;
    fs::path file;

    void SetUp() override {
        // Process id and counter together keep the folders apart, both between tests of one run
        // and between test programs running at once.
        static int counter = 0;
        dir = fs::temp_directory_path() / ("vexmoor-save-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // A former process with the same id may have left a folder of this name behind.
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / SavegameController::kProgressFileName;
        // Path and storage kind are set before the component is created, so that it starts out on
        // the test's own file.
        SavegameController::SetProgressFilePath(file.string());
        SavegameController::SetPhoneStorage(false);
        saver = CreateWith<SavegameController>("Game");
    }
    // The calls without a value drop the overrides, which would otherwise carry over to the next
    // test as static state.
    void TearDown() override {
        SavegameController::SetProgressFilePath();
        SavegameController::SetPhoneStorage(std::nullopt);
        engine::Platform::ResetMobileLayout();
        fs::remove_all(dir);
    }
    // The name under which a refused progress file is kept.
    fs::path Corrupt() const { return fs::path(file.string() + ".corrupt"); }
    void SetLevels(int campaign, int mission) {
        GamePlayModel::CAMPAIGNLEVEL = campaign;
        GamePlayModel::MISSIONLEVEL = mission;
    }
    void ExpectLevels(int campaign, int mission) {
        EXPECT_EQ(GamePlayModel::CAMPAIGNLEVEL, campaign);
        EXPECT_EQ(GamePlayModel::MISSIONLEVEL, mission);
    }
};

// ---- preferences ----

TEST_F(SavegameTest, TheFirstStartCheckFollowsThePreferenceOrTheTestSwitch) {
    // The last row is the one where the two sources disagree: the preference says the game was
    // started before, and the test switch still makes it a first start.
    struct Case {
        int stored;  // -1: no preference yet
        bool testFirstStart;
        bool firstStart;
    };
    for (const Case& c : {Case{-1, false, true}, Case{1, false, true}, Case{0, false, false}, Case{0, true, true}}) {
        PlayerPrefs::DeleteAll();
        if (c.stored >= 0) PlayerPrefs::SetInt("FIRST_START", c.stored);
        saver->testFirstStart = c.testFirstStart;
        // The counts below must cover this pass alone.
        ClearRaises();
        SavegameEvent::CHECK_FIRST_START.Raise();
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(GameConfigModel::FIRSTSTART, c.firstStart);
        // Exactly one of the two events follows the check: either the first start or the loading
        // of the game.
        EXPECT_EQ(CountOf("SavegameEvent.FIRST_START"), c.firstStart ? 1 : 0);
        EXPECT_EQ(CountOf("SavegameEvent.LOAD_GAME"), c.firstStart ? 0 : 1);
        // The check leaves the flag at 0 in every case. The default of 1 makes a missing
        // preference fail here.
        EXPECT_EQ(PlayerPrefs::GetInt("FIRST_START", 1), 0);
    }
}

TEST_F(SavegameTest, ResetSaveWritesTheInitialLevelsBeforeTheCheck) {
    // An older save at campaign 4 is put in place first, so reading back 1 proves that the reset
    // really overwrote it.
    WriteFile(file, SaveGameCodec::Encode([] {
                  GamePlayModel m;
                  m.campaignLevel = 4;
                  return m;
              }()));
    saver->resetSave = true;
    SavegameEvent::CHECK_FIRST_START.Raise();
    // The save has to come first, so that whoever handles the first start finds the initial levels
    // already stored.
    EXPECT_LT(IndexOf("SavegameEvent.SAVE_GAME"), IndexOf("SavegameEvent.FIRST_START"));
    auto saved = SaveGameCodec::Decode(ReadFile(file));
    ASSERT_TRUE(saved.data) << saved.error;
    EXPECT_EQ(saved.data->gamePlayModel->campaignLevel, 1);
    EXPECT_EQ(saved.data->gamePlayModel->missionLevel, 1);
}

TEST_F(SavegameTest, SettingsGoToThePreferencesAndComeBack) {
    GameConfigModel::SOUNDON = 0;
    GameConfigModel::MUSICON = 1;
    SavegameEvent::SAVE_SETTINGS.Raise();
    // Both values are flipped between saving and loading; without that, a load that did nothing
    // would pass.
    GameConfigModel::SOUNDON = 1;
    GameConfigModel::MUSICON = 0;
    SavegameEvent::LOAD_SETTINGS.Raise();
    EXPECT_EQ(GameConfigModel::SOUNDON, 0);
    EXPECT_EQ(GameConfigModel::MUSICON, 1);
    EXPECT_EQ(CountOf("SavegameEvent.LOADED_SETTINGS"), 1);
}

TEST_F(SavegameTest, ASkippedTutorialClearsTheFirstStartFlag) {
    PlayerPrefs::SetInt("FIRST_START", 1);
    TutorialEvent::TUT_SKIPPED.Raise();
    EXPECT_EQ(PlayerPrefs::GetInt("FIRST_START", 1), 0);
}

// ---- the message layout ----

// The expected bytes are spelled out here record by record, independently of the writer.
class HandBuilt {
public:
    Bytes bytes;
    HandBuilt& B(std::uint8_t b) {
        bytes.push_back(b);
        return *this;
    }
    // Four bytes, lowest first: 345 is 0x159 and becomes 59 01 00 00. The shift works on the
    // unsigned value, so -1 becomes four times ff.
    HandBuilt& I(std::int32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
        return *this;
    }
    // Copies the bit pattern instead of converting the number: 1.5 is 0x3fc00000 and is written as
    // 00 00 c0 3f.
    HandBuilt& F(float f) {
        std::uint32_t u;
        std::memcpy(&u, &f, 4);
        return I(static_cast<std::int32_t>(u));
    }
    HandBuilt& S(const std::string& s) {  // every text of the layout is shorter than 128 bytes
        bytes.push_back(static_cast<std::uint8_t>(s.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
};

// Neighbouring fields of the same type hold different values, so swapping two of them changes the
// bytes. The selection stays unset to cover the null record, and the negative energy covers the
// sign.
GamePlayModel DistinctSnapshot() {
    GamePlayModel m;
    m.constructionlevel = 3;
    m.upgradelevel = 4;
    m.maxconstructionlevel = 8;
    m.maxupgradelevel = 9;
    m.recycling = true;
    m.researching = false;
    m.flamethrowers = true;
    m.repairpower = 5;
    m.repairdepots = 2;
    m.cashgainmodifyer = 1;
    m.missiontime = 345;
    m.mapSeed = 9876;
    m.distraction = true;
    m.incoming = {1.5f, -2.25f, 0.f};
    m.baseAttacked = {10.f, 20.5f, -5.4f};
    m.playerLevel = 7;
    m.missionLevel = 4;
    m.campaignLevel = 2;
    m.waveLevel = 3;
    m.waveCountdownMax = 10;
    m.waveCountdownCur = 6;
    m.energy = -12;
    m.resourceUpdate = 60;
    m.baseUnderAttackDelay = 30;
    m.curMines = 1;
    m.maxMines = 2;
    m.currentinventory = ObjectType::TURRET;
    m.gamephase = GamePhaseType::WAVE;
    return m;
}

// The first byte of a record names its kind. Objects are numbered as they appear: 1 is the outer
// data, 3 the snapshot, 4 and 5 the vectors, 6 and 7 the enums, while 2 is the library they refer
// to.
Bytes ExpectedMessage() {
    HandBuilt h;
    h.B(0).I(1).I(-1).I(1).I(0);                                                       // header
    h.B(12).I(2).S("Vexmoor, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");  // library
    // The outer class has one member, the snapshot, given by its class name and library. The last
    // number is the library of the outer class itself.
    h.B(5).I(1).S("Model.Data.SaveGameData").I(1).S("gamePlayModel").B(4).S("Model.Basic.GamePlayModel").I(2).I(2);
    h.B(9).I(3);  // reference to the snapshot
    // The order matters: the type bytes and the values further down carry no names and are matched
    // to these by position.
    const char* names[] = {"constructionlevel", "upgradelevel", "maxconstructionlevel", "maxupgradelevel", "recycling",
                           "researching", "flamethrowers", "repairpower", "repairdepots", "cashgainmodifyer",
                           "missiontime", "mapSeed", "distraction", "selection", "incoming", "baseAttacked",
                           "playerLevel", "missionLevel", "campaignLevel", "waveLevel", "waveCountdownMax",
                           "waveCountdownCur", "energy", "resourceUpdate", "baseUnderAttackDelay", "curMines",
                           "maxMines", "currentinventory", "gamephase"};
    h.B(5).I(3).S("Model.Basic.GamePlayModel").I(29);
    for (const char* n : names) h.S(n);
    // 0 primitive, 4 class
    for (int t : {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 4, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 4}) h.B(static_cast<std::uint8_t>(t));
    // Extra type information follows in member order: 13 primitives here, three class names with
    // their library, 11 numbers, then the two enums. Together they make the 29 members announced
    // above.
    h.B(8).B(8).B(8).B(8).B(1).B(1).B(1).B(8).B(8).B(8).B(8).B(8).B(1);  // 8 Int32, 1 Boolean
    h.S("Model.Savegame.SerializableObjectModel").I(2).S("Tool.SerializableVector3").I(2).S("Tool.SerializableVector3").I(2);
    for (int i = 0; i < 11; ++i) h.B(8);
    h.S("Model.Enum.ObjectType").I(2).S("Model.Enum.GamePhaseType").I(2);
    h.I(2);  // library of the class
    // The values start here, first the 13 plain members from constructionlevel to distraction.
    h.I(3).I(4).I(8).I(9).B(1).B(0).B(1).I(5).I(2).I(1).I(345).I(9876).B(1);
    h.B(10);  // selection: null
    // The first vector brings its full description, three members of type Single (11), before its
    // values.
    h.B(5).I(4).S("Tool.SerializableVector3").I(3).S("x").S("y").S("z").B(0).B(0).B(0).B(11).B(11).B(11).I(2);
    h.F(1.5f).F(-2.25f).F(0.f);
    // Object 5 names object 4 as the source of its description, so just the three floats follow.
    h.B(1).I(5).I(4).F(10.f).F(20.5f).F(-5.4f);  // baseAttacked reuses the vector's metadata
    // The 11 numbers from playerLevel to maxMines.
    h.I(7).I(4).I(2).I(3).I(10).I(6).I(-12).I(60).I(30).I(1).I(2);
    // An enum is stored as a small class with one Int32 member, value__. The final number is the
    // value, 3 for TURRET here and 1 for WAVE in the next record.
    h.B(5).I(6).S("Model.Enum.ObjectType").I(1).S("value__").B(0).B(8).I(2).I(3);
    h.B(5).I(7).S("Model.Enum.GamePhaseType").I(1).S("value__").B(0).B(8).I(2).I(1);
    h.B(11);  // message end
    return h.bytes;
}

TEST(SaveGameCodecTest, TheMessageIsTheRecordLayoutByteForByte) {
    const Bytes expected = ExpectedMessage();
    const Bytes written = SaveGameCodec::Encode(DistinctSnapshot());
    // A different length ends the test here, which keeps the indexing below inside both vectors.
    // Comparing byte by byte then reports where the layout first departs.
    ASSERT_EQ(written.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(written[i], expected[i]) << "first difference at byte " << i;
    // Every message has the same length, whatever the values.
    EXPECT_EQ(SaveGameCodec::Encode(GamePlayModel{}).size(), expected.size());
}

TEST(SaveGameCodecTest, TheReaderGivesBackEverySnapshotField) {
    auto decoded = SaveGameCodec::Decode(ExpectedMessage());
    ASSERT_TRUE(decoded.data) << decoded.error;
    const GamePlayModel& m = *decoded.data->gamePlayModel;
    const GamePlayModel want = DistinctSnapshot();
    // Encoding both models again compares all the fields the writer stores in one go. The direct
    // checks below do not depend on the writer.
    EXPECT_EQ(SaveGameCodec::Encode(m), SaveGameCodec::Encode(want));
    EXPECT_EQ(m.mapSeed, 9876);
    EXPECT_EQ(m.energy, -12);
    EXPECT_TRUE(m.distraction);
    EXPECT_FALSE(m.selection);
    EXPECT_FLOAT_EQ(m.baseAttacked.z, -5.4f);
    EXPECT_EQ(m.currentinventory, ObjectType::TURRET);
    EXPECT_EQ(m.gamephase, GamePhaseType::WAVE);
}

TEST(SaveGameCodecTest, LengthsAreSevenBitsAByteLowBitsFirst) {
    struct Case {
        std::size_t length;
        Bytes prefix;
    };
    // The lengths sit on the borders where a further byte is needed. The top bit means that more
    // follows: 300 is 2 x 128 + 44, so the first byte is 44 with the top bit set, 0xac, and the
    // second is 2.
    for (const Case& c : {Case{0, {0x00}}, Case{127, {0x7f}}, Case{128, {0x80, 0x01}}, Case{300, {0xac, 0x02}},
                          Case{16384, {0x80, 0x80, 0x01}}}) {
        NrbfWriter w;
        w.String(std::string(c.length, 'a'));
        const Bytes& b = w.bytes();
        ASSERT_EQ(b.size(), c.prefix.size() + c.length);
        EXPECT_TRUE(std::equal(c.prefix.begin(), c.prefix.end(), b.begin())) << c.length;
        NrbfReader r(b);
        // The second argument is the longest text the reader accepts. A limit equal to the length
        // passes, and one less has to fail.
        EXPECT_EQ(r.String("text", c.length).size(), c.length);
        EXPECT_FALSE(r.failed()) << r.error();
        NrbfReader shorter(b);
        // Nothing is shorter than an empty text, so for length 0 the limit stays 0 and the reader
        // must not fail.
        shorter.String("text", c.length == 0 ? 0 : c.length - 1);
        EXPECT_EQ(shorter.failed(), c.length != 0);
    }
}

// ---- progress through the component ----

TEST_F(SavegameTest, ADesktopRoundTripRestoresOnlyTheTwoLevels) {
    SetLevels(2, 4);
    // These values differ from the ones after a reset, so the checks at the end can tell that
    // loading leaves them alone.
    GamePlayModel::MAPSEED = 77;
    GamePlayModel::UPGRADELEVEL = 5;
    // The static field is a list, while the snapshot keeps just a flag; one entry is enough to
    // make it true.
    GamePlayModel::DISTRACTION.push_back(std::make_shared<Model::Basic::BuildingModel>());
    SavegameEvent::SAVE_GAME.Raise();
    ASSERT_TRUE(fs::exists(file));
    // The temporary name used while writing must be gone once the save is done.
    EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
    EXPECT_FALSE(PlayerPrefs::HasKey("MISSIONLEVEL"));
    auto saved = SaveGameCodec::Decode(ReadFile(file));
    ASSERT_TRUE(saved.data) << saved.error;
    EXPECT_TRUE(saved.data->gamePlayModel->distraction);
    EXPECT_EQ(saved.data->gamePlayModel->repairpower, 5);

    // Clears the levels from memory, so they can come back from the file alone.
    GamePlayModel::ResetStatics();  // a new run
    SavegameEvent::LOAD_GAME.Raise();
    ExpectLevels(2, 4);
    EXPECT_EQ(GamePlayModel::MAPSEED, 0);
    EXPECT_EQ(GamePlayModel::UPGRADELEVEL, 1);
    EXPECT_TRUE(GamePlayModel::DISTRACTION.empty());
}

// The phone layout on a desktop is only a layout: the progress still goes to the file.
TEST_F(SavegameTest, PhonesKeepTheLevelsInThePreferencesAndWriteNoFile) {
    struct Case {
        bool phone;
        bool mobileLayout;
    };
    // The two settings are crossed on purpose, to show that the storage kind decides and the
    // layout does not.
    for (const Case& c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.phone);
        PlayerPrefs::DeleteAll();
        // Removed so that a file found after the save was written in this pass.
        fs::remove(file);
        SavegameController::SetPhoneStorage(c.phone);
        engine::Platform::setMobileLayout(c.mobileLayout);
        SetLevels(3, 6);
        SavegameEvent::SAVE_GAME.Raise();
        EXPECT_EQ(fs::exists(file), !c.phone);
        // The default of -1 marks a preference that was not written.
        EXPECT_EQ(PlayerPrefs::GetInt("CAMPAIGNLEVEL", -1), c.phone ? 3 : -1);
        EXPECT_EQ(PlayerPrefs::GetInt("MISSIONLEVEL", -1), c.phone ? 6 : -1);
        GamePlayModel::ResetStatics();
        // Set after the reset to show that loading touches the two levels and leaves the map seed
        // at 5.
        GamePlayModel::MAPSEED = 5;
        SavegameEvent::LOAD_GAME.Raise();
        ExpectLevels(3, 6);
        EXPECT_EQ(GamePlayModel::MAPSEED, 5);
    }
}

TEST_F(SavegameTest, WithoutStoredProgressTheLevelsStay) {
    SetLevels(2, 2);
    SavegameEvent::LOAD_GAME.Raise();  // desktop, no file
    ExpectLevels(2, 2);
    // A missing file is an ordinary start, not a damaged one: nothing is set aside and no error is
    // logged.
    EXPECT_FALSE(fs::exists(Corrupt()));
    EXPECT_TRUE(Errors().empty());
    SavegameController::SetPhoneStorage(true);
    // The two storages differ here: the desktop keeps the current 2/2, whereas absent preferences
    // read as level 1.
    SavegameEvent::LOAD_GAME.Raise();  // phone, no preferences: mission 1 of campaign 1
    ExpectLevels(1, 1);
}

TEST_F(SavegameTest, LevelsOutsideTheCampaignListsAreNotApplied) {
    // The size of campaign 2 is used again for campaign 5 at the end, which fits as long as both
    // lists have the same length.
    const int missions = static_cast<int>(Controller::MissionController::Campaign(2)->size());
    struct Case {
        int campaign;
        int mission;
    };
    // Campaigns below and above 1 to 5, then missions below the first, one past the last and far
    // beyond it.
    for (const Case& c : {Case{0, 1}, Case{6, 1}, Case{-3, 2}, Case{1, 0}, Case{2, missions + 1}, Case{5, 1 << 30}}) {
        SCOPED_TRACE(std::to_string(c.campaign) + "/" + std::to_string(c.mission));
        GamePlayModel m;
        m.campaignLevel = c.campaign;
        m.missionLevel = c.mission;
        WriteFile(file, SaveGameCodec::Encode(m));
        // The same pair goes into both stores, so one case can check the desktop and the phone
        // path.
        PlayerPrefs::SetInt("CAMPAIGNLEVEL", c.campaign);
        PlayerPrefs::SetInt("MISSIONLEVEL", c.mission);
        for (bool phone : {false, true}) {
            SavegameController::SetPhoneStorage(phone);
            // A valid pair that differs from all the cases, so an applied level would show.
            SetLevels(2, 3);
            engine::Debug::ClearEntries();
            SavegameEvent::LOAD_GAME.Raise();
            ExpectLevels(2, 3);
            EXPECT_TRUE(Logged("is no mission of the campaigns"));
        }
        EXPECT_TRUE(fs::exists(file));  // a well-formed file stays where it is
    }
    SavegameController::SetPhoneStorage(false);
    GamePlayModel m;
    m.campaignLevel = 5;
    m.missionLevel = missions;  // the last mission of the last campaign is fine
    WriteFile(file, SaveGameCodec::Encode(m));
    SavegameEvent::LOAD_GAME.Raise();
    ExpectLevels(5, missions);
}

// ---- bad files ----

TEST_F(SavegameTest, EveryCraftedBadFileIsRefusedMovedAsideAndChangesNoLevel) {
    // Counts the files tried; without the check at the end, a folder with no bad files would pass
    // unnoticed.
    int seen = 0;
    for (const auto& entry : fs::directory_iterator(kCorpus)) {
        const std::string name = entry.path().filename().string();
        // True for names that do not start with bad_. The folder also holds a valid file, which
        // another test uses.
        if (name.rfind("bad_", 0) != 0) continue;
        ++seen;
        SCOPED_TRACE(name);
        const Bytes bytes = ReadFile(entry.path());
        EXPECT_FALSE(SaveGameCodec::Decode(bytes).data);
        // Removes the copy from the previous pass, so the one found later belongs to this file.
        fs::remove(Corrupt());
        fs::copy_file(entry.path(), file, fs::copy_options::overwrite_existing);
        SetLevels(3, 7);
        engine::Debug::ClearEntries();
        SavegameEvent::LOAD_GAME.Raise();
        ExpectLevels(3, 7);
        EXPECT_TRUE(Logged("is no progress file")) << "the reason is logged";
        EXPECT_FALSE(fs::exists(file));
        // The file is moved aside unchanged, byte for byte, and no longer stands in the way of the
        // next save.
        EXPECT_EQ(ReadFile(Corrupt()), bytes);
        // The next save starts afresh beside the kept copy.
        SavegameEvent::SAVE_GAME.Raise();
        EXPECT_TRUE(SaveGameCodec::Decode(ReadFile(file)).data);
    }
    EXPECT_GE(seen, 15);
}

// This file was not written during the test. A change made alike to writer and reader would still
// pass a round trip, but would show up here.
TEST_F(SavegameTest, TheStoredValidFileStillLoads) {
    fs::copy_file(kCorpus / "valid_campaign2_mission4.bin", file);
    SavegameEvent::LOAD_GAME.Raise();
    ExpectLevels(2, 4);
}

TEST_F(SavegameTest, BytesAfterTheMessageEndAreIgnoredUpToTheSizeBound) {
    GamePlayModel m;
    m.campaignLevel = 4;
    m.missionLevel = 2;
    Bytes bytes = SaveGameCodec::Encode(m);
    bytes.resize(bytes.size() + 200, 0x55);  // left by an older, longer file
    WriteFile(file, bytes);
    SavegameEvent::LOAD_GAME.Raise();
    ExpectLevels(4, 2);

    // One byte over the bound. The message at the front is still the valid one from above, so the
    // size alone is the reason for refusing it.
    bytes.resize(Model::Savegame::ProgressFile::kMaxFileBytes + 1, 0x55);
    WriteFile(file, bytes);
    // Moved away from 4/2, so that levels taken from the oversized file would be noticed.
    SetLevels(1, 1);
    SavegameEvent::LOAD_GAME.Raise();
    ExpectLevels(1, 1);
    EXPECT_TRUE(Logged("more than 65536 bytes"));
    EXPECT_TRUE(fs::exists(Corrupt()));
}

// ---- writing ----

TEST_F(SavegameTest, ASaveReplacesALongerOldFileWhole) {
    WriteFile(file, Bytes(5000, 0xee));
    SavegameEvent::SAVE_GAME.Raise();
    // The comparison covers the whole file, so any of the old 5000 bytes left behind the new
    // message would fail it.
    EXPECT_EQ(ReadFile(file), SaveGameCodec::Encode(*GamePlayModel::Instance()));
}

TEST_F(SavegameTest, ALinkPlantedAtTheTempNameDoesNotRedirectTheSave) {
    const fs::path victim = dir / "victim.bin";
    const Bytes untouched(40, 0x5a);
    WriteFile(victim, untouched);
    // Opening the temporary name for writing and following this link would overwrite the other
    // file, whose bytes are compared below.
    fs::create_symlink(victim, file.string() + ".tmp");
    SetLevels(3, 2);
    SavegameEvent::SAVE_GAME.Raise();
    EXPECT_EQ(ReadFile(victim), untouched);
    // Renaming the link instead of a newly made file would turn the progress file into a link.
    ASSERT_FALSE(fs::is_symlink(file));
    EXPECT_EQ(ReadFile(file), SaveGameCodec::Encode(*GamePlayModel::Instance()));
}

TEST_F(SavegameTest, AFailedWriteKeepsThePreviousFileAndTheGameGoesOn) {
    GamePlayModel old;
    old.campaignLevel = 3;
    const Bytes previous = SaveGameCodec::Encode(old);
    WriteFile(file, previous);
    // The failure is a static setting and has to be switched off again, or later saves would fail
    // as well.
    engine::AtomicFile::FailForTesting(engine::AtomicFile::Step::Create, EACCES);  // the temporary file cannot be created
    SetLevels(4, 4);
    SavegameEvent::SAVE_GAME.Raise();
    engine::AtomicFile::FailForTesting(engine::AtomicFile::Step::None);
    // The old file survives because the new bytes go to a temporary file first, and that step is
    // the one that failed.
    EXPECT_EQ(ReadFile(file), previous);
    EXPECT_TRUE(Logged("could not create"));

    // The parent folder does not exist, and saving must not create it. The levels in memory stay
    // as they were.
    SavegameController::SetProgressFilePath((dir / "missing" / "tvn_savegame.txt").string());
    SavegameEvent::SAVE_GAME.Raise();  // no folder: logged, nothing else
    EXPECT_FALSE(fs::exists(dir / "missing"));
    ExpectLevels(4, 4);
}

}  // namespace
