#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Routine.h"

namespace keepsake {

/// A started routine, with the chain of routines it is awaiting.
struct RoutineRun {
    /// Empty once it has ended.
    std::optional<Routine> outermost;
    std::coroutine_handle<> innermost;
    Wait wait;
    int64_t waitingSinceFrame = 0;
    bool executing = false;
    bool stopped = false;
};

/// The stage's list of waiting routines. They are resumed in the order they were started.
class RoutineScheduler {
public:
    enum class Turn { AfterUpdate, EndOfFrame };

    std::shared_ptr<RoutineRun> Add(Routine routine);
    /// Runs it to its next wait.
    static void Resume(RoutineRun& run);
    void RunTurn(Turn turn);

private:
    std::vector<std::shared_ptr<RoutineRun>> _runs;
};

}  // namespace keepsake
