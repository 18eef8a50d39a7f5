// Preferences: values with defaults, explicit saving, atomic replacement and broken files.
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/AtomicFile.h"
#include "engine/PlayerPrefs.h"
#include "harness/Harness.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
class PrefsTest : public vexmoor::test::Harness {
protected:
    fs::path dir;
    PrefsTest() {
        // The process id and the test name keep runs side by side out of each other's folders. The
        // "config" level is not created here, so a first Save() has to make it.
        dir = fs::temp_directory_path() / ("vexmoor-prefs-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name()) /
              "config";
        fs::remove_all(dir.parent_path());
        PlayerPrefs::SetDirectory(dir.string());
    }
    // The store is shared by the whole process, so it is reset before its folder goes away. The
    // error_code overload reports a failed removal without throwing from the destructor.
    ~PrefsTest() override {
        PlayerPrefs::Reset();
        std::error_code ec;
        fs::remove_all(dir.parent_path(), ec);
    }
    fs::path File() const { return dir / PlayerPrefs::kFileName; }
    // A new run: the store is read again from the same folder.
    void Restart() { PlayerPrefs::SetDirectory(dir.string()); }
    // Writes around PlayerPrefs to plant arbitrary bytes. The temporary stream closes at the end
    // of its statement, so the text is on file before the caller goes on.
    void WriteFile(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // A missing file reads as an empty string, just like an empty one, so tests that care check
    // fs::exists as well.
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
};
}  // namespace

TEST_F(PrefsTest, SavedValuesSurviveARestartAndUnsavedOnesDoNot) {
    EXPECT_EQ(PlayerPrefs::GetInt("SOUNDON", 1), 1);
    // Reading with a default must not create the key.
    EXPECT_FALSE(PlayerPrefs::HasKey("SOUNDON"));
    PlayerPrefs::SetInt("SOUNDON", 0);
    PlayerPrefs::SetInt("MISSIONLEVEL", -4);
    PlayerPrefs::SetString("Language", "German");
    ASSERT_TRUE(PlayerPrefs::Save());  // creates the missing folder
    PlayerPrefs::SetInt("FIRST_START", 0);  // never saved

    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("SOUNDON", 1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("MISSIONLEVEL", 1), -4);
    EXPECT_EQ(PlayerPrefs::GetString("Language"), "German");
    EXPECT_EQ(PlayerPrefs::GetInt("FIRST_START", 1), 1);
    // A key of the other kind reads as its default.
    EXPECT_EQ(PlayerPrefs::GetInt("Language", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetString("SOUNDON", "none"), "none");

    // A deletion is like any other change: it lasts past a restart only because Save() follows.
    PlayerPrefs::DeleteKey("SOUNDON");
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("SOUNDON"));
    EXPECT_TRUE(PlayerPrefs::HasKey("MISSIONLEVEL"));
    PlayerPrefs::DeleteAll();
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("MISSIONLEVEL"));
}

TEST_F(PrefsTest, LeftoverTempFileOfAnInterruptedWriteIsIgnored) {
    PlayerPrefs::SetInt("MUSICON", 0);
    ASSERT_TRUE(PlayerPrefs::Save());
    std::string good = Read(File());
    // The crash came after the temp file was begun and before the rename.
    WriteFile(dir / "prefs.json.tmp", "{\"MUSICON\": 1, \"SOUN");

    Restart();
    // The leftover holds 1 and the default is 1, so a 0 can only come from the real file.
    EXPECT_EQ(PlayerPrefs::GetInt("MUSICON", 1), 0);
    EXPECT_EQ(Read(File()), good);
    PlayerPrefs::SetInt("MUSICON", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    // The next save uses the same temp name, so the leftover must neither block it nor stay
    // behind.
    EXPECT_FALSE(fs::exists(dir / "prefs.json.tmp"));
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("MUSICON", 0), 1);
}

TEST_F(PrefsTest, FailedWriteLeavesThePreviousFileIntact) {
    PlayerPrefs::SetInt("CAMPAIGNLEVEL", 2);
    ASSERT_TRUE(PlayerPrefs::Save());
    std::string good = Read(File());
    // The disk is full.
    AtomicFile::FailForTesting(AtomicFile::Step::Write, ENOSPC);
    PlayerPrefs::SetInt("CAMPAIGNLEVEL", 3);
    EXPECT_FALSE(PlayerPrefs::Save());
    // The simulated failure stays on until it is cleared, and later saves would fail with it.
    AtomicFile::FailForTesting(AtomicFile::Step::None);
    EXPECT_TRUE(Logged("prefs.json.tmp"));
    EXPECT_EQ(Read(File()), good);
    // Memory still holds the unsaved 3. Reading again from disk gives the 2 of the last good save.
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("CAMPAIGNLEVEL", 1), 2);
}

