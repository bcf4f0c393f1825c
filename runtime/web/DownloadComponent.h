#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "runtime/core/Component.h"

namespace keepsake {

class FileDownload;

/// What every download event tells.
struct DownloadInfo {
    int serialId = 0;
    std::string downloadPath;
    std::string downloadUri;
    int64_t currentLength = 0;
    std::any userData;
};

struct DownloadStartEventArgs : DownloadInfo {};
struct DownloadUpdateEventArgs : DownloadInfo {};
struct DownloadSuccessEventArgs : DownloadInfo {};
struct DownloadFailureEventArgs : DownloadInfo {
    std::string errorMessage;
};

/// Downloads single files: a start event, updates, then a success or a failure. The file appears whole or not at all,
/// so a download is never resumed, and a failure leaves an older file as it was.
///
/// In a layout: `timeout`.
class DownloadComponent : public Component {
public:
    DownloadComponent();
    ~DownloadComponent() override;
    void Bind(Binder& layout) override;

    /// Gives the serial id that the events will carry.
    int AddDownload(const std::string& downloadPath, const std::string& downloadUri, std::any userData = {});

private:
    struct Running {
        DownloadInfo info;
        std::unique_ptr<FileDownload> download;
    };

    void OnShutdown() override;
    void Progress(int serialId, int64_t length);
    void Finish(int serialId, const std::string& error);

    float _timeout = 30;
    int _lastSerialId = 0;
    std::map<int, Running> _downloads;
};

}  // namespace keepsake
