/*
 * Resolves asset ids to loaded assets: an id is looked up in the mapping table, its row becomes a
 * file path, and the matching loader reads that file. Sounds are cached for the whole process and
 * templates per world, while design assets and sprites are passed to their loaders on each call.
 * An id without a row is logged and yields null, so callers must check the result. Templates also
 * need a current world, because their prototypes live in that world's cache.
 */
#include "core/Model/Library/Library.h"

#include <unordered_map>

#include "core/Model/Data/DesignAssetRegistry.h"
#include "core/Model/Data/DesignReader.h"
#include "core/Model/Library/TemplateCache.h"
#include "engine/Assets.h"
#include "engine/AudioClip.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace Model::Library {

namespace {

struct Statics {
    // Sounds are shared by every world, so their cache lives with the process.
    std::unordered_map<Sounds, std::shared_ptr<engine::AudioClip>> soundMap;
    // Built together with the sound cache on the first call to S().
    AssetMapping smapping;
};

// A function-local static is built on first use, so static initialisers in other source files can
// call in without depending on initialisation order.
Statics& S() {
    static Statics statics;
    return statics;
}

// Rows use backslashes; one stored row ends in a blank that no file name carries.
std::string FilePath(std::string_view row, std::string_view prefix, std::string_view extension) {
    while (!row.empty() && (row.back() == ' ' || row.back() == '\t')) row.remove_suffix(1);
    // For example, the row "Units\Tank " with prefix "Resources/" and extension ".json" becomes
    // "Resources/Units/Tank.json".
    std::string out(prefix);
    for (char c : row) out += c == '\\' ? '/' : c;
    out += extension;
    return out;
}

template <class E>
std::string Name(E id) {
    return Model::Enum::ToName(id);
}

// References inside design data resolve through the library's table.
const bool resolverInstalled = [] {
    // Installed during static initialisation; the table is only consulted when the lambda is
    // invoked.
    Model::Data::DesignReader::SetResolver([](DesignAssetId id) { return Library::LoadDesignAsset(id, ""); });
    return true;
}();

}  // namespace

const AssetMapping& Library::smapping() { return S().smapping; }

// Only templates get the "Resources/" prefix; sound and design rows are used from the assets root
// as they stand.
std::string Library::TemplateAssetPath(std::string_view row) { return FilePath(row, "Resources/", ".json"); }
std::string Library::SoundAssetPath(std::string_view row) { return FilePath(row, "", ".ogg"); }
std::string Library::DesignAssetPath(std::string_view row) { return FilePath(row, "", ".json"); }

std::shared_ptr<engine::AudioClip> Library::GetSound(Sounds id) {
    const auto& rows = smapping().soundMap;
    auto row = rows.find(id);
    if (row == rows.end()) {
        engine::Debug::LogError("Library:GetSound KEY NOT FOUND " + Name(id));
        return nullptr;
    }
    // An id without a row has returned by now, so it is never cached and logs again on every call.
    auto& cache = S().soundMap;
    auto it = cache.find(id);
    if (it == cache.end()) {
        // A missing file is kept as nothing, without a message; the validator reports it.
        const std::string path = SoundAssetPath(row->second);
        std::shared_ptr<engine::AudioClip> clip = engine::Assets::Exists(path) ? engine::AudioClip::Load(path) : nullptr;
        it = cache.emplace(id, std::move(clip)).first;
    }
    return it->second;
}

// The returned pointer is borrowed: the current world's cache holds the prototype, so callers must
// neither delete it nor keep it beyond that world.
engine::GameObject* Library::GetTemplate(TemplateId id) {
    const auto& rows = smapping().templateMap;
    auto row = rows.find(id);
    if (row == rows.end()) {
        engine::Debug::LogError("Library:GetTemplate KEY NOT FOUND " + Name(id));
        return nullptr;
    }
    // The table is checked first, so an unmapped id is logged even without a world; a missing
    // world returns null with no message here.
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return nullptr;
    TemplateCache& cache = world->Service<TemplateCache>();
    // An entry may hold a null prototype, which is returned as it is instead of trying the file
    // again.
    if (const TemplateCache::Entry* entry = cache.Find(id)) return entry->prototype.get();
    const std::string path = TemplateAssetPath(row->second);
    // A missing file gives nothing quietly; a broken one is logged by the template loader.
    engine::GameObject* proto = engine::Assets::Exists(path) ? engine::Templates::Of(*world).Load(path) : nullptr;
    // Stored even when null, so that a failed load is remembered too.
    cache.Store(id, proto);
    return proto;
}

