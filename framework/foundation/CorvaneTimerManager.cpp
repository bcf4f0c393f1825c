/*
 * Steps the timers in three stages: the newly registered ones join the list, the listed ones are
 * updated in order, and those that are done are erased.
 */
#include "framework/foundation/CorvaneTimerManager.h"

namespace keepsake {

void CorvaneTimerManager::CancelAllCorvaneTimers() {
    // The list is emptied first, so an `Update` in progress ends after its present timer.
    for (const auto& timer : std::exchange(_timers, {})) timer->Cancel();
    _timersToAdd.clear();
}

void CorvaneTimerManager::PauseAllCorvaneTimers() {
    for (const auto& timer : _timers) timer->Pause();
}

void CorvaneTimerManager::ResumeAllCorvaneTimers() {
    for (const auto& timer : _timers) timer->Resume();
}

void CorvaneTimerManager::Update() {
    _timers.insert(_timers.end(), _timersToAdd.begin(), _timersToAdd.end());
    _timersToAdd.clear();
    // By index, and holding the timer: a callback may cancel them all.
    for (size_t i = 0; i < _timers.size(); ++i) {
        const CorvaneTimer::Handle timer = _timers[i];
        timer->Update();
    }
    std::erase_if(_timers, [](const auto& timer) { return timer->IsDone(); });
}

}  // namespace keepsake
