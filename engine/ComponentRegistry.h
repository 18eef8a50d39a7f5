#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <type_traits>
#include <vector>

namespace engine {

class Collider;
class Component;

// Callbacks a component type overrides; the world lists a component only for its frame
// callbacks, and contacts are reported only to components that take them.
enum ComponentCallback : unsigned {
    kCallbackFixedUpdate = 1u << 0,
    kCallbackUpdate = 1u << 1,
    kCallbackLateUpdate = 1u << 2,
    kCallbackApplicationQuit = 1u << 3,
    kCallbackTriggerEnter = 1u << 4,
    kCallbackTriggerExit = 1u << 5,
    kCallbacksAll = 0x3fu,
};

namespace detail {
// True unless the type provably inherits the base's do-nothing callback (a private override or
// anything the check cannot see counts as overridden).
#define VEXMOOR_OVERRIDE_CHECK(Name, ...)                                                            \
    template <class T, class = void>                                                                 \
    struct Overrides##Name : std::true_type {};                                                      \
    template <class T>                                                                               \
    struct Overrides##Name<T, std::enable_if_t<std::is_same_v<decltype(&T::Name), void (Component::*)(__VA_ARGS__)>>> \
        : std::false_type {};
VEXMOOR_OVERRIDE_CHECK(FixedUpdate)
VEXMOOR_OVERRIDE_CHECK(Update)
VEXMOOR_OVERRIDE_CHECK(LateUpdate)
VEXMOOR_OVERRIDE_CHECK(OnApplicationQuit)
VEXMOOR_OVERRIDE_CHECK(OnTriggerEnter, Collider&)
VEXMOOR_OVERRIDE_CHECK(OnTriggerExit, Collider&)
#undef VEXMOOR_OVERRIDE_CHECK

template <class T>
constexpr unsigned CallbacksOf() {
    return (OverridesFixedUpdate<T>::value ? kCallbackFixedUpdate : 0u) | (OverridesUpdate<T>::value ? kCallbackUpdate : 0u) |
           (OverridesLateUpdate<T>::value ? kCallbackLateUpdate : 0u) |
           (OverridesOnApplicationQuit<T>::value ? kCallbackApplicationQuit : 0u) |
           (OverridesOnTriggerEnter<T>::value ? kCallbackTriggerEnter : 0u) |
           (OverridesOnTriggerExit<T>::value ? kCallbackTriggerExit : 0u);
}
}  // namespace detail

// Component types by name, so scene and template files can name them and clones can copy them.
class ComponentRegistry {
public:
    struct Entry {
        std::string name;
        std::type_index type = typeid(void);
        std::function<std::unique_ptr<Component>()> create;
        std::function<std::unique_ptr<Component>(const Component&)> copy;
        unsigned callbacks = kCallbacksAll;
    };

    template <class T>
    static bool Add(std::string name) {
        static_assert(std::is_copy_constructible_v<T>, "components are cloned by copy");
        Entry e;
        e.name = std::move(name);
        e.type = typeid(T);
        e.create = [] { return std::unique_ptr<Component>(new T()); };
        e.copy = [](const Component& c) { return std::unique_ptr<Component>(new T(static_cast<const T&>(c))); };
        e.callbacks = detail::CallbacksOf<T>();
        Register(std::move(e));
        return true;
    }

    static void Register(Entry entry);
    static const Entry* Find(std::string_view name);
    static const Entry* Find(std::type_index type);
    static std::unique_ptr<Component> Create(std::string_view name);
    static std::unique_ptr<Component> Clone(const Component& component);
    // The callbacks the component's type overrides (all of them for unregistered types).
    static unsigned CallbacksOf(const Component& component);
    static std::vector<std::string> Names();
};

}  // namespace engine

#define VEXMOOR_CAT_INNER(a, b) a##b
#define VEXMOOR_CAT(a, b) VEXMOOR_CAT_INNER(a, b)
// Registers a component type under a name; put it in the type's .cpp file.
#define VEXMOOR_REGISTER_COMPONENT(Type, Name) \
    static const bool VEXMOOR_CAT(vexmoor_registered_, __LINE__) = ::engine::ComponentRegistry::Add<Type>(Name)
