/*
 * Keeps preferences as one process-wide set of JSON values, read from disk on first use and
 * written back only by Save. The getters and setters reach the store through Loaded(), which runs
 * Load once; SetDirectory, Directory and Reset use S() directly, so that they cause no read.
 * Setters and deletes change memory and raise the dirty flag, which Save consults. Load also
 * records what it could not read: WhyUnread reports it, and a file that could be neither read nor
 * moved aside makes Save refuse.
 */
#include "engine/PlayerPrefs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/AtomicFile.h"
#include "engine/Debug.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

// The values map holds only strings and whole numbers that fit an int: Load filters what it takes
// in and the setters write nothing else. The getters rely on this when they convert without a
// range check.
struct Store {
    bool loaded = false;
    bool dirty = false;
    // Keeps the memory-only notice to one log line even when SetDirectory causes further loads;
    // Reset clears it.
    bool memoryNoted = false;
    // No value means the application's config directory; a value that is an empty string means
    // memory only.
    std::optional<std::string> directory;
    nlohmann::json values = nlohmann::json::object();
    // What kept the file, or a key of it, from being read at the last load.
    bool fileMissing = false;
    // Also filled for a missing file and for one moved aside, where saving is still allowed; only
    // keepFile blocks Save.
    std::string fileProblem;
    // The transparent comparison lets WhyUnread search by string_view without building a string.
    std::map<std::string, std::string, std::less<>> keyProblems;
    // Set when the file stands but could be neither read nor moved aside: saving would destroy it.
    std::string keepFile;
};

Store& S() {
    static Store s;
    return s;
}

std::string PathIn(const std::string& dir) { return (fs::path(dir) / PlayerPrefs::kFileName).string(); }

// Moves a file that cannot be read aside, so that the next save cannot destroy what may still
// be recovered by hand; one that cannot be moved is not saved over.
void KeepCorrupt(Store& s, const std::string& path, const std::string& reason) {
    s.fileProblem = reason;
    const AtomicFile::Moved moved = AtomicFile::MoveAside(path, PlayerPrefs::kCorruptSuffix);
    if (!moved.ok) {
        s.keepFile = "it is corrupt (" + reason + ") and could not be moved aside";
        Debug::LogError("PlayerPrefs: " + path + " is corrupt (" + reason + ") and could not be moved aside: " +
                        moved.error + "; using defaults, and the file is not saved over");
    } else {
        Debug::LogError("PlayerPrefs: " + path + " is corrupt (" + reason + "); kept as " + moved.keptAs +
                        ", using defaults");
    }
}

// Reads the whole file, at most kMaxFileBytes of it; none with the reason when it cannot be read.
std::optional<std::string> ReadCapped(const std::string& path, std::string& problem, bool& missing) {
    // Non-blocking, so that a pipe in the file's place cannot stall the start.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Only ENOENT counts as missing; a refused permission, for instance, is a file that stands
        // and must not be overwritten.
        missing = errno == ENOENT;
        problem = missing ? "there is no such file" : std::string("it cannot be opened: ") + std::strerror(errno);
        return std::nullopt;
    }
    struct stat info {};
    std::optional<std::string> text;
    // A folder can be opened read-only, so it is caught here and not at open. When fstat fails,
    // info is still zeroed and the second text is chosen.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        problem = S_ISDIR(info.st_mode) ? "a folder stands in its place" : "it is not a regular file";
    } else {
        // One byte beyond the limit tells a full file from an oversized one: 262144 bytes pass,
        // while a longer file fills all 262145 and Load refuses it.
        std::string bytes(PlayerPrefs::kMaxFileBytes + 1, '\0');
        std::size_t size = 0;
        // A read may return less than asked for, so the loop goes on until end of file, an error
        // or a full buffer.
        while (size < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + size, bytes.size() - size);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) problem = std::string("it cannot be read: ") + std::strerror(errno);
            if (n <= 0) break;
            size += static_cast<std::size_t>(n);
        }
        // Bytes read before an error are dropped. The caller must pass in an empty problem, or a
        // good read would be discarded too.
        if (problem.empty()) {
            bytes.resize(size);
            text = std::move(bytes);
        }
    }
    ::close(fd);
    return text;
}

