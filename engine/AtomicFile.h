#pragma once
#include <string>
#include <string_view>

namespace engine {

// Replaces a file whole: the bytes go to a temporary file beside it, are flushed to the disk and
// renamed over the old one, so a crash at any moment leaves either the old or the new file.
// The temporary file is always created afresh and never through a symbolic link, so a link
// planted at its name cannot send the write elsewhere.
class AtomicFile {
public:
    struct Result {
        bool ok = false;
        std::string error;  // what failed, naming the file; empty on success
    };
    static Result Replace(const std::string& path, std::string_view bytes);

    static std::string TempPath(const std::string& path) { return path + kTempSuffix; }
    static constexpr const char* kTempSuffix = ".tmp";
};

}  // namespace engine
