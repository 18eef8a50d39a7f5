/*
 * Keeps one entry per template id; storing an id again replaces its entry but still adds to the
 * load count.
 */
#include "core/Model/Library/TemplateCache.h"

namespace Model::Library {

const TemplateCache::Entry* TemplateCache::Find(TemplateId id) const {
    auto it = entries_.find(id);
    return it == entries_.end() ? nullptr : &it->second;
}

void TemplateCache::Store(TemplateId id, engine::GameObject* prototype) {
    entries_[id] = Entry{prototype};
    ++loads_;
}

}  // namespace Model::Library
