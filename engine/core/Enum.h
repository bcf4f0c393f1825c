#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an `enum class` whose members' names are known at run time, to `Format`, layout files and the functions
/// below. Use it at namespace scope, and only where names are needed; values must be decimal literals.
#define KEEPSAKE_ENUM(Name, ...)                                                  \
    enum class Name { __VA_ARGS__ };                                              \
    [[maybe_unused]] inline const ::keepsake::EnumTable& EnumTableOf(enum Name) { \
        static const ::keepsake::EnumTable table(#__VA_ARGS__);                   \
        return table;                                                             \
    }                                                                             \
    static_assert(true)

namespace keepsake {

/// The names and numbers of one `KEEPSAKE_ENUM`, read from its declaration.
class EnumTable {
public:
    struct Member {
        std::string_view name;
        int value;
    };

    explicit EnumTable(std::string_view declaration);

    const std::vector<Member>& Members() const { return _members; }
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::vector<Member> _members;
};

template <class E>
concept NamedEnum = requires(E value) {
    EnumTableOf(value);
};

/// The member's name, or the number when no member has it.
template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTableOf(value).NameOf(static_cast<int>(value));
}

/// The member of that name, in any letter case.
template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    const auto value = EnumTableOf(E{}).ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& member : EnumTableOf(E{}).Members()) values.push_back(static_cast<E>(member.value));
    return values;
}

}  // namespace keepsake
