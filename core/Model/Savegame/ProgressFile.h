#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "core/Model/Data/SaveGameData.h"
#include "engine/AtomicFile.h"

namespace Model::Savegame {

// The progress file on disk. Saving writes a temporary file beside it, flushes it to the disk
// and renames it over the old one, so a crash or a full disk leaves the old progress whole.
// Loading reads at most kMaxFileBytes; a file that is refused is moved aside as ".corrupt"
// (".corrupt.2" and on when earlier ones stand) and the caller goes on from its defaults.
class ProgressFile {
public:
    // False when the file could not be written; the previous file is then left as it was.
    static bool Save(const std::string& path, const Model::Basic::GamePlayModel& snapshot);

    enum class Status {
        Missing,     // no file: nothing to restore
        Loaded,      // data holds the snapshot
        Unreadable,  // the file could not be opened or read; it is left in place
        Rejected,    // the content is not a progress message; moved aside when keptAs is set
    };
    struct Result {
        Status status = Status::Missing;
        std::shared_ptr<Model::Data::SaveGameData> data;
        std::string reason;
        std::string keptAs;  // where a refused file went; empty when it could not be moved
    };
    static Result Load(const std::string& path);

    // Our files are about 1.3 KB; anything far larger is not one of them.
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;
    static constexpr const char* kTempSuffix = engine::AtomicFile::kTempSuffix;
    static constexpr const char* kCorruptSuffix = ".corrupt";
};

}  // namespace Model::Savegame
