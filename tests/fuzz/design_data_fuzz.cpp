// Feeds arbitrary text to the design-data loader as a design file, parsed as the game parses its
// files (nesting limit included). Besides never crashing, a file that names a known class must
// always give an asset: a bad field only logs and keeps its default. Any other file gives none.
// Copying and dumping the tree walk it recursively, as the validator and the tools do.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "core/Model/Data/DesignAssetRegistry.h"
#include "engine/Assets.h"
#include "engine/DataError.h"
#include "engine/Debug.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Model::Data;
    engine::Debug::SetEcho(false);
    nlohmann::json json;
    try {
        json = engine::Assets::ParseJson(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json");
    } catch (const engine::DataError&) {
        return 0;
    }
    const nlohmann::json copy = json;
    if (copy.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).empty()) std::abort();
    const auto asset = ReadDesignAsset(json, "fuzz.json", "");
    engine::Debug::ClearEntries();
    const auto cls = json.is_object() ? json.find("class") : json.end();
    const bool known = json.is_object() && cls != json.end() && cls->is_string() &&
                       DesignAssetRegistry::Has(cls->get_ref<const std::string&>());
    if (known != static_cast<bool>(asset)) {
        std::fprintf(stderr, known ? "a known class gave no asset\n" : "an asset from a file of no known class\n");
        std::abort();
    }
    return 0;
}

// Reading the data needs no pictures, and this target links no renderer: a sprite reference
// resolves to no sprite, as a missing picture does in the game.
#include "engine/Sprite.h"
std::shared_ptr<engine::Sprite> engine::Sprite::Load(const std::string&, float) { return nullptr; }
