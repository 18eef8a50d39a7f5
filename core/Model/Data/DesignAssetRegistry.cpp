/*
 * Turns design JSON into asset objects through a table from class name to base name and factory.
 * LoadDesignAsset normalises the path, parses the file and hands the JSON to ReadDesignAsset,
 * which creates the object, checks its class and lets it read its own fields. A class has to be
 * registered before a file naming it is read. Failures on the way are logged with the file name
 * and end in null.
 */
#include "core/Model/Data/DesignAssetRegistry.h"

#include <map>

#include "core/Model/Data/DesignReader.h"
#include "engine/Assets.h"
#include "engine/DataError.h"
#include "engine/Debug.h"

namespace Model::Data {
namespace {

struct Entry {
    std::string base;
    DesignAssetRegistry::Factory factory;
};

// A function-local table: registrations run from static initialisers of other files.
std::map<std::string, Entry, std::less<>>& Table() {
    // The transparent std::less<> lets find take a string_view without building a string.
    static std::map<std::string, Entry, std::less<>> table;
    return table;
}

void LogLoadError(const std::string& file, const std::string& reason) {
    engine::Debug::LogError("Design data \"" + file + "\": " + reason);
}

}  // namespace

// Returns true only so that a static initialiser can hold the call. Registering a name again
// replaces its earlier entry.
bool DesignAssetRegistry::Register(std::string className, std::string baseClass, Factory factory) {
    Table()[std::move(className)] = Entry{std::move(baseClass), std::move(factory)};
    return true;
}

bool DesignAssetRegistry::Has(std::string_view className) { return Table().find(className) != Table().end(); }

std::shared_ptr<DesignAsset> DesignAssetRegistry::Create(std::string_view className) {
    auto it = Table().find(className);
    if (it == Table().end()) return nullptr;
    return it->second.factory();
}

// Climbs the base names: TurretSO is compared first, then its base BuildingSO, which matches
// before it is looked up itself. A name absent from the table ends the climb with false.
bool DesignAssetRegistry::IsA(std::string_view className, std::string_view expected) {
    if (expected.empty()) return true;
    std::string current(className);
    // The chain is short; the bound guards against a base loop in the registrations.
    for (int depth = 0; depth < 16 && !current.empty(); ++depth) {
        if (current == expected) return true;
        auto it = Table().find(current);
        if (it == Table().end()) return false;
        current = it->second.base;
    }
    return false;
}

std::string DesignAssetRegistry::BaseOf(std::string_view className) {
    auto it = Table().find(className);
    return it == Table().end() ? std::string() : it->second.base;
}

std::shared_ptr<DesignAsset> ReadDesignAsset(const nlohmann::json& json, const std::string& file,
                                             const std::string& expectedClass) {
    if (!json.is_object()) {
        LogLoadError(file, "expected a JSON object at the top level");
        return nullptr;
    }
    auto cls = json.find("class");
    if (cls == json.end() || !cls->is_string()) {
        LogLoadError(file, "field \"class\": missing or not a string");
        return nullptr;
    }
    const std::string& className = cls->get_ref<const std::string&>();
    auto asset = DesignAssetRegistry::Create(className);
    if (!asset) {
        LogLoadError(file, "field \"class\": unknown design class \"" + className + "\"");
        return nullptr;
    }
    if (!DesignAssetRegistry::IsA(className, expectedClass)) {
        LogLoadError(file, "is a " + className + ", expected a " + expectedClass);
        return nullptr;
    }
    DesignReader reader(json, file, "", className);
    // Looking the field up marks it as read, which keeps it out of UnreadFields.
    reader.Has("class");
    asset->Read(reader);
    // Must follow Read, since only then is it known which fields the class asked for.
    for (const auto& unread : reader.UnreadFields())
        if (unread != "class") reader.Warn(unread, "unknown field (ignored)");
    return asset;
}

std::shared_ptr<DesignAsset> LoadDesignAsset(const std::string& assetPath, const std::string& expectedClass) {
    std::string path = assetPath;
    for (char& c : path)
        if (c == '\\') c = '/';
    // The size test comes first because size() - 5 would wrap around on a shorter path.
    if (path.size() < 5 || path.compare(path.size() - 5, 5, ".json") != 0) path += ".json";
    nlohmann::json json;
    try {
        json = engine::Assets::ReadJson(path);
    } catch (const engine::DataError& e) {
        LogLoadError(path, e.what());
        return nullptr;
    }
    auto asset = ReadDesignAsset(json, path, expectedClass);
    if (asset) {
        asset->assetPath = path;
        auto slash = path.find_last_of('/');
        std::string stem = path.substr(slash == std::string::npos ? 0 : slash + 1);
        // The path ends in ".json" by now, so five characters can be cut: "Design/TurretA.json"
        // gives "TurretA", later "TURRETA".
        stem.resize(stem.size() - 5);
        // Trailing blanks in stored paths are not part of the name.
        while (!stem.empty() && stem.back() == ' ') stem.pop_back();
        for (char& c : stem)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        asset->name = stem;
    }
    return asset;
}

}  // namespace Model::Data
