#include "engine/PlayerPrefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/AtomicFile.h"
#include "engine/Debug.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

struct Store {
    bool loaded = false;
    bool dirty = false;
    bool memoryNoted = false;
    std::optional<std::string> directory;
    nlohmann::json values = nlohmann::json::object();
};

Store& S() {
    static Store s;
    return s;
}

std::string FilePath(const std::string& dir) { return (fs::path(dir) / PlayerPrefs::kFileName).string(); }

// Moves a file that cannot be read aside, so that the next save cannot destroy what may still
// be recovered by hand.
void KeepCorrupt(const std::string& path, const std::string& reason) {
    std::string aside = path + ".corrupt";
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec)
        Debug::LogError("PlayerPrefs: " + path + " is corrupt (" + reason + ") and could not be moved to " + aside +
                        ": " + ec.message() + "; using defaults");
    else
        Debug::LogError("PlayerPrefs: " + path + " is corrupt (" + reason + "); kept as " + aside +
                        ", using defaults");
}

void Load() {
    Store& s = S();
    s.loaded = true;
    s.dirty = false;
    s.values = nlohmann::json::object();
    std::string dir = PlayerPrefs::Directory();
    if (dir.empty()) {
        if (!s.memoryNoted) Debug::Log("PlayerPrefs: no config directory; preferences are kept in memory only");
        s.memoryNoted = true;
        return;
    }
    std::string path = FilePath(dir);
    std::error_code ec;
    if (!fs::exists(path, ec)) return;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::LogError("PlayerPrefs: cannot read " + path + ": " + std::strerror(errno) + "; using defaults");
        return;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    in.close();
    nlohmann::json doc = nlohmann::json::parse(buffer.str(), nullptr, false);
    if (doc.is_discarded()) {
        KeepCorrupt(path, "not valid JSON");
        return;
    }
    if (!doc.is_object()) {
        KeepCorrupt(path, "not a JSON object");
        return;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const auto& v = it.value();
        if (v.is_string()) {
            s.values[it.key()] = v;
        } else if (v.is_number_integer() && v.get<long long>() >= INT_MIN && v.get<long long>() <= INT_MAX) {
            s.values[it.key()] = v.get<int>();
        } else {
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

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    const auto& v = Loaded().values;
    auto it = v.find(Key(key));
    if (it == v.end() || !it->is_number_integer()) return defaultValue;
    return it->get<int>();
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Store& s = Loaded();
    auto& slot = s.values[Key(key)];
    if (slot.is_number_integer() && slot.get<int>() == value) return;
    slot = value;
    s.dirty = true;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const auto& v = Loaded().values;
    auto it = v.find(Key(key));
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
    if (!s.values.empty()) s.dirty = true;
    s.values = nlohmann::json::object();
}

bool PlayerPrefs::Save() {
    Store& s = Loaded();
    if (!s.dirty) return true;
    std::string dir = Directory();
    if (dir.empty()) {
        s.dirty = false;
        return true;
    }
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        Debug::LogError("PlayerPrefs: cannot create " + dir + ": " + ec.message() + "; preferences not saved");
        return false;
    }
    // Written beside the old file and renamed over it: a crash at any point leaves either the
    // old or the new file whole.
    const AtomicFile::Result written = AtomicFile::Replace(FilePath(dir), s.values.dump(2) + "\n");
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
