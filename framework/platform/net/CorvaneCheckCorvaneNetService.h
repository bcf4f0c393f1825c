#pragma once

#include <string>
#include <vector>

#include "framework/foundation/CorvaneInstance.h"
#include "framework/platform/net/CorvaneNetData.h"

namespace keepsake {

/// Finds out whether the internet can be reached, by fetching the configuration's two probe addresses in turn: yes at
/// the first success, no when each has failed three times.
class CorvaneCheckCorvaneNetService : public CorvaneInstance<CorvaneCheckCorvaneNetService> {
public:
    void InitData() override;

    /// Ignored while a check is running.
    void StartDoCheckNet(Callback<bool> onResult);
    /// Nobody hears the result, though the probes under way run their course.
    void StopCheckNet();

private:
    void DoAddCommand();
    void OnProbeEnded(CallBackStatus status, const CorvaneNetData& probe);
    void Report(bool reachable);

    std::vector<std::string> _checkUrls;
    Callback<bool> _onResult;
    size_t _urlIndex = 0;
    int _failures = 0;
    bool _checking = false;
};

}  // namespace keepsake
