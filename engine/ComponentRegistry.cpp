/*
 * Keeps component types in two tables, one owning the entries by name and one pointing at them by
 * type. Registration fills both; creation looks up by name, cloning and callback queries by the
 * object's dynamic type.
 */
#include "engine/ComponentRegistry.h"

#include <map>
#include <unordered_map>

#include "engine/Component.h"
#include "engine/Debug.h"
#include "engine/Transform.h"

namespace engine {
namespace {
struct Tables {
    std::map<std::string, ComponentRegistry::Entry, std::less<>> byName;
    std::unordered_map<std::type_index, const ComponentRegistry::Entry*> byType;
};
Tables& T() {
    // Built on first use, so registrations running during static initialisation find it ready
    // whichever source file comes first.
    static Tables tables;
    return tables;
}
}  // namespace

VEXMOOR_REGISTER_COMPONENT(Transform, "Transform");

void ComponentRegistry::Register(Entry entry) {
    auto& t = T();
    std::string name = entry.name;
    std::type_index type = entry.type;
    // Map nodes keep their place, so the entry can be pointed at by type.
    auto& slot = t.byName[name];
    // Registering a name again overwrites the entry in place, so pointers from an earlier Find see
    // the new contents.
    slot = std::move(entry);
    t.byType[type] = &slot;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) {
    auto& t = T();
    // The transparent comparator std::less<> allows lookup by string_view without building a
    // string.
    auto it = t.byName.find(name);
    return it == t.byName.end() ? nullptr : &it->second;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::type_index type) {
    auto& t = T();
    auto it = t.byType.find(type);
    return it == t.byType.end() ? nullptr : it->second;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
    const Entry* e = Find(name);
    return e ? e->create() : nullptr;
}

std::unique_ptr<Component> ComponentRegistry::Clone(const Component& component) {
    // The dynamic type is looked up, so an unregistered subclass gives null rather than a copy cut
    // down to its base.
    const Entry* e = Find(std::type_index(typeid(component)));
    return e ? e->copy(component) : nullptr;
}

unsigned ComponentRegistry::CallbacksOf(const Component& component) {
    const Entry* e = Find(std::type_index(typeid(component)));
    // Only the exact type counts: an unregistered subclass may override anything.
    return e && e->type == std::type_index(typeid(component)) ? e->callbacks : kCallbacksAll;
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> out;
    // The map is ordered, so the names come out sorted.
    for (auto& [name, e] : T().byName) out.push_back(name);
    return out;
}

}  // namespace engine
