#pragma once

#include <utility>
#include <vector>

#include "engine/core/PerRun.h"

namespace keepsake {

/// Working lists that keep their capacity from one use to the next.
template <class T>
class CorvaneListPool {
public:
    /// Empty: the list last given back, or a new one.
    static std::vector<T> Spawn() {
        if (_pool->empty()) return {};
        std::vector<T> list = std::move(_pool->back());
        _pool->pop_back();
        return list;
    }
    static void Despawn(std::vector<T>&& list) { _pool->emplace_back(std::move(list)).clear(); }
    static void Recycle() { _pool->clear(); }
    static int Count() { return static_cast<int>(_pool->size()); }

private:
    static inline PerRun<std::vector<std::vector<T>>> _pool;
};

}  // namespace keepsake
