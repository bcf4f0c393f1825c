/*
 * Maps each noted Ref type to a function that tests a std::any for a dead one; a value of a type
 * not in the table counts as not dead.
 */
#include "engine/core/Ref.h"

#include <stdexcept>
#include <typeindex>
#include <unordered_map>

namespace keepsake {

namespace {

/// Filled while the program starts, and only read after.
std::unordered_map<std::type_index, bool (*)(const std::any&)>& RefKinds() {
    // Being local, the table is made on the first call, even from another file's static
    // initialiser.
    static std::unordered_map<std::type_index, bool (*)(const std::any&)> kinds;
    return kinds;
}

}  // namespace

bool HoldsDeadRef(const std::any& value) {
    const auto kind = RefKinds().find(value.type());
    return kind != RefKinds().end() && kind->second(value);
}

bool NoteRefKind(const std::type_info& kind, bool (*holdsDead)(const std::any&)) {
    RefKinds().emplace(kind, holdsDead);
    return true;
}

void ThrowDeadRef() {
    throw std::logic_error("An object was used that is absent or has been destroyed.");
}

}  // namespace keepsake
