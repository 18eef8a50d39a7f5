/*
 * Finds the assets folder and reads text and JSON from it. Discover picks a folder, SetRoot stores
 * it, and Resolve puts it in front of the paths that Exists, ReadText and ReadJson receive. JSON
 * passes a nesting check before it is parsed, and failures there come out as a DataError naming
 * the file.
 */
#include "engine/Assets.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/DataError.h"

namespace engine {
namespace fs = std::filesystem;
namespace {
// A function-local static is built on first use, so the root is ready even for code that runs
// during static initialisation.
std::string& RootRef() {
    static std::string root = "assets";
    return root;
}
bool LooksLikeAssets(const fs::path& p) {
    std::error_code ec;
    // The error_code overload makes an unreadable or absent path count as "no" instead of
    // throwing.
    return fs::is_directory(p / "Scenes", ec);
}
}  // namespace

void Assets::SetRoot(std::string root) { RootRef() = std::move(root); }
const std::string& Assets::Root() { return RootRef(); }

std::string Assets::Discover(const std::string& explicitRoot, const std::string& executablePath) {
    // The explicit folder and the environment variable are taken as they are, without looking for
    // Scenes; only the guessed places must pass that test.
    if (!explicitRoot.empty()) return explicitRoot;
    if (const char* env = std::getenv("VEXMOOR_DATA"); env && *env) return env;
    std::error_code ec;
    fs::path exe = fs::weakly_canonical(fs::path(executablePath), ec);
    if (!ec && !executablePath.empty()) {
        fs::path dir = exe.parent_path();
        // For /opt/game/bin/app this tries /opt/game/bin/assets, then /opt/game/assets.
        for (const fs::path& cand : {dir / "assets", dir.parent_path() / "assets"})
            if (LooksLikeAssets(cand)) return cand.string();
    }
#ifdef VEXMOOR_SOURCE_ASSETS
    if (LooksLikeAssets(VEXMOOR_SOURCE_ASSETS)) return VEXMOOR_SOURCE_ASSETS;
#endif
    return "assets";
}

std::string Assets::Resolve(std::string_view assetPath) {
    std::string p(assetPath);
    for (char& c : p)
        if (c == '\\') c = '/';
    // Absolute paths bypass the root.
    if (!p.empty() && p.front() == '/') return p;
    return RootRef() + "/" + p;
}

bool Assets::Exists(std::string_view assetPath) {
    std::error_code ec;
    return fs::is_regular_file(Resolve(assetPath), ec);
}

std::optional<std::string> Assets::ReadText(std::string_view assetPath) {
    std::ifstream in(Resolve(assetPath), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Brackets inside strings do not count, and a backslash shields the next character, so an escaped
// quote does not end the string. For [{"a": "]"}] the result is 2.
int Assets::JsonDepth(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > limit) return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

nlohmann::json Assets::ParseJson(const std::string& text, const std::string& file) {
    // Refused before parsing: the parser itself copes, but every walk over the tree would not.
    if (JsonDepth(text) > kMaxJsonDepth)
        throw DataError(file + ": nested more than " + std::to_string(kMaxJsonDepth) +
                        " levels deep (arrays and objects)");
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw DataError(file + ": syntax error at byte " + std::to_string(e.byte) + ": " + e.what());
    }
}

nlohmann::json Assets::ReadJson(std::string_view assetPath) {
    auto text = ReadText(assetPath);
    if (!text) throw DataError(std::string(assetPath) + ": file not found (" + Resolve(assetPath) + ")");
    return ParseJson(*text, std::string(assetPath));
}

}  // namespace engine
