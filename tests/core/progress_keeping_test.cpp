// Stored progress survives the faults of the machine it lives on: broken preferences, a quit
// before the start-up, a progress file that cannot be read or moved aside, earlier quarantines.
// Each run here is the start-up and the quit of the program: the saving and start-up
// components in a scene, a frame for their start, the quit, and the preferences written.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/Controller/InitController.h"
#include "core/Controller/SavegameController.h"
#include "core/Model/Basic/GameConfigModel.h"
#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Event/SavegameEvent.h"
#include "core/Model/Savegame/SaveGameCodec.h"
#include "engine/AtomicFile.h"
#include "engine/PlayerPrefs.h"
#include "harness/CoreTestFixture.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using Controller::InitController;
using Controller::SavegameController;
using engine::AtomicFile;
using engine::PlayerPrefs;
using Model::Basic::GameConfigModel;
using Model::Basic::GamePlayModel;
using Model::Savegame::SaveGameCodec;

Bytes ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

Bytes Progress(int campaign, int mission) {
    GamePlayModel m;
    m.campaignLevel = campaign;
    m.missionLevel = mission;
    return SaveGameCodec::Encode(m);
}

class ProgressKeepingTest : public vexmoor::test::CoreTestFixture {
protected:
    fs::path dir = fs::temp_directory_path() /
                   ("vexmoor-keep-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path config = dir / "config";
    fs::path prefs = config / PlayerPrefs::kFileName;
    fs::path file = dir / SavegameController::kProgressFileName;

    ProgressKeepingTest() {
        fs::remove_all(dir);
        fs::create_directories(dir);
        SavegameController::SetProgressFilePath(file.string());
        SavegameController::SetPhoneStorage(false);
        InitController::startInstead = {};
    }
    ~ProgressKeepingTest() override {
        AtomicFile::FailForTesting(AtomicFile::Step::None);
        SavegameController::SetProgressFilePath();
        SavegameController::SetPhoneStorage(std::nullopt);
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // One run of the program: start-up after `frames` frames (none: the quit comes first),
    // `duringGame` while it runs, then the quit.
    void Run(int frames = 1, const std::function<void()>& duringGame = {}) {
        NewRun();
        PlayerPrefs::SetDirectory(config.string());  // read afresh, as at a program start
        LoadControllers({"SavegameController", "InitController"});
        Step(frames);
        if (duringGame) duringGame();
        world().ApplicationQuit();
        PlayerPrefs::Save();
    }
    void ExpectStored(int campaign, int mission) {
        const auto decoded = SaveGameCodec::Decode(ReadFile(file));
        ASSERT_TRUE(decoded.data) << decoded.error;
        EXPECT_EQ(decoded.data->gamePlayModel->campaignLevel, campaign);
        EXPECT_EQ(decoded.data->gamePlayModel->missionLevel, mission);
    }
};

// The fault the player meets: preferences lost or broken while the progress file is fine. The
// start is not a first start, the progress is loaded and the quit writes it back unchanged.
TEST_F(ProgressKeepingTest, BrokenPreferencesDoNotCostAValidProgressFile) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> breakPrefs;
        const char* reason;  // in the log line with the file's name
        int readOnlyError;   // the config folder refuses writes
    };
    const Case cases[] = {
        {"missing", [](const fs::path&) {}, "there is no such file", 0},
        {"empty", [](const fs::path& p) { WriteText(p, ""); }, "empty", 0},
        {"corrupt", [](const fs::path& p) { WriteText(p, "{\"FIRST_START\": 0,"); }, "not valid JSON", 0},
        {"not an object", [](const fs::path& p) { WriteText(p, "[0]"); }, "not a JSON object", 0},
        {"flag as 0.0", [](const fs::path& p) { WriteText(p, "{\"FIRST_START\": 0.0}"); }, "key FIRST_START", 0},
        {"flag as text", [](const fs::path& p) { WriteText(p, "{\"FIRST_START\": \"0\"}"); }, "a text", 0},
        {"folder in its place", [](const fs::path& p) { fs::create_directories(p); }, "a folder stands in its place", 0},
        {"too large",
         [](const fs::path& p) { WriteText(p, std::string(PlayerPrefs::kMaxFileBytes, ' ') + "{\"FIRST_START\": 0}"); },
         "more than 262144 bytes", 0},
        {"read-only folder", [](const fs::path&) {}, "there is no such file", EROFS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        const Bytes stored = Progress(2, 3);
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(stored.data()),
                                                    static_cast<std::streamsize>(stored.size()));
        c.breakPrefs(prefs);
        if (c.readOnlyError) AtomicFile::FailForTesting(AtomicFile::Step::Create, c.readOnlyError, config.string());
        engine::Debug::ClearEntries();
        Run();
        AtomicFile::FailForTesting(AtomicFile::Step::None);
        EXPECT_FALSE(GameConfigModel::FIRSTSTART);
        EXPECT_EQ(GamePlayModel::CAMPAIGNLEVEL, 2);
        EXPECT_EQ(GamePlayModel::MISSIONLEVEL, 3);
        ExpectStored(2, 3);
        EXPECT_TRUE(Logged("the preferences " + prefs.string() + " could not be read (")) << c.name;
        EXPECT_TRUE(Logged(c.reason)) << c.name;
        EXPECT_TRUE(Logged("not taken as a first start"));
    }
}

