#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Where the game's data lives. Asset paths are the game's resource paths with "/" for "\".
class Assets {
public:
    static void SetRoot(std::string root);
    static const std::string& Root();
    // Finds the assets folder: the given one, $VEXMOOR_DATA, beside the executable, or the source
    // tree the program was built from.
    static std::string Discover(const std::string& explicitRoot, const std::string& executablePath);
    // Full path of an asset path (backslashes turned into slashes).
    static std::string Resolve(std::string_view assetPath);
    static bool Exists(std::string_view assetPath);
    static std::optional<std::string> ReadText(std::string_view assetPath);
    // Deepest nesting of arrays and objects a data file may have. The shipped files nest at most
    // 16 levels; copies, comparisons, dumps and the loaders walk a tree recursively, so a file
    // nested thousands of levels deep would overflow the stack.
    static constexpr int kMaxJsonDepth = 256;
    // Parses a JSON asset; a missing file, a syntax error or nesting beyond kMaxJsonDepth throws a
    // DataError naming the file.
    static nlohmann::json ReadJson(std::string_view assetPath);
    static nlohmann::json ParseJson(const std::string& text, const std::string& fileForMessages);
    // The deepest nesting of arrays and objects in JSON text (strings are skipped), without
    // parsing it; it stops counting once past `limit`.
    static int JsonDepth(std::string_view text, int limit = kMaxJsonDepth);
};

}  // namespace engine
