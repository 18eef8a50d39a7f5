#pragma once
#include <string>
#include <string_view>

namespace engine {

// Replaces a file whole: the bytes go to a temporary file beside it, are flushed to the disk and
// renamed over the old one, so a crash at any moment leaves either the old or the new file.
// Each write has a temporary name of its own (the file's name, kTempSuffix, the writer's process
// id and a random part), so programs saving into one folder at once do not collide; the
// temporary file is created afresh and never through a symbolic link, so a link planted at a
// temporary name cannot send the write elsewhere. The new file keeps the permission bits of the
// one it replaces.
class AtomicFile {
public:
    struct Result {
        bool ok = false;
        std::string error;  // what failed, naming the file; empty on success
    };
    static Result Replace(const std::string& path, std::string_view bytes);

    // Moves a refused file aside to a name of its own beside it: path + suffix, or when that is
    // taken path + suffix + ".2", ".3" and so on. An earlier file is never replaced.
    struct Moved {
        bool ok = false;
        std::string keptAs;  // the new name on success
        std::string error;   // why it stayed, on failure
    };
    static Moved MoveAside(const std::string& path, std::string_view suffix);

    // The name that writes before unique temporary names used; one left there is cleared.
    static std::string TempPath(const std::string& path) { return path + kTempSuffix; }
    // Whether a name in the file's folder is a temporary file of a write of that file.
    static bool IsTempName(const std::string& fileName, const std::string& candidate);
    static constexpr const char* kTempSuffix = ".tmp";

    // Tests make one step fail with the given error number, as a full disk, a broken device or
    // a folder that refuses changes would, for paths that contain `pathPart` (all when empty);
    // Step::None ends it.
    enum class Step { None, Create, Write, Sync, Rename, MoveAside };
    static void FailForTesting(Step step, int error = 5 /* EIO */, std::string pathPart = {});
};

}  // namespace engine
