#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <type_traits>
#include <vector>

namespace engine {

class Component;

// Component types by name, so scene and template files can name them and clones can copy them.
class ComponentRegistry {
public:
    struct Entry {
        std::string name;
        std::type_index type = typeid(void);
        std::function<std::unique_ptr<Component>()> create;
        std::function<std::unique_ptr<Component>(const Component&)> copy;
    };

    template <class T>
    static bool Add(std::string name) {
        static_assert(std::is_copy_constructible_v<T>, "components are cloned by copy");
        Entry e;
        e.name = std::move(name);
        e.type = typeid(T);
        e.create = [] { return std::unique_ptr<Component>(new T()); };
        e.copy = [](const Component& c) { return std::unique_ptr<Component>(new T(static_cast<const T&>(c))); };
        Register(std::move(e));
        return true;
    }

    static void Register(Entry entry);
    static const Entry* Find(std::string_view name);
    static const Entry* Find(std::type_index type);
    static std::unique_ptr<Component> Create(std::string_view name);
    static std::unique_ptr<Component> Clone(const Component& component);
    static std::vector<std::string> Names();
};

}  // namespace engine

#define VEXMOOR_CAT_INNER(a, b) a##b
#define VEXMOOR_CAT(a, b) VEXMOOR_CAT_INNER(a, b)
// Registers a component type under a name; put it in the type's .cpp file.
#define VEXMOOR_REGISTER_COMPONENT(Type, Name) \
    static const bool VEXMOOR_CAT(vexmoor_registered_, __LINE__) = ::engine::ComponentRegistry::Add<Type>(Name)
