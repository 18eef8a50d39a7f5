// The progress file under sudden death: a child process saves in a loop and is killed at random
// moments; after every kill the file must be one the child wrote whole, never older than the
// last one seen, never torn and never gone.
// VEXMOOR_KILLS sets the number of kills (default 500).
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/Model/Basic/GamePlayModel.h"
#include "core/Model/Savegame/ProgressFile.h"
#include "core/Model/Savegame/SaveGameCodec.h"
#include "engine/AtomicFile.h"
#include "engine/Debug.h"

namespace {

namespace fs = std::filesystem;
using Model::Basic::GamePlayModel;
using Model::Savegame::ProgressFile;
using Model::Savegame::SaveGameCodec;
using Bytes = std::vector<std::uint8_t>;

// Each save carries a running number, so that the parent can tell old from new.
GamePlayModel Numbered(int number) {
    GamePlayModel m;
    m.mapSeed = number;
    m.campaignLevel = 1 + number % 5;
    return m;
}

bool SaveNumbered(const std::string& path, int number) { return ProgressFile::Save(path, Numbered(number)); }

Bytes ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// A temporary file of a write stands beside the progress file (each write names its own).
bool HasTempFile(const fs::path& dir) {
    for (const auto& e : fs::directory_iterator(dir))
        if (engine::AtomicFile::IsTempName("tvn_savegame.txt", e.path().filename().string())) return true;
    return false;
}

int KillCount() {
    const char* text = std::getenv("VEXMOOR_KILLS");
    const int n = text ? std::atoi(text) : 0;
    return n > 0 ? n : 500;
}

// Saves numbers from `first` on until killed. Never returns.
[[noreturn]] void SaveForever(const std::string& path, int first) {
    ::alarm(30);  // should the parent vanish, the loop still ends
    for (int n = first;; ++n) SaveNumbered(path, n);
}

TEST(SavegameKillTest, AKilledSaveLeavesTheOldOrTheNewFileWhole) {
    const fs::path dir = fs::temp_directory_path() / ("vexmoor-kill-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = (dir / "tvn_savegame.txt").string();
    engine::Debug::SetEcho(false);
    ASSERT_TRUE(SaveNumbered(path, 0));

    // Kill delays span a few saves, so that most kills land inside one.
    const auto started = std::chrono::steady_clock::now();
    for (int i = 1; i <= 8; ++i) SaveNumbered(path, 0);
    const auto perSave = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started) / 8;
    const int maxDelayUs = static_cast<int>(std::max<std::int64_t>(200, 3 * perSave.count()));

    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delay(0, maxDelayUs);
    const int kills = KillCount();
    int seen = 0;            // the newest number found in the file so far
    int midWrite = 0;        // kills that left a temp file behind, i.e. landed inside a save
    int advanced = 0;        // kills after which the file held a newer number
    for (int k = 0; k < kills; ++k) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0) << "fork failed";
        if (child == 0) SaveForever(path, seen + 1);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the saver ended on its own";

        if (HasTempFile(dir)) ++midWrite;
        ASSERT_TRUE(fs::is_regular_file(path)) << "kill " << k << ": the progress file is gone";
        const Bytes bytes = ReadFile(path);
        const auto decoded = SaveGameCodec::Decode(bytes);
        ASSERT_TRUE(decoded.data) << "kill " << k << ": torn file of " << bytes.size() << " bytes: " << decoded.error;
        const int number = decoded.data->gamePlayModel->mapSeed;
        ASSERT_GE(number, seen) << "kill " << k << ": the file went back to an older save";
        ASSERT_EQ(bytes, SaveGameCodec::Encode(Numbered(number))) << "kill " << k << ": not the bytes of save " << number;
        if (number > seen) ++advanced;
        seen = number;
    }
    // The loader agrees, and the next save clears whatever the last kill left.
    EXPECT_EQ(ProgressFile::Load(path).status, ProgressFile::Status::Loaded);
    ASSERT_TRUE(SaveNumbered(path, seen + 1));
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++entries;
    EXPECT_EQ(entries, 1u) << "only the progress file is left";

    std::printf("%d kills (delays up to %d us, %lld us a save): %d inside a write, %d after a newer save\n", kills,
                maxDelayUs, static_cast<long long>(perSave.count()), midWrite, advanced);
    // Without kills inside a write the run has shown nothing.
    EXPECT_GT(midWrite, 0);
    EXPECT_GT(advanced, 0);
    engine::Debug::SetEcho(true);
    fs::remove_all(dir);
}

// Two copies of the game saving into one folder at once: every save of both succeeds, and the
// file is always one of them whole.
TEST(SavegameKillTest, TwoProgramsSavingAtOnceBothSucceed) {
    const fs::path dir = fs::temp_directory_path() / ("vexmoor-pair-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = (dir / "tvn_savegame.txt").string();
    engine::Debug::SetEcho(false);
    constexpr int kSaves = 60;
    pid_t children[2];
    for (int c = 0; c < 2; ++c) {
        children[c] = ::fork();
        ASSERT_GE(children[c], 0) << "fork failed";
        if (children[c] == 0) {
            ::alarm(60);
            int failed = 0;
            for (int n = 0; n < kSaves; ++n) failed += !SaveNumbered(path, c * 1000 + n);
            ::_exit(failed > 100 ? 100 : failed);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "saves that failed";
    }
    const auto decoded = SaveGameCodec::Decode(ReadFile(path));
    ASSERT_TRUE(decoded.data) << decoded.error;
    EXPECT_EQ(decoded.data->gamePlayModel->mapSeed % 1000, kSaves - 1);
    EXPECT_FALSE(HasTempFile(dir));
    engine::Debug::SetEcho(true);
    fs::remove_all(dir);
}

}  // namespace
