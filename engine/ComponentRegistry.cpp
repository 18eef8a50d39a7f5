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
    std::unordered_map<std::type_index, std::string> nameByType;
};
Tables& T() {
    static Tables tables;
    return tables;
}
}  // namespace

VEXMOOR_REGISTER_COMPONENT(Transform, "Transform");

void ComponentRegistry::Register(Entry entry) {
    auto& t = T();
    t.nameByType[entry.type] = entry.name;
    std::string name = entry.name;
    t.byName[name] = std::move(entry);
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) {
    auto& t = T();
    auto it = t.byName.find(name);
    return it == t.byName.end() ? nullptr : &it->second;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::type_index type) {
    auto& t = T();
    auto it = t.nameByType.find(type);
    return it == t.nameByType.end() ? nullptr : Find(it->second);
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
    const Entry* e = Find(name);
    return e ? e->create() : nullptr;
}

std::unique_ptr<Component> ComponentRegistry::Clone(const Component& component) {
    const Entry* e = Find(std::type_index(typeid(component)));
    return e ? e->copy(component) : nullptr;
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> out;
    for (auto& [name, e] : T().byName) out.push_back(name);
    return out;
}

}  // namespace engine
