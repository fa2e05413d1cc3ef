#pragma once

#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// The names of a scoped enumeration's members, for values from -1 to 126.
//
// Where a member is stored under another spelling, declare `std::string_view StoredName(MyEnum)` beside the
// enumeration and return that spelling (or nothing for the members that keep theirs).

namespace kv {

struct EnumMember {
    int value = 0;
    std::string_view name;
};

namespace detail {

inline constexpr int kFirstEnumValue = -1;
inline constexpr int kEnumValueCount = 128;

/// The compiler spells out the members' names in this function's signature.
template <auto... Values>
const char* Signature() {
    return __PRETTY_FUNCTION__;
}

std::vector<EnumMember> ParseSignature(std::string_view signature);

template <class E, int... Index>
std::vector<EnumMember> ListMembers(std::integer_sequence<int, Index...>) {
    std::vector<EnumMember> members = ParseSignature(Signature<static_cast<E>(kFirstEnumValue + Index)...>());
    if constexpr (requires(E value) { StoredName(value); }) {
        for (EnumMember& member : members) {
            const std::string_view stored = StoredName(static_cast<E>(member.value));
            if (!stored.empty()) member.name = stored;
        }
    }
    return members;
}

}  // namespace detail

/// In the order of their values.
template <class E>
const std::vector<EnumMember>& EnumMembers() {
    static_assert(std::is_same_v<std::underlying_type_t<E>, int>);
    static const auto members = detail::ListMembers<E>(std::make_integer_sequence<int, detail::kEnumValueCount>());
    return members;
}

template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumMember& member : EnumMembers<E>()) values.push_back(static_cast<E>(member.value));
    return values;
}

/// Empty for a value that is no member.
template <class E>
std::string_view EnumName(E value) {
    for (const EnumMember& member : EnumMembers<E>()) {
        if (member.value == static_cast<int>(value)) return member.name;
    }
    return {};
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const EnumMember& member : EnumMembers<E>()) {
        if (member.name == name) return static_cast<E>(member.value);
    }
    return std::nullopt;
}

}  // namespace kv
