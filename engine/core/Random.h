#pragma once

#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

namespace keepsake {

/// The game's one source of chance. The same seed gives the same draws; unseeded, every run differs.
class Random {
public:
    static void Seed(uint64_t seed);

    /// From `min` up to but not including `max`; `min` when that range is empty.
    static int Range(int min, int max);
    /// From `min` to `max`, both included.
    static float Range(float min, float max);
    static float Value() { return Range(0.0f, 1.0f); }
    /// A version 4 UUID in lower case, with hyphens.
    static std::string Uuid();

    template <class List>
    static void Shuffle(List& list) {
        using std::swap;
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) swap(list[i], list[Range(0, i + 1)]);
    }
    /// Throws for an empty list.
    template <class List>
    static decltype(auto) Pick(List& list) {
        return list.at(Range(0, static_cast<int>(std::size(list))));
    }
};

}  // namespace keepsake
