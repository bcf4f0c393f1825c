#pragma once

#include <map>
#include <string>

#include "engine/core/Callback.h"
#include "framework/foundation/CorvaneInstance.h"
#include "framework/platform/records/CallBackStatus.h"
#include "runtime/web/DownloadComponent.h"

namespace keepsake {

struct DownloadData {
    int SerialId = 0;
    std::string DownloadUri;
    std::string DownloadPath;
    /// What was there already when the download started.
    int64_t TotalLength = 0;
    int64_t CurrentLength = 0;
    Callback<CallBackStatus, const DownloadData&> Action;
};

/// Downloads single files to the device's shared storage.
class CorvaneDownloadService : public CorvaneInstance<CorvaneDownloadService> {
public:
    void InitData() override;

    /// `action` hears `CALL_START`, any number of `CALL_UPDATE`, then `CALL_SUCCESS` or `CALL_FALIED`. Throws for a
    /// folder or file name that would lead out of the shared storage.
    void AddDownload(std::string_view folder, const std::string& fileName, const std::string& uri, std::any userData,
                     Callback<CallBackStatus, const DownloadData&> action);

private:
    void OnDownloadStart(const DownloadStartEventArgs& event);
    void OnDownloadUpdate(const DownloadUpdateEventArgs& event);
    void OnDownloadSuccess(const DownloadSuccessEventArgs& event);
    void OnDownloadFailure(const DownloadFailureEventArgs& event);
    void Report(const DownloadInfo& event, int64_t DownloadData::*length, CallBackStatus status);

    std::map<int, DownloadData> _downloads;
};

}  // namespace keepsake
