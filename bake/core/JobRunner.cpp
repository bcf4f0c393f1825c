/*
 * Runs the missing jobs on a pool of threads that share one queue. Enqueue fills it before any
 * thread starts, so _seen and _total need no lock; from then on _mutex guards the queue, the
 * failure and the progress count. Jobs run outside the mutex.
 */
#include "bake/core/JobRunner.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_set>

namespace keepsake::bake {

namespace {

class JobRunner {
public:
    JobRunner(const JobCache& cache, const ProgressListener& onProgress) : _cache(cache), _onProgress(onProgress) {}

    void Enqueue(const std::vector<Product>& products) {
        for (const Product& product : products) {
            // A cached product is skipped along with its inputs, which nothing needs then.
            if (!_seen.insert(product.Key()).second || _cache.Has(product)) continue;
            // Inputs are queued ahead of the product that uses them.
            Enqueue(product.Inputs());
            _queue.push_back({product, false});
            ++_total;
        }
    }

    void Run() {
        // hardware_concurrency may return 0 when the count is unknown. With no jobs, no thread
        // starts.
        const size_t count = std::min<size_t>(_total, std::max(1u, std::thread::hardware_concurrency()));
        std::vector<std::jthread> workers;
        for (size_t i = 0; i < count; ++i) workers.emplace_back([this] { Work(); });
        // Destroying the jthreads joins them, so _failure can be read without the lock.
        workers.clear();
        if (_failure) std::rethrow_exception(_failure);
    }

private:
    struct Entry {
        Product product;
        bool wasPutBack;
    };

    std::optional<Entry> Next() {
        const std::scoped_lock lock(_mutex);
        // After a failure the other workers finish their current job and stop here.
        if (_failure || _queue.empty()) return std::nullopt;
        const Entry entry = _queue.front();
        _queue.pop_front();
        return entry;
    }

    void Work() {
        try {
            while (const std::optional<Entry> entry = Next()) Attempt(*entry);
        } catch (...) {
            const std::scoped_lock lock(_mutex);
            if (!_failure) _failure = std::current_exception();
        }
    }

    // A job that would have to wait goes to the back of the queue once, so that the core does other work meanwhile.
    void Attempt(const Entry& entry) {
        // The second attempt waits for the lock, so a job is put back at most once. The worker
        // that put it back asks for another entry itself, so the job is not stranded if the others
        // have left.
        if (entry.wasPutBack) _cache.Make(entry.product);
        const bool isDone = entry.wasPutBack || _cache.TryMake(entry.product);
        const std::scoped_lock lock(_mutex);
        if (!isDone)
            _queue.push_back({entry.product, true});
        else if (_onProgress)
            _onProgress(++_done, _total, entry.product.Label());
    }

    const JobCache& _cache;
    const ProgressListener& _onProgress;
    std::unordered_set<std::string> _seen;
    std::mutex _mutex;
    std::deque<Entry> _queue;
    std::exception_ptr _failure;
    size_t _done = 0;
    size_t _total = 0;
};

}  // namespace

void RunJobs(const std::vector<Product>& wanted, const JobCache& cache, const ProgressListener& onProgress) {
    JobRunner runner(cache, onProgress);
    runner.Enqueue(wanted);
    runner.Run();
}

}  // namespace keepsake::bake
