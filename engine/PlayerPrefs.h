#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Small key-value store for settings and flags, kept as prefs.json in the config directory.
// Loaded on first use (at most kMaxFileBytes are read); changes reach the disk only on Save, which
// replaces the file atomically. A file that is not a store is moved aside under a name of its
// own; a file that could be neither read nor moved aside is never saved over.
class PlayerPrefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    // The stored whole number, or none when the key holds none.
    static std::optional<int> FindInt(std::string_view key);
    // Why the key's value could not be read from the file: the file's trouble (missing, not
    // readable, refused) or the key's own (absent, not a whole number); empty when it was read,
    // and for a store kept in memory only.
    static std::string WhyUnread(std::string_view key);
    // The file of the store, empty for a store kept in memory only.
    static std::string FilePath();
    static void SetInt(std::string_view key, int value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the store if it changed since the last load or save; false when the write failed
    // (the previous file is then left as it was).
    static bool Save();

    // Uses another folder (tests); the store is read again from there on next use, unsaved
    // changes are dropped. An empty path keeps the store in memory only.
    static void SetDirectory(std::string path);
    // The folder in use: the one set, else the application's config directory.
    static std::string Directory();
    // Forgets the loaded store and any set folder.
    static void Reset();

    static constexpr const char* kFileName = "prefs.json";
    static constexpr const char* kCorruptSuffix = ".corrupt";
    // A store holds a handful of keys; anything far larger is not one.
    static constexpr std::size_t kMaxFileBytes = 256 * 1024;
};

}  // namespace engine
