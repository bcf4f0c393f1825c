#pragma once

#include <optional>
#include <string_view>

namespace keepsake {

/// The sum of the unlocked gifts' values, and their average.
struct Power {
    int display = 0;
    int average = 0;

    static Power Now();
};

/// How the automatic player has fared on one level.
struct LevelRecord {
    /// Settlements that did not finish the grade.
    int repeatCount = 0;
    std::optional<Power> first, firstPass;
};

/// The ways a round can end, in the words of the log.
namespace RoundResult {
inline constexpr std::string_view Cleared = "通关", StageCompleted = "阶段完成", Failed = "失败";
}

}  // namespace keepsake
