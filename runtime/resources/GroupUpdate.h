#pragma once

#include <memory>
#include <string>

#include "engine/core/Files.h"
#include "engine/net/FileDownload.h"
#include "runtime/resources/VersionList.h"

namespace keepsake {

/// The download of one group's pack, with its retries and its events. Destroying it stops it.
class GroupUpdate final : public Object {
public:
    static constexpr double SecondsBeforeRetry = 1;

    struct Order {
        ResourceGroup group;
        std::string url;
        Path target;
        int totalRetryCount = 0;
        double timeout = 0;
    };

    /// `done` hears whether the pack is installed, and may destroy the update.
    GroupUpdate(Order order, Callback<bool> done);

private:
    void Attempt();
    void RetryWhenDue();
    void OnProgress(int64_t length);
    void OnDownloaded(const std::string& error);

    Order _order;
    Callback<bool> _done;
    std::unique_ptr<FileDownload> _download;
    int _retryCount = 0;
    double _retryTime = 0;
};

}  // namespace keepsake
