#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

#include "engine/scene/Behaviour.h"

namespace keepsake {

/// `dynamic_cast<T*>` of a behaviour, for walks over the whole tree. Whether a behaviour is a `T`, and where the `T`
/// lies within it, depend only on its concrete type, so the cast is made once for each type and then only looked up:
/// a failed cast walks every base of the type and compares their names, on each call.
template <class T>
T* BehaviourCast(Behaviour* behaviour) {
    constexpr std::ptrdiff_t NotA = PTRDIFF_MIN;
    // Behaviours live on the game's thread, but a cache of each thread's own costs nothing to be sure of it.
    thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    if (!behaviour) return nullptr;

    auto* const base = reinterpret_cast<std::byte*>(behaviour);
    auto found = offsets.find(&typeid(*behaviour));
    if (found == offsets.end()) {
        T* cast = dynamic_cast<T*>(behaviour);
        const std::ptrdiff_t offset = cast ? reinterpret_cast<std::byte*>(cast) - base : NotA;
        found = offsets.emplace(&typeid(*behaviour), offset).first;
    }
    return found->second == NotA ? nullptr : reinterpret_cast<T*>(base + found->second);
}

}  // namespace keepsake
