#pragma once
#include <string>
#include <unordered_map>

#include "engine/Ref.h"
#include "engine/World.h"

namespace engine {

// Object templates loaded from JSON once per world and kept as prototypes; instantiating one
// clones the prototype.
class Templates : public WorldService {
public:
    // The prototype of a template file (null when it cannot be loaded; the reason is logged).
    GameObject* Load(const std::string& assetPath);
    // Like Load, but a broken file throws its DataError.
    GameObject* LoadOrThrow(const std::string& assetPath);
    GameObject* Instantiate(const std::string& assetPath, Transform* parent = nullptr);
    std::size_t cached() const { return cache_.size(); }

    static Templates& Of(World& world) { return world.Service<Templates>(); }

private:
    std::unordered_map<std::string, Ref<GameObject>> cache_;
};

}  // namespace engine
