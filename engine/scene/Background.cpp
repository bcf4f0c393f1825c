/*
 * Runs work on threads of its own and delivers the completions on the game's thread. Starting a
 * job lists it with its future and the current frame; the stage's completions phase then picks out
 * those that are due, collects any exception, and calls back. The list has no lock, so only the
 * work itself may run elsewhere.
 */
#include "engine/scene/Background.h"

#include <chrono>

#include <malloc.h>

#include "engine/core/Clock.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Stage.h"

namespace keepsake {
namespace {

/// Work in flight. Its futures wait for their threads when the run ends.
class BackgroundJobs : public Object {
public:
    BackgroundJobs() { Stage::Current().On(Phase::Completions).Add(this, &BackgroundJobs::Deliver); }

    std::shared_future<void> Start(std::function<void()> work, Callback<> done) {
        std::shared_future<void> future;
        if (work) {
            future = std::async(std::launch::async, std::move(work)).share();
        } else {
            std::promise<void> nothing;
            nothing.set_value();
            future = nothing.get_future().share();
        }
        _jobs.push_back({future, std::move(done), Clock::Frame()});
        return future;
    }

    void ReturnFreeMemory() {
        // Not valid until the first call; the wait of zero only asks whether the last trim has
        // ended.
        if (_returning.valid() && _returning.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        _returning = Start([] { malloc_trim(0); }, nullptr);
    }

    void FinishAll() const {
        for (const Job& job : _jobs) job.work.wait();
    }

private:
    struct Job {
        std::shared_future<void> work;
        Callback<> done;
        int64_t frame;
    };

    // Never in the frame that started it. On virtual time a job of frame 7 is due in frame 8 even
    // if unfinished, and Deliver then blocks on it, so timing does not depend on the machine.
    static bool IsDue(const Job& job) {
        if (job.frame == Clock::Frame()) return false;
        return Clock::IsVirtual() || job.work.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    void Deliver() {
        for (size_t i = 0; i < _jobs.size();) {
            if (!IsDue(_jobs[i])) {
                ++i;
                continue;
            }
            // Taken off the list before its callback, which may start further jobs and so
            // reallocate the list; hence the index, too.
            Job job = std::move(_jobs[i]);
            _jobs.erase(_jobs.begin() + i);
            // Rethrows what the work threw. Guarded apart from the callback, which therefore still
            // runs.
            Guarded([&] { job.work.get(); });
            Guarded(job.done);
        }
    }

    std::vector<Job> _jobs;
    std::shared_future<void> _returning;
};

PerRun<BackgroundJobs> jobs;

}  // namespace

std::shared_future<void> RunInBackground(std::function<void()> work, Callback<> done) {
    return jobs->Start(std::move(work), std::move(done));
}

void ReturnFreeMemory() {
    jobs->ReturnFreeMemory();
}

double FinishBackgroundWork() {
    const auto start = std::chrono::steady_clock::now();
    if (const BackgroundJobs* made = jobs.IfMade()) made->FinishAll();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace keepsake
