/*
 * Builds an object tree from a JSON file once, keeps it as a prototype and clones it on request.
 * Loading runs through one throwing path, which the other two entries reach by way of a wrapper
 * that logs a data error and gives null.
 */
#include "engine/Templates.h"

#include "engine/Assets.h"
#include "engine/DataError.h"
#include "engine/Debug.h"
#include "engine/SceneLoader.h"

namespace engine {

GameObject* Templates::LoadOrThrow(const std::string& assetPath) {
    // An entry whose reference tests false counts as a miss, so the file is built again and the
    // entry replaced.
    if (auto it = cache_.find(assetPath); it != cache_.end() && it->second) return it->second.get();
    World& world = World::Current();
    nlohmann::json doc = Assets::ReadJson(assetPath);
    GameObject* proto = SceneLoader::Build(world, doc, assetPath, nullptr);
    world.MakePrototype(proto);
    // Stored only after the build succeeded: a file that throws leaves no entry and is read again
    // next time.
    cache_[assetPath] = proto;
    return proto;
}

GameObject* Templates::Load(const std::string& assetPath) {
    try {
        return LoadOrThrow(assetPath);
    } catch (const DataError& e) {
        Debug::LogError(std::string("Templates:Load ") + e.what());
        return nullptr;
    }
}

GameObject* Templates::Instantiate(const std::string& assetPath, Transform* parent) {
    GameObject* proto = Load(assetPath);
    return proto ? World::Current().Instantiate(*proto, parent, false) : nullptr;
}

}  // namespace engine
