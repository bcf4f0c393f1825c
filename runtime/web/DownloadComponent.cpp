/*
 * Runs downloads side by side, each held in a map under its serial id, and reports their course as
 * events. AddDownload stores the entry and fires the start event; the callbacks it gives to
 * FileDownload lead to Progress and Finish, which look the entry up by that id.
 */
#include "runtime/web/DownloadComponent.h"

#include "engine/core/Files.h"
#include "engine/net/FileDownload.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "runtime/core/Components.h"
#include "runtime/events/EventComponent.h"

namespace keepsake {

KEEPSAKE_SCRIPT(DownloadComponent);

namespace {

// A file is held in memory until it is whole.
constexpr int64_t MaxFileLength = 256 << 20;

template <class Event>
void Fire(Event event) {
    Components::Get<EventComponent>().Fire(std::move(event));
}

}  // namespace

DownloadComponent::DownloadComponent() = default;
DownloadComponent::~DownloadComponent() = default;

void DownloadComponent::Bind(Binder& layout) {
    Component::Bind(layout);
    layout.Value("timeout", _timeout);
}

int DownloadComponent::AddDownload(const std::string& downloadPath, const std::string& downloadUri, std::any userData) {
    // Raised before use, so the first id is 1 and the default 0 belongs to no download.
    const int serialId = ++_lastSerialId;
    Running& running = _downloads[serialId];
    running.info = {serialId, downloadPath, downloadUri, 0, std::move(userData)};
    running.download = std::make_unique<FileDownload>(
        HttpOptions{.url = downloadUri, .timeout = _timeout, .maxLength = MaxFileLength},
        [downloadPath](const std::string& bytes) { WriteFileDurably(downloadPath, bytes); },
        Callback<std::string>(this, [this, serialId](const std::string& error) { Finish(serialId, error); }),
        Callback<int64_t>(this, [this, serialId](int64_t length) { Progress(serialId, length); }));
    Fire(DownloadStartEventArgs{running.info});
    return serialId;
}

void DownloadComponent::Progress(int serialId, int64_t length) {
    // Throws if the entry is gone, so no progress may arrive after Finish or OnShutdown.
    DownloadInfo& info = _downloads.at(serialId).info;
    info.currentLength = length;
    Fire(DownloadUpdateEventArgs{info});
}

void DownloadComponent::Finish(int serialId, const std::string& error) {
    // Leaves the map before the event is fired, while the extracted node keeps the info alive
    // until the method returns.
    const auto finished = _downloads.extract(serialId);
    if (error.empty())
        Fire(DownloadSuccessEventArgs{finished.mapped().info});
    else
        Fire(DownloadFailureEventArgs{finished.mapped().info, error});
}

void DownloadComponent::OnShutdown() {
    // Drops the unfinished downloads without firing an event for them here.
    _downloads.clear();
}

}  // namespace keepsake
