#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bake/core/JobCache.h"

namespace keepsake::bake {

/// Hears of each finished job, one call at a time.
using ProgressListener = std::function<void(size_t done, size_t total, const std::string& label)>;

/// Fills the cache with the wanted products, on all cores. Throws the first failure once running jobs have ended.
void RunJobs(const std::vector<Product>& wanted, const JobCache& cache, const ProgressListener& onProgress);

}  // namespace keepsake::bake