// Without a progress file to keep, missing preferences are a first start as ever, and a file
// the preferences know about stays loaded on the next start.
TEST_F(ProgressKeepingTest, AFirstStartStaysOneWithoutProgressToKeep) {
    Run(1, [] { GamePlayModel::MISSIONLEVEL = 2; });
    EXPECT_TRUE(GameConfigModel::FIRSTSTART);
    EXPECT_FALSE(Logged("not taken as a first start"));
    ExpectStored(1, 2);
    Run();
    EXPECT_FALSE(GameConfigModel::FIRSTSTART);
    EXPECT_EQ(GamePlayModel::MISSIONLEVEL, 2);
}

// A quit before the start-up ran (no frame stepped: a frame limit of 0, a signal at once) has
// loaded nothing, so it saves nothing; the first frame makes the levels the player's again.
TEST_F(ProgressKeepingTest, AQuitBeforeTheStartUpSavesNothing) {
    WriteText(prefs, "{\"FIRST_START\": 0}");
    const Bytes stored = Progress(2, 3);
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(stored.data()),
                                                static_cast<std::streamsize>(stored.size()));
    Run(0);
    EXPECT_EQ(ReadFile(file), stored);
    EXPECT_TRUE(Logged("before its start-up"));

    Run(1, [] { GamePlayModel::MISSIONLEVEL = 4; });
    ExpectStored(2, 4);
}

// Whatever could not be read stays as it is: neither the quit nor a won mission saves over it.
TEST_F(ProgressKeepingTest, AProgressFileThatCannotBeReadOrMovedAsideIsNotSavedOver) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> plant;
        std::function<bool(const fs::path&)> stillThere;
        const char* logged;
    };
    const Bytes garbage(300, 0x41);
    const Case cases[] = {
        {"link loop",  // open fails as for a file without read permission
         [](const fs::path& p) { fs::create_symlink(p.filename(), p); },
         [](const fs::path& p) { return fs::is_symlink(p); }, "could not open"},
        {"pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         [](const fs::path& p) { return fs::is_fifo(p); }, "not a regular file"},
        {"folder", [](const fs::path& p) { fs::create_directories(p); },
         [](const fs::path& p) { return fs::is_directory(p); }, "not a regular file"},
        {"refused, not movable",
         [&](const fs::path& p) {
             std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(garbage.data()), 300);
             AtomicFile::FailForTesting(AtomicFile::Step::MoveAside, EBUSY);
         },
         [&](const fs::path& p) { return ReadFile(p) == garbage; }, "could not be moved aside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        WriteText(prefs, "{\"FIRST_START\": 0}");
        c.plant(file);
        engine::Debug::ClearEntries();
        Run(1, [] {
            GamePlayModel::CAMPAIGNLEVEL = 3;
            Model::Event::SavegameEvent::SAVE_GAME.Raise();  // a won mission
        });
        AtomicFile::FailForTesting(AtomicFile::Step::None);
        EXPECT_TRUE(c.stillThere(file));
        EXPECT_TRUE(Logged(c.logged));
        EXPECT_EQ(LogCount("is not saved over"), 2) << "the win and the quit";
        EXPECT_FALSE(fs::exists(file.string() + ".corrupt"));
    }
}

// Every refused file is kept: a second quarantine goes beside the first.
TEST_F(ProgressKeepingTest, EveryRefusedFileIsKept) {
    WriteText(prefs, "{\"FIRST_START\": 0}");
    const std::vector<std::string> bad = {"first bad file", "second bad file", "third bad file"};
    for (const std::string& text : bad) {
        WriteText(file, text);
        Run();
        ExpectStored(1, 1);  // the quit starts a fresh file beside the kept ones
    }
    EXPECT_EQ(ReadFile(file.string() + ".corrupt"), Bytes(bad[0].begin(), bad[0].end()));
    EXPECT_EQ(ReadFile(file.string() + ".corrupt.2"), Bytes(bad[1].begin(), bad[1].end()));
    EXPECT_EQ(ReadFile(file.string() + ".corrupt.3"), Bytes(bad[2].begin(), bad[2].end()));
}

}  // namespace
