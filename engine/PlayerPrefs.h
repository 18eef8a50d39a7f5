#pragma once
#include <string>
#include <string_view>

namespace engine {

// Small key-value store for settings and flags, kept as prefs.json in the config directory.
// Loaded on first use; changes reach the disk only on Save, which replaces the file atomically.
class PlayerPrefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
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
};

}  // namespace engine
