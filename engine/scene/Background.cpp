#include "engine/scene/Background.h"

#include <chrono>
#include <future>

#include "engine/core/Clock.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Stage.h"

namespace keepsake {
namespace {

/// Work in flight. Its futures wait for their threads when the run ends.
class BackgroundJobs : public Object {
public:
    BackgroundJobs() { Stage::Current().On(Phase::Completions).Add(this, &BackgroundJobs::Deliver); }

    void Start(std::function<void()> work, Callback<> done) {
        _jobs.push_back({std::async(std::launch::async, std::move(work)), std::move(done), Clock::Frame()});
    }

private:
    struct Job {
        std::future<void> work;
        Callback<> done;
        int64_t frame;
    };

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
            Job job = std::move(_jobs[i]);
            _jobs.erase(_jobs.begin() + i);
            Guarded([&] { job.work.get(); });
            Guarded(job.done);
        }
    }

    std::vector<Job> _jobs;
};

PerRun<BackgroundJobs> jobs;

}  // namespace

void RunInBackground(std::function<void()> work, Callback<> done) {
    jobs->Start(std::move(work), std::move(done));
}

}  // namespace keepsake
