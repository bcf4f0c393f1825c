#pragma once

#include <span>
#include <string_view>

namespace keepsake {

/// Feeds any bytes to one reader of what comes from outside. A refusal in the reader's own way is fine; any other
/// exception leaves the function, and is a fault like a crash.
struct FuzzTarget {
    std::string_view name;
    /// In tests/fuzz/corpus. Two targets may read the same inputs in two ways.
    std::string_view folder;
    /// Whether the input was accepted.
    bool (*run)(std::string_view input);

    static std::span<const FuzzTarget> All();
    /// Ends the game that some targets keep running from one input to the next.
    static void Finish();
};

}  // namespace keepsake
