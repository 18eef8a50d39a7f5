#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

class Component;

// The component lookups' dynamic_cast, remembered per most-derived type: where the T part sits in
// an object of a given type never changes, so one real cast per type and T is enough. A small
// direct-mapped table; a clash costs one more real cast.
class ComponentCast {
public:
    template <class T, class C>
    static T* To(C* component) {
        if constexpr (std::is_base_of_v<T, C>) {
            return component;
        } else {
            struct Slot {
                const std::type_info* type = nullptr;
                std::ptrdiff_t offset = 0;
                bool is = false;
            };
            static Slot table[kSlots];
            const std::type_info* type = &typeid(*component);
            Slot& s = table[(reinterpret_cast<std::uintptr_t>(type) >> 4) % kSlots];
            if (s.type != type) {
                T* cast = dynamic_cast<T*>(component);
                s.type = type;
                s.is = cast != nullptr;
                s.offset = cast ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(component) : 0;
                return cast;
            }
            if (!s.is) return nullptr;
            using Byte = std::conditional_t<std::is_const_v<C>, const char, char>;
            return reinterpret_cast<T*>(reinterpret_cast<Byte*>(component) + s.offset);
        }
    }

private:
    static constexpr std::size_t kSlots = 64;
};

}  // namespace engine
