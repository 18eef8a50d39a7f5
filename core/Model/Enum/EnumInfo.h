#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Model::Enum {

// One member of an enumeration with its name; names are data (asset lookups, animation states).
template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

// Each enumeration header specialises this with its type name and members in value order.
template <class E>
struct EnumInfo;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumInfo<E>::members; };

// The member's name; a value outside the enumeration gives its number as text.
template <NamedEnum E>
std::string ToName(E value) {
    for (const auto& m : EnumInfo<E>::members)
        if (m.value == value) return std::string(m.name);
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

// The member whose name equals the text, ignoring case.
template <NamedEnum E>
std::optional<E> ParseName(std::string_view text) {
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    for (const auto& m : EnumInfo<E>::members) {
        if (m.name.size() != text.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < text.size() && same; ++i) same = lower(m.name[i]) == lower(text[i]);
        if (same) return m.value;
    }
    return std::nullopt;
}

template <NamedEnum E>
constexpr std::size_t MemberCount() {
    return EnumInfo<E>::members.size();
}

}  // namespace Model::Enum