engine::GameObject* Library::Instantiate(TemplateId id) {
    engine::GameObject* proto = GetTemplate(id);
    if (!proto) {
        // Reached for any null from GetTemplate: an unmapped id, no current world or a template
        // that did not load. An unmapped id therefore logs twice.
        engine::Debug::LogError("Library:Instantiate KEY NOT FOUND " + Name(id));
        return nullptr;
    }
    // A non-null prototype implies that GetTemplate found a current world, so there is no second
    // check for one.
    engine::GameObject* copy = engine::World::Current().Instantiate(*proto, nullptr, false);
    if (copy) copy->setName(Name(id));
    return copy;
}

engine::GameObject* Library::Instantiate(TemplateId id, engine::Transform* parent) {
    engine::GameObject* copy = Instantiate(id);
    // With a null parent the copy is still returned, just not attached.
    if (copy && parent) copy->transform().SetParent(parent, true);
    return copy;
}

std::shared_ptr<Model::Data::DesignAsset> Library::LoadDesignAsset(DesignAssetId id, std::string_view expectedClass) {
    (void)resolverInstalled;
    const auto& rows = smapping().designAssetMap;
    auto row = rows.find(id);
    if (row == rows.end()) {
        // The same wording as for templates.
        engine::Debug::LogError("Library:GetTemplate KEY NOT FOUND " + Name(id));
        return nullptr;
    }
    // The namespace qualification matters: an unqualified call would find this member function
    // instead of the free one in Model::Data.
    return Model::Data::LoadDesignAsset(DesignAssetPath(row->second), std::string(expectedClass));
}

engine::GameObject* Library::GetTemplate(BundleTemplates id) {
    const auto& rows = smapping().bundleTemplateMap;
    auto row = rows.find(id);
    if (row == rows.end()) {
        engine::Debug::LogError("Library:GetTemplate KEY NOT FOUND " + Name(id));
        return nullptr;
    }
    // A bundle row is "bundle\asset".
    const std::string& path = row->second;
    // Only the first backslash splits: "ui\menu\panel" gives bundle "ui" and asset "menu\panel". A
    // row without one is taken whole as the bundle name.
    const auto cut = path.find('\\');
    if (cut == std::string::npos) return GetBundleTemplate(path, "");
    return GetBundleTemplate(path.substr(0, cut), path.substr(cut + 1));
}

engine::GameObject* Library::Instantiate(BundleTemplates id) {
    engine::GameObject* proto = GetTemplate(id);
    if (!proto) {
        engine::Debug::LogError("Library:Instantiate KEY NOT FOUND " + Name(id));
        return nullptr;
    }
    return engine::World::Current().Instantiate(*proto, nullptr, false);
}

// This build loads no asset bundles, so no bundle is ever found.
engine::GameObject* Library::GetBundleTemplate(const std::string& bundleName, const std::string& assetName) {
    engine::Debug::LogWarning("Library:GetBundleTemplate NO BUNDLE " + bundleName + " " + assetName);
    return nullptr;
}

std::shared_ptr<engine::Sprite> Library::Instantiate(Textures id) {
    const auto& rows = smapping().textureMap;
    auto row = rows.find(id);
    if (row == rows.end()) {
        engine::Debug::LogError("Library:Instantiate KEY NOT FOUND " + Name(id));
        return nullptr;
    }
    // No cache is kept here and no existence check is made, unlike for sounds, so a missing file
    // is left to the sprite loader.
    return engine::Sprite::Load(FilePath(row->second, "", ".png"));
}

int Library::TemplateLoads() {
    engine::World* world = engine::World::CurrentOrNull();
    // Counts belong to the current world, so the number changes with the world and is 0 when there
    // is none.
    return world ? world->Service<TemplateCache>().loads() : 0;
}

}  // namespace Model::Library
