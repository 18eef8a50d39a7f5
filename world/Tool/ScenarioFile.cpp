/*
 * Load fills a new ScenarioModel from a JSON document in three passes: numbers, single tiles, then
 * decal lists. An unreadable document or a wrong class ends it with null, while a bad field is
 * logged and the rest still loads, so a returned model can be partly filled. MakeTile builds the
 * tiles for the last two passes. Keys are matched exactly, and one that nothing here asks for is
 * ignored without a log entry.
 */
#include "world/Tool/ScenarioFile.h"

#include <cmath>
#include <filesystem>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Model/Data/DesignRanges.h"
#include "engine/Assets.h"
#include "engine/Debug.h"
#include "engine/Sprite.h"
#include "engine/Tile.h"

namespace Tool {

namespace {

using Model::Basic::ScenarioModel;
using Json = nlohmann::json;

// A value that is not a string gives null, but a path whose sprite fails to load still goes on to
// make a tile, with a null sprite.
std::shared_ptr<engine::Tile> MakeTile(const std::string& file, const std::string& field, const Json& value) {
    if (!value.is_string()) {
        engine::Debug::LogError("ScenarioFile: " + file + " field " + field + " is no sprite path");
        return nullptr;
    }
    const std::string path = value.get<std::string>();
    auto loaded = engine::Sprite::Load(path, 100.f);
    std::shared_ptr<engine::Sprite> sprite;
    // A missing picture is logged by the sprite loader and shows as its placeholder.
    if (loaded) {
        sprite = std::make_shared<engine::Sprite>(*loaded);
        sprite->pivot = engine::Vector2(0.f, 0.f);
    }
    // The tile takes the file name without folder or extension, so "terrain/sand.png" becomes
    // "sand".
    return engine::Tile::Create(std::filesystem::path(path).stem().string(), std::move(sprite));
}

}  // namespace

std::shared_ptr<ScenarioModel> ScenarioFile::Load(const std::string& assetPath) {
    Json doc;
    try {
        doc = engine::Assets::ReadJson(assetPath);
    } catch (const std::exception& e) {
        engine::Debug::LogError("ScenarioFile: " + assetPath + " unreadable: " + e.what());
        return nullptr;
    }
    // The first two tests guard the lookup: on a list, operator[] with a string key would throw
    // outside the try block, and on an object without the key it would insert a null.
    if (!doc.is_object() || !doc.contains("class") || doc["class"] != "ScenarioModel") {
        engine::Debug::LogError("ScenarioFile: " + assetPath + " is missing or no ScenarioModel");
        return nullptr;
    }
    auto s = std::make_shared<ScenarioModel>();
    const Json& j = doc;
    // A number of the wrong kind or outside its design range keeps the theme's default.
    auto num = [&](const char* key, auto& out) {
        using T = std::decay_t<decltype(out)>;
        auto it = j.find(key);
        if (it == j.end()) return;
        // Both kinds of field are read as double, so 3.0 passes for an integer field while 3.5 is
        // refused. The 0.0 for a non-number is never stored, because the next test returns first.
        const double v = it->is_number() ? it->get<double>() : 0.0;
        const bool whole = !std::is_integral_v<T> || v == std::floor(v);
        if (!it->is_number() || !whole) {
            engine::Debug::LogError("ScenarioFile: " + assetPath + " field " + key + " is no " +
                                    (std::is_integral_v<T> ? "whole number" : "number"));
            return;
        }
        if (auto refusal = Model::Data::DesignRanges::Refusal("ScenarioModel", key, v)) {
            engine::Debug::LogError("ScenarioFile: " + assetPath + " field " + key + ": " + *refusal);
            return;
        }
        out = static_cast<T>(v);
    };
    num("vegetationOffset", s->vegetationOffset);
    num("groundcoverOffset", s->groundcoverOffset);
    num("vegetationAmount", s->vegetationAmount);
    num("vegetationLayerAdditionChance", s->vegetationLayerAdditionChance);
    num("vegetationMaxLayers", s->vegetationMaxLayers);
    num("vegeScaleVariation", s->vegeScaleVariation);
    num("groundcoverAmount", s->groundcoverAmount);
    num("groundcoverLayerAdditionChance", s->groundcoverLayerAdditionChance);
    num("groundcoverMaxLayers", s->groundcoverMaxLayers);
    num("groundcoverScaleVariation", s->groundcoverScaleVariation);

    // Pairs each key with the address of its member in the new model; a tile member without a row
    // here is never read from the file.
    const std::pair<const char*, ScenarioModel::TilePtr*> tiles[] = {
        {"baseTile", &s->baseTile},
        {"baseGroundTile", &s->baseGroundTile},
        {"borderWTile", &s->borderWTile},
        {"borderETile", &s->borderETile},
        {"borderNTile", &s->borderNTile},
        {"borderSTile", &s->borderSTile},
        {"cornerNWTile", &s->cornerNWTile},
        {"cornerNETile", &s->cornerNETile},
        {"cornerSETile", &s->cornerSETile},
        {"cornerSWTile", &s->cornerSWTile},
        {"cornerSWBeachTile", &s->cornerSWBeachTile},
        {"cornerSEBeachTile", &s->cornerSEBeachTile},
        {"cornerNEBeachTile", &s->cornerNEBeachTile},
        {"borderSBeachTile", &s->borderSBeachTile},
        {"borderEBeachTile", &s->borderEBeachTile},
        {"borderSLongATile", &s->borderSLongATile},
        {"borderSLongBTile", &s->borderSLongBTile},
        {"borderELongATile", &s->borderELongATile},
        {"borderELongBTile", &s->borderELongBTile},
        {"transparentWaterTile", &s->transparentWaterTile},
    };
    for (const auto& [key, out] : tiles) {
        // A value of the wrong type, such as a number, sets the member to null, whereas an absent
        // key leaves it alone.
        auto it = j.find(key);
        // Themes without a coast leave the beach tiles out; null cells stay empty.
        if (it != j.end() && !it->is_null()) *out = MakeTile(assetPath, key, *it);
    }
    const std::pair<const char*, std::vector<ScenarioModel::TilePtr>*> sets[] = {
        {"vegetationDecalTiles", &s->vegetationDecalTiles},
        {"groundcoverDecalTiles", &s->groundcoverDecalTiles},
        {"specialDecalTiles", &s->specialDecalTiles},
    };
    for (const auto& [key, out] : sets) {
        auto it = j.find(key);
        if (it == j.end() || it->is_null()) continue;
        if (!it->is_array()) {
            engine::Debug::LogError("ScenarioFile: " + assetPath + " field " + key + " is no list");
            continue;
        }
        // Each entry appends one element even when MakeTile returns null, so ["a.png", 5, "b.png"]
        // adds three with a null in the middle. Code that walks these lists must expect null.
        for (const auto& v : *it) out->push_back(MakeTile(assetPath, key, v));
    }
    return s;
}

}  // namespace Tool
