#include "engine/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine {
namespace {

std::string SystemError() { return std::strerror(errno); }

bool WriteAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The renamed entry survives a power loss only once its directory is synced too.
void SyncDirectoryOf(const std::string& path) {
    std::filesystem::path dir = std::filesystem::path(path).parent_path();
    if (dir.empty()) dir = ".";
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

AtomicFile::Result AtomicFile::Replace(const std::string& path, std::string_view bytes) {
    Result result;
    const std::string temp = TempPath(path);
    // Whatever stands at the temporary name is the leftover of an interrupted write or something
    // planted there; unlinking removes a link itself, never its target. A directory stays and
    // makes the exclusive create below fail.
    if (::unlink(temp.c_str()) != 0 && errno != ENOENT && errno != EISDIR && errno != EPERM) {
        result.error = "could not create " + temp + ": " + SystemError();
        return result;
    }
    // Exclusive: should anything appear at the name in between, the create fails rather than
    // writing through it.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        result.error = "could not create " + temp + ": " + SystemError();
        return result;
    }
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    std::string problem = ok ? std::string() : SystemError();
    if (::close(fd) != 0 && ok) {
        ok = false;
        problem = SystemError();
    }
    if (!ok) {
        ::unlink(temp.c_str());
        result.error = "could not write " + temp + ": " + problem;
        return result;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        result.error = "could not replace " + path + ": " + SystemError();
        ::unlink(temp.c_str());
        return result;
    }
    SyncDirectoryOf(path);
    result.ok = true;
    return result;
}

}  // namespace engine
