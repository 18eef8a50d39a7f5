// Whole-file replacement: old or new content only, and nothing planted beside the file is
// written through.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/AtomicFile.h"

namespace {
namespace fs = std::filesystem;
using engine::AtomicFile;

class AtomicFileTest : public ::testing::Test {
protected:
    // The process id and the test's name keep the folders of tests running side by side apart.
    fs::path dir = fs::temp_directory_path() /
                   ("vexmoor-atomic-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Members are initialised in the order they are declared, so dir has to stand before the two
    // paths built from it.
    fs::path file = dir / "progress.bin";
    fs::path victim = dir / "victim.txt";
    void SetUp() override {
        // A folder of the same name may remain from a run that was cut short; the test that counts
        // directory entries needs an empty start.
        fs::remove_all(dir);
        fs::create_directories(dir);
        Write(victim, "victim");
    }
    void TearDown() override {
        std::error_code ec;
        // The overload with an error code reports failure without throwing, so cleaning up cannot
        // hide the result of the test.
        fs::remove_all(dir, ec);
    }
    static void Write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
    // A file that cannot be opened reads as an empty string, so this alone does not tell a missing
    // file from an empty one.
    static std::string Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
};

// Whatever stands at the temporary name, the write lands in the file itself and the link's
// target is neither changed nor created.
TEST_F(AtomicFileTest, APlantedLinkAtTheTempNameIsReplacedNotFollowed) {
    // The test counts on Replace using this very name in both rounds. With another name the
    // planted link would remain and the last check of the round would fail.
    const fs::path temp = AtomicFile::TempPath(file.string());
    const fs::path missing = dir / "created-through-link.txt";
    // The first target exists and could be overwritten through the link; the second does not and
    // could be created through it.
    for (const fs::path& target : {victim, missing}) {
        fs::create_symlink(target, temp);
        const auto result = AtomicFile::Replace(file.string(), "new");
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_EQ(Read(file), "new");
        EXPECT_FALSE(fs::is_symlink(file));
        // symlink_status looks at the link itself. A plain exists follows it and would answer
        // false for a link whose target is missing, hiding a leftover in the second round.
        EXPECT_FALSE(fs::exists(fs::symlink_status(temp)));
    }
    EXPECT_EQ(Read(victim), "victim");
    EXPECT_FALSE(fs::exists(missing));
}

// A link standing for the file itself is replaced by the file; its target keeps its content.
TEST_F(AtomicFileTest, ALinkInPlaceOfTheFileIsReplacedAndItsTargetKept) {
    fs::create_symlink(victim, file);
    ASSERT_TRUE(AtomicFile::Replace(file.string(), "new").ok);
    // Read follows links, so the content alone would look right even if the victim had been
    // written through the link.
    EXPECT_FALSE(fs::is_symlink(file));
    EXPECT_EQ(Read(file), "new");
    EXPECT_EQ(Read(victim), "victim");
}

TEST_F(AtomicFileTest, AFailureNamesTheFileAndKeepsTheOldContent) {
    Write(file, "old");
    struct Case {
        AtomicFile::Step step;
        int error;
        const char* message;
    };
    // One case for each step of the replacement. Write and Sync share a message, so the system's
    // error text is what tells them apart.
    for (const Case& c : {Case{AtomicFile::Step::Create, EACCES, "could not create"},
                          Case{AtomicFile::Step::Write, ENOSPC, "could not write"},
                          Case{AtomicFile::Step::Sync, EIO, "could not write"},
                          Case{AtomicFile::Step::Rename, EBUSY, "could not replace"}}) {
        AtomicFile::FailForTesting(c.step, c.error);
        const auto blocked = AtomicFile::Replace(file.string(), "new");
        // The forced failure is switched off before any check, so that it cannot reach the calls
        // that follow.
        AtomicFile::FailForTesting(AtomicFile::Step::None);
        SCOPED_TRACE(c.message);
        EXPECT_FALSE(blocked.ok);
        EXPECT_NE(blocked.error.find(c.message), std::string::npos) << blocked.error;
        EXPECT_NE(blocked.error.find("progress.bin"), std::string::npos) << blocked.error;
        EXPECT_NE(blocked.error.find(std::strerror(c.error)), std::string::npos) << blocked.error;
        EXPECT_EQ(Read(file), "old");
        // Exactly progress.bin and victim.txt may be there; a third entry would be a temporary
        // file left behind by the failed step.
        std::size_t entries = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++entries;
        EXPECT_EQ(entries, 2u) << "no temporary file is left";
    }

    // A missing folder is an error and is not created on the way.
    const auto noFolder = AtomicFile::Replace((dir / "missing" / "x.bin").string(), "new");
    EXPECT_FALSE(noFolder.ok);
    EXPECT_FALSE(fs::exists(dir / "missing"));
}

// A file the player made private stays private; a new file gets the usual bits.
TEST_F(AtomicFileTest, TheReplacedFileKeepsItsMode) {
    Write(file, "old");
    // 0444 shows that a file without write permission can still be replaced: a rename needs the
    // right to write to the folder, not to the old file.
    for (const mode_t mode : {0600, 0640, 0444}) {
        ASSERT_EQ(::chmod(file.c_str(), mode), 0);
        ASSERT_TRUE(AtomicFile::Replace(file.string(), "new").ok);
        struct stat st {};
        ASSERT_EQ(::stat(file.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, mode);
    }
    // The mask belongs to the whole process, so the old one is kept and put back. With 022 a new
    // file should get 0644, the four bits checked below.
    const mode_t mask = ::umask(022);
    const fs::path fresh = dir / "fresh.bin";
    ASSERT_TRUE(AtomicFile::Replace(fresh.string(), "new").ok);
    ::umask(mask);
    EXPECT_EQ(fs::status(fresh).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}

// Temporary files left by writers that died go with the next write; a live writer's stay.
TEST_F(AtomicFileTest, LeftoversOfDeadWritersAreCleared) {
    const std::string name = file.filename().string();
    const fs::path dead = dir / (name + ".tmp-999999999-1");  // beyond any process id
    const fs::path live = dir / (name + ".tmp-1-2");           // the init process
    // Its writer is just as dead, but the name belongs to another file, so writing progress.bin
    // must leave it alone.
    const fs::path other = dir / "other.bin.tmp-999999999-1";
    for (const fs::path& p : {dead, live, other}) Write(p, "partial");
    ASSERT_TRUE(AtomicFile::Replace(file.string(), "new").ok);
    EXPECT_FALSE(fs::exists(dead));
    EXPECT_TRUE(fs::exists(live));
    EXPECT_TRUE(fs::exists(other));
    EXPECT_TRUE(AtomicFile::IsTempName(name, dead.filename().string()));
    // Starting with the file's name and .tmp is not enough; the rest of the pattern must match
    // too.
    EXPECT_FALSE(AtomicFile::IsTempName(name, name + ".tmpx"));
}

}  // namespace
