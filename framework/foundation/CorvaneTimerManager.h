#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "framework/foundation/CorvaneTimer.h"

namespace keepsake {

/// Advances every `CorvaneTimer`, in the order of registration. The first timer of a run makes it.
class CorvaneTimerManager : public Behaviour {
public:
    /// The timer joins at the next step, so one made by a callback does not disturb the step in progress.
    void RegisterCorvaneTimer(CorvaneTimer::Handle timer) { _timersToAdd.push_back(std::move(timer)); }
    void CancelAllCorvaneTimers();
    void PauseAllCorvaneTimers();
    void ResumeAllCorvaneTimers();

protected:
    void Update() override;

private:
    std::vector<CorvaneTimer::Handle> _timers, _timersToAdd;
};

}  // namespace keepsake