TEST_F(PrefsTest, ALinkPlantedAtTheTempNameIsNotWrittenThrough) {
    const fs::path victim = dir.parent_path() / "victim.txt";
    WriteFile(victim, "keep me");
    fs::create_directories(dir);
    // Opening this name for writing would follow the link and overwrite the victim, and renaming
    // the link into place would turn the prefs file into a link. The checks below cover both.
    fs::create_symlink(victim, dir / "prefs.json.tmp");
    PlayerPrefs::SetInt("MUSICON", 0);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(Read(victim), "keep me");
    EXPECT_FALSE(fs::is_symlink(File()));
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("MUSICON", 1), 0);
}

TEST_F(PrefsTest, CorruptFileIsKeptAsideAndDefaultsAreUsed) {
    // The cases are a cut-off object, valid JSON that is not an object, an empty file and binary
    // data.
    for (std::string bad : {"{\"SOUNDON\": 0,", "[1, 2, 3]", "", "\x89PNG\r\n"}) {
        // Without clearing the log and removing the last kept file, the second round would find
        // two errors and its file would be kept under a numbered name.
        Debug::ClearEntries();
        fs::remove(dir / "prefs.json.corrupt");
        WriteFile(File(), bad);
        Restart();
        EXPECT_EQ(PlayerPrefs::GetInt("SOUNDON", 1), 1) << bad;
        ASSERT_EQ(Errors().size(), 1u) << bad;
        EXPECT_NE(Errors()[0].find(File().string()), std::string::npos) << Errors()[0];
        EXPECT_FALSE(fs::exists(File())) << bad;
        EXPECT_EQ(Read(dir / "prefs.json.corrupt"), bad);
    }
    // Saving writes a fresh file and leaves the corrupt one for inspection.
    PlayerPrefs::SetInt("SOUNDON", 0);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(fs::exists(dir / "prefs.json.corrupt"));
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("SOUNDON", 1), 0);
}

TEST_F(PrefsTest, ValuesOfOtherTypesAreIgnoredOneByOne) {
    // Works without Restart() because SetDirectory only notes the folder and the file is read on
    // first access. Nothing may touch the store before this line.
    WriteFile(File(), R"({"A": 1.5, "B": [1], "C": 3, "D": "text", "E": 99999999999})");
    EXPECT_EQ(PlayerPrefs::GetInt("A", -1), -1);
    EXPECT_FALSE(PlayerPrefs::HasKey("B"));
    EXPECT_EQ(PlayerPrefs::GetInt("C", -1), 3);
    EXPECT_EQ(PlayerPrefs::GetString("D"), "text");
    EXPECT_FALSE(PlayerPrefs::HasKey("E"));
    // A is not a whole number, B is an array and E exceeds the 32-bit int range, while C and D
    // load normally.
    EXPECT_EQ(LogCount("ignored"), 3);
    EXPECT_TRUE(fs::exists(File()));  // not corrupt as a whole
}

TEST_F(PrefsTest, WithoutAFolderTheStoreLivesInMemory) {
    PlayerPrefs::SetDirectory("");
    PlayerPrefs::SetInt("X", 5);
    // With no folder there is nothing to write, and this counts as success rather than as an
    // error.
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(PlayerPrefs::GetInt("X"), 5);
    EXPECT_FALSE(fs::exists(dir));
}

TEST_F(PrefsTest, EachRefusedFileIsKeptUnderANameOfItsOwn) {
    // Leading spaces are legal in JSON, so the text itself would parse. It is refused for its size
    // alone, 2 bytes over the cap.
    const std::string large = std::string(PlayerPrefs::kMaxFileBytes, ' ') + "{}";  // read no further than the cap
    for (const std::string& bad : {std::string("{,"), large}) {
        WriteFile(File(), bad);
        Restart();
        // This lookup is what triggers the load and moves the bad file aside. Without it the next
        // round would simply overwrite the first file.
        EXPECT_FALSE(PlayerPrefs::HasKey("X"));
    }
    EXPECT_EQ(Read(dir / "prefs.json.corrupt"), "{,");
    EXPECT_EQ(Read(dir / "prefs.json.corrupt.2"), large);
    EXPECT_TRUE(Logged("more than 262144 bytes"));
}

// What could be neither read nor moved aside may still be recovered by hand: never saved over.
TEST_F(PrefsTest, AFileThatCouldNotBeMovedAsideIsNotSavedOver) {
    WriteFile(File(), "{\"SOUNDON\": 0,");
    AtomicFile::FailForTesting(AtomicFile::Step::MoveAside, EBUSY);
    Restart();
    // The file is loaded and the move attempted here, so the failure may be cleared only after
    // this call.
    EXPECT_EQ(PlayerPrefs::GetInt("SOUNDON", 1), 1);
    AtomicFile::FailForTesting(AtomicFile::Step::None);
    PlayerPrefs::SetInt("SOUNDON", 1);
    // Moving would work again by now, but the store remembers that the unread file is still in
    // place and refuses to save.
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_EQ(Read(File()), "{\"SOUNDON\": 0,");
    EXPECT_TRUE(Logged("is not saved over"));
}