void Load() {
    Store& s = S();
    // Set before anything can fail, so a bad file is read and logged once and not on every access.
    s.loaded = true;
    s.dirty = false;
    s.values = nlohmann::json::object();
    s.fileMissing = false;
    s.fileProblem.clear();
    s.keyProblems.clear();
    s.keepFile.clear();
    std::string dir = PlayerPrefs::Directory();
    if (dir.empty()) {
        if (!s.memoryNoted) Debug::Log("PlayerPrefs: no config directory; preferences are kept in memory only");
        s.memoryNoted = true;
        return;
    }
    const std::string path = PathIn(dir);
    std::string problem;
    const std::optional<std::string> text = ReadCapped(path, problem, s.fileMissing);
    if (!text) {
        s.fileProblem = problem;
        // A first run: nothing is logged as an error and keepFile stays empty, so Save may create
        // the file.
        if (s.fileMissing) return;
        s.keepFile = problem;
        Debug::LogError("PlayerPrefs: cannot read " + path + ": " + problem + "; using defaults, and the file is not saved over");
        return;
    }
    if (text->size() > PlayerPrefs::kMaxFileBytes) {
        KeepCorrupt(s, path, "more than " + std::to_string(PlayerPrefs::kMaxFileBytes) + " bytes");
        return;
    }
    if (text->empty()) {
        KeepCorrupt(s, path, "empty");
        return;
    }
    // With exceptions turned off, a syntax error comes back as a discarded value.
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded()) {
        KeepCorrupt(s, path, "not valid JSON");
        return;
    }
    if (!doc.is_object()) {
        KeepCorrupt(s, path, "not a JSON object");
        return;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const auto& v = it.value();
        if (v.is_string()) {
            s.values[it.key()] = v;
        } else if (v.is_number_integer() && v.get<long long>() >= INT_MIN && v.get<long long>() <= INT_MAX) {
            s.values[it.key()] = v.get<int>();
        } else {
            // Fractions, booleans, nulls, arrays and objects end here, and so does 3000000000,
            // which is above INT_MAX (2147483647). The key stays out of values, so getters return
            // their default and a later write leaves it out.
            s.keyProblems[it.key()] = "its value " + v.dump() + " is neither a whole number nor a text";
            Debug::LogWarning("PlayerPrefs: " + path + ": key " + it.key() +
                              " holds neither a whole number nor a string; ignored");
        }
    }
}

Store& Loaded() {
    if (!S().loaded) Load();
    return S();
}

std::string Key(std::string_view key) { return std::string(key); }

}  // namespace

std::optional<int> PlayerPrefs::FindInt(std::string_view key) {
    const auto& v = Loaded().values;
    auto it = v.find(Key(key));
    if (it == v.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<int>();
}

// The order matters: a value set since the load wins over any trouble with the file, and a key's
// own trouble is more exact than the file's.
std::string PlayerPrefs::WhyUnread(std::string_view key) {
    const Store& s = Loaded();
    if (Directory().empty()) return {};
    if (auto it = s.values.find(Key(key)); it != s.values.end())
        return it->is_number_integer() ? std::string() : "its value is a text, not a whole number";
    if (auto it = s.keyProblems.find(key); it != s.keyProblems.end()) return "key " + it->first + ": " + it->second;
    if (!s.fileProblem.empty()) return s.fileProblem;
    return "it holds no " + Key(key);
}

std::string PlayerPrefs::FilePath() {
    const std::string dir = Directory();
    return dir.empty() ? std::string() : PathIn(dir);
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    const auto& v = Loaded().values;
    auto it = v.find(Key(key));
    if (it == v.end() || !it->is_number_integer()) return defaultValue;
    return it->get<int>();
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Store& s = Loaded();
    // Indexing inserts a null for a new key; null fails the type test below, so it is always
    // replaced by the value.
    auto& slot = s.values[Key(key)];
    // Storing an equal value leaves dirty alone, so Save has no needless write.
    if (slot.is_number_integer() && slot.get<int>() == value) return;
    slot = value;
    s.dirty = true;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const auto& v = Loaded().values;
    auto it = v.find(Key(key));
    // A stored number is not turned into text; the default is returned.
    if (it == v.end() || !it->is_string()) return std::string(defaultValue);
    return it->get<std::string>();
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Store& s = Loaded();
    auto& slot = s.values[Key(key)];
    if (slot.is_string() && slot.get_ref<const std::string&>() == value) return;
    slot = std::string(value);
    s.dirty = true;
}

bool PlayerPrefs::HasKey(std::string_view key) { return Loaded().values.contains(Key(key)); }

void PlayerPrefs::DeleteKey(std::string_view key) {
    Store& s = Loaded();
    if (s.values.erase(Key(key)) > 0) s.dirty = true;
}

void PlayerPrefs::DeleteAll() {
    Store& s = Loaded();
    // The file itself stays until Save, which then writes an empty object.
    if (!s.values.empty()) s.dirty = true;
    s.values = nlohmann::json::object();
}

bool PlayerPrefs::Save() {
    Store& s = Loaded();
    if (!s.dirty) return true;
    std::string dir = Directory();
    if (dir.empty()) {
        // With no folder there is nothing to write, and this counts as success.
        s.dirty = false;
        return true;
    }
    if (!s.keepFile.empty()) {
        Debug::LogError("PlayerPrefs: " + PathIn(dir) + " is not saved over: " + s.keepFile + "; preferences not saved");
        // Failures leave dirty set, so a later Save tries again.
        return false;
    }
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        Debug::LogError("PlayerPrefs: cannot create " + dir + ": " + ec.message() + "; preferences not saved");
        return false;
    }
    // Written beside the old file and renamed over it: a crash at any point leaves either the
    // old or the new file whole.
    const AtomicFile::Result written = AtomicFile::Replace(PathIn(dir), s.values.dump(2) + "\n");
    if (!written.ok) {
        Debug::LogError("PlayerPrefs: " + written.error + "; preferences not saved");
        return false;
    }
    s.dirty = false;
    return true;
}

void PlayerPrefs::SetDirectory(std::string path) {
    Store& s = S();
    s.directory = std::move(path);
    // The next access runs Load, which clears the recorded problems of the old folder.
    s.loaded = false;
    s.dirty = false;
    s.values = nlohmann::json::object();
}

std::string PlayerPrefs::Directory() {
    const Store& s = S();
    return s.directory ? *s.directory : Application::configDir();
}

void PlayerPrefs::Reset() {
    Store& s = S();
    s = Store{};
}

}  // namespace engine
