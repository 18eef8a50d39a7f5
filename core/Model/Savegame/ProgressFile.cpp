/*
 * Moves progress between a game-state snapshot and a file, with SaveGameCodec converting to and
 * from bytes and AtomicFile replacing or moving the file. Load settles its outcome in stages. An
 * absent file returns at once, a failure to open or read leaves the file in place, and content
 * that is too large or refused by the codec is logged and moved aside.
 */
#include "core/Model/Savegame/ProgressFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "core/Model/Savegame/SaveGameCodec.h"
#include "engine/AtomicFile.h"
#include "engine/Debug.h"

namespace Model::Savegame {


namespace {

// Describes the current errno, so it belongs right after the call that failed.
std::string SystemError() { return std::strerror(errno); }

// Keeps every refused file: a second one goes beside the first under a numbered name.
std::string MoveAside(const std::string& path) {
    const engine::AtomicFile::Moved moved = engine::AtomicFile::MoveAside(path, ProgressFile::kCorruptSuffix);
    if (!moved.ok) {
        engine::Debug::LogError("ProgressFile: could not move " + path + " aside: " + moved.error);
        return {};
    }
    engine::Debug::LogWarning("ProgressFile: kept the refused file as " + moved.keptAs);
    return moved.keptAs;
}

}  // namespace

bool ProgressFile::Save(const std::string& path, const Model::Basic::GamePlayModel& snapshot) {
    const std::vector<std::uint8_t> bytes = SaveGameCodec::Encode(snapshot);
    const engine::AtomicFile::Result written = engine::AtomicFile::Replace(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!written.ok) {
        engine::Debug::LogError("ProgressFile: " + written.error + "; the previous file is kept");
        return false;
    }
    return true;
}

ProgressFile::Result ProgressFile::Load(const std::string& path) {
    Result result;
    // Non-blocking, so that a pipe in the file's place cannot stall the start.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // The result starts out as Missing, so an absent file returns with no reason and no log
        // line.
        if (errno == ENOENT) return result;
        result.status = Status::Unreadable;
        result.reason = "could not open " + path + ": " + SystemError();
        engine::Debug::LogError("ProgressFile: " + result.reason);
        return result;
    }
    struct stat info {};
    std::vector<std::uint8_t> bytes;
    // Anything but a regular file is refused before the first read; the loop is then skipped, but
    // the descriptor is still closed below.
    bool readable = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (!readable && result.reason.empty()) result.reason = path + " is not a regular file";
    // One byte more than allowed is enough to tell that a file is too large.
    bytes.resize(kMaxFileBytes + 1);
    std::size_t size = 0;
    // One read may deliver fewer bytes than asked for, so this goes on until the end of the file,
    // an error or a full buffer; an interrupted read is repeated.
    while (readable && size < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + size, bytes.size() - size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            readable = false;
            result.reason = "could not read " + path + ": " + SystemError();
        }
        if (n <= 0) break;
        size += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (!readable) {
        result.status = Status::Unreadable;
        engine::Debug::LogError("ProgressFile: " + result.reason);
        return result;
    }
    // Drops the unused tail, so the codec sees only what the file held: for 1300 bytes the buffer
    // shrinks from 65537 to 1300.
    bytes.resize(size);

    if (size > kMaxFileBytes) {
        result.reason = "more than " + std::to_string(kMaxFileBytes) + " bytes";
    } else {
        SaveGameCodec::Decoded decoded = SaveGameCodec::Decode(bytes);
        result.data = std::move(decoded.data);
        result.reason = std::move(decoded.error);
    }
    if (result.data) {
        result.status = Status::Loaded;
        return result;
    }
    result.status = Status::Rejected;
    engine::Debug::LogError("ProgressFile: " + path + " is no progress file: " + result.reason);
    result.keptAs = MoveAside(path);
    return result;
}

}  // namespace Model::Savegame
