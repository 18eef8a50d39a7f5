#include "engine/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Set by tests only, before the writes they fail.
AtomicFile::Step g_failStep = AtomicFile::Step::None;
int g_failError = EIO;
std::string g_failPath;

// True (with errno set) when a test asked this step to fail for this path.
bool Injected(AtomicFile::Step step, const std::string& path) {
    if (g_failStep != step || path.find(g_failPath) == std::string::npos) return false;
    errno = g_failError;
    return true;
}

std::string SystemError() { return std::strerror(errno); }

bool WriteAll(int fd, std::string_view bytes, const std::string& path) {
    if (Injected(AtomicFile::Step::Write, path)) return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::string FolderOf(const std::string& path) {
    const fs::path dir = fs::path(path).parent_path();
    return dir.empty() ? std::string(".") : dir.string();
}

// The renamed entry survives a power loss only once its directory is synced too.
void SyncDirectoryOf(const std::string& path) {
    const int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::string UniqueTempPath(const std::string& path) {
    static std::atomic<unsigned long long> counter{0};
    static const unsigned long long salt = [] {
        std::random_device device;
        return (static_cast<unsigned long long>(device()) << 32) ^ device();
    }();
    char tail[64];
    std::snprintf(tail, sizeof tail, "-%ld-%llx", static_cast<long>(::getpid()), salt + counter.fetch_add(1) * 0x9e3779b97f4a7c15ull);
    return path + AtomicFile::kTempSuffix + tail;
}

// Temporary files of writes that died (their process is gone) are removed, and so is whatever
// stands at the old fixed temporary name; unlinking removes a link itself, never its target.
// Live writers' files, our own included, are left alone.
void ClearLeftovers(const std::string& path) {
    const std::string folder = FolderOf(path);
    const std::string name = fs::path(path).filename().string();
    const std::string legacy = folder + "/" + name + AtomicFile::kTempSuffix;
    ::unlink(legacy.c_str());
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    const std::string prefix = name + AtomicFile::kTempSuffix + "-";
    while (const dirent* entry = ::readdir(dir)) {
        const std::string candidate = entry->d_name;
        if (!AtomicFile::IsTempName(name, candidate) || candidate.size() <= prefix.size()) continue;
        const long pid = std::strtol(candidate.c_str() + prefix.size(), nullptr, 10);
        if (pid <= 0 || pid == static_cast<long>(::getpid())) continue;
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        ::unlink((folder + "/" + candidate).c_str());
    }
    ::closedir(dir);
}

// A rename that fails rather than replace an existing name.
bool RenameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // File systems without the flag: a second link, then the old name goes.
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    ::unlink(from.c_str());
    return true;
}

}  // namespace

bool AtomicFile::IsTempName(const std::string& fileName, const std::string& candidate) {
    const std::string base = fileName + kTempSuffix;
    if (candidate == base) return true;
    return candidate.size() > base.size() + 1 && candidate.compare(0, base.size(), base) == 0 && candidate[base.size()] == '-';
}

void AtomicFile::FailForTesting(Step step, int error, std::string pathPart) {
    g_failError = error;
    g_failStep = step;
    g_failPath = std::move(pathPart);
}

AtomicFile::Result AtomicFile::Replace(const std::string& path, std::string_view bytes) {
    Result result;
    ClearLeftovers(path);
    // The new file takes the old one's permission bits; a new file gets the usual ones.
    struct stat old {};
    const bool keepMode = ::lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    std::string temp;
    int fd = -1;
    // Exclusive and without following links: should anything stand at the name, the create
    // fails and the next name is tried, rather than writing through it.
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        temp = UniqueTempPath(path);
        if (Injected(Step::Create, path)) break;
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        result.error = "could not create " + temp + ": " + SystemError();
        return result;
    }
    bool ok = true;
    std::string problem;
    if (keepMode && ::fchmod(fd, old.st_mode & 0777) != 0) {
        ok = false;
        problem = SystemError();
    }
    if (ok && !WriteAll(fd, bytes, path)) {
        ok = false;
        problem = SystemError();
    }
    if (ok && (Injected(Step::Sync, path) || ::fsync(fd) != 0)) {
        ok = false;
        problem = SystemError();
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        problem = SystemError();
    }
    if (!ok) {
        ::unlink(temp.c_str());
        result.error = "could not write " + temp + ": " + problem;
        return result;
    }
    if (Injected(Step::Rename, path) || ::rename(temp.c_str(), path.c_str()) != 0) {
        result.error = "could not replace " + path + ": " + SystemError();
        ::unlink(temp.c_str());
        return result;
    }
    SyncDirectoryOf(path);
    result.ok = true;
    return result;
}

AtomicFile::Moved AtomicFile::MoveAside(const std::string& path, std::string_view suffix) {
    Moved moved;
    const std::string base = path + std::string(suffix);
    for (int n = 1; n <= 1000; ++n) {
        const std::string aside = n == 1 ? base : base + "." + std::to_string(n);
        if (Injected(Step::MoveAside, path)) break;
        if (RenameNoReplace(path, aside)) {
            moved.ok = true;
            moved.keptAs = aside;
            SyncDirectoryOf(path);
            return moved;
        }
        if (errno != EEXIST) break;
    }
    moved.error = SystemError();
    if (errno == EEXIST) moved.error = "every name up to " + base + ".1000 is taken";
    return moved;
}

}  // namespace engine
