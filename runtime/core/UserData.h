#pragma once

#include <any>

// A request carries a `std::any` of the caller's choosing through to its form, entity or result event. It is read back
// by the exact type that was put in, and must be copyable: wrap what is shared in a `std::shared_ptr` or a `Ref`.
namespace keepsake {

/// The `T` that was put in, or `fallback` when the data is empty or of another type.
template <class T>
T UserDataOr(const std::any& userData, T fallback = {}) {
    const T* held = std::any_cast<T>(&userData);
    return held ? *held : fallback;
}

/// Tells one's own results from those of others: `if (!UserDataIs(event.userData, this)) return;`.
template <class T>
bool UserDataIs(const std::any& userData, const T& value) {
    const T* held = std::any_cast<T>(&userData);
    return held && *held == value;
}

}  // namespace keepsake
