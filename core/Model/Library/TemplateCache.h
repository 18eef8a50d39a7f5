#pragma once
#include <unordered_map>

#include "core/Model/Library/TemplateId.h"
#include "engine/Ref.h"
#include "engine/World.h"

namespace Model::Library {

// The library's loaded templates. It lives with the world that owns the prototypes, which is
// the life of the process in the game; a new world (a test) starts with an empty cache.
class TemplateCache : public engine::WorldService {
public:
    struct Entry {
        engine::Ref<engine::GameObject> prototype;  // null when the load found nothing
    };
    // The entry of the id, or null when it was never loaded.
    const Entry* Find(TemplateId id) const;
    void Store(TemplateId id, engine::GameObject* prototype);
    std::size_t size() const { return entries_.size(); }
    int loads() const { return loads_; }

private:
    std::unordered_map<TemplateId, Entry> entries_;
    int loads_ = 0;
};

}  // namespace Model::Library
