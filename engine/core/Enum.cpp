#include "engine/core/Enum.h"

#include "engine/core/Parse.h"
#include "engine/core/Strings.h"

namespace keepsake {

EnumTable::EnumTable(std::string_view declaration) {
    int next = 0;
    while (!Trim(declaration).empty()) {
        const std::string_view member = declaration.substr(0, declaration.find(','));
        declaration.remove_prefix(std::min(member.size() + 1, declaration.size()));

        const size_t equals = member.find('=');
        if (equals != std::string_view::npos) next = Parse<int>(member.substr(equals + 1));
        _members.push_back({Trim(member.substr(0, equals)), next++});
    }
}

std::string EnumTable::NameOf(int value) const {
    for (const Member& member : _members)
        if (member.value == value) return std::string(member.name);
    return std::to_string(value);
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    for (const Member& member : _members)
        if (EqualsIgnoreCase(member.name, name)) return member.value;
    return std::nullopt;
}

}  // namespace keepsake
