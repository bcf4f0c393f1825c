#pragma once

#include "engine/scene/Node.h"

// Everyday helpers on nodes and maps.
namespace keepsake {

/// Shows or hides a node. A missing one is no fault: layouts may leave optional parts out.
inline void TrySetActive(const Ref<Node>& node, bool active) {
    if (node && node->ActiveSelf() != active) node->SetActive(active);
}
/// The same for the node that a behaviour is on.
inline void TrySetActive(const Behaviour* behaviour, bool active) {
    if (behaviour) TrySetActive(behaviour->GetNode(), active);
}
template <std::derived_from<Behaviour> T>
void TrySetActive(const Ref<T>& behaviour, bool active) {
    TrySetActive(behaviour.Get(), active);
}

/// Adds to the number under `key`, which counts as 0 when absent.
template <class Map, class Number>
void AddExt(Map& map, int key, Number value) {
    map[key] += value;
}

}  // namespace keepsake
