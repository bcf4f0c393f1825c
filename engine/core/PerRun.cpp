#include "engine/core/PerRun.h"

#include <vector>

namespace keepsake {
namespace {

std::vector<std::function<void()>>& CleanUps() {
    static std::vector<std::function<void()>> cleanUps;
    return cleanUps;
}

}  // namespace

void AtEndOfRun(std::function<void()> cleanUp) {
    CleanUps().push_back(std::move(cleanUp));
}

void EndRun() {
    // One at a time: a destructor may bring another value into being.
    while (!CleanUps().empty()) {
        const auto cleanUp = std::move(CleanUps().back());
        CleanUps().pop_back();
        cleanUp();
    }
}

}  // namespace keepsake
