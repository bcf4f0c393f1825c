/*
 * Passes the events of the download component on to the callback given with each download.
 * `AddDownload` files a record under the component's serial id; the handlers find it by that id,
 * and ids without a record are passed over. Success and failure both remove the record, which ends
 * the reports. Without `InitData` no event arrives and no callback runs.
 */
#include "framework/platform/services/CorvaneDownloadService.h"

#include "framework/foundation/CorvaneDebug.h"
#include "framework/foundation/CorvaneFileUtils.h"
#include "framework/platform/CorvaneGameEntryBase.h"
#include "runtime/events/EventComponent.h"

namespace keepsake {

void CorvaneDownloadService::InitData() {
    EventComponent& events = *CorvaneGameEntryBase::Event;
    events.Subscribe(this, &CorvaneDownloadService::OnDownloadStart);
    events.Subscribe(this, &CorvaneDownloadService::OnDownloadUpdate);
    events.Subscribe(this, &CorvaneDownloadService::OnDownloadSuccess);
    events.Subscribe(this, &CorvaneDownloadService::OnDownloadFailure);
}

void CorvaneDownloadService::AddDownload(std::string_view folder, const std::string& fileName, const std::string& uri,
                                         std::any userData, Callback<CallBackStatus, const DownloadData&> action) {
    // Checked before anything starts, so a refused name leaves neither a download nor a record
    // behind.
    if (!IsSafeRelativePath(fileName)) throw std::invalid_argument(Format("'{0}' is not a file name.", fileName));
    const std::string path = CorvaneFileUtils::GetCustomPath(folder) + fileName;
    CorvaneDebug::LogD("path={0}", path);
    const int serialId = CorvaneGameEntryBase::Download->AddDownload(path, uri, std::move(userData));
    _downloads[serialId] = {
        .SerialId = serialId, .DownloadUri = uri, .DownloadPath = path, .Action = std::move(action)};
}

void CorvaneDownloadService::OnDownloadStart(const DownloadStartEventArgs& event) {
    // A download that resumes with 500 bytes on disk gets a `TotalLength` of 500, while
    // `CurrentLength` stays 0 until the first update.
    Report(event, &DownloadData::TotalLength, CallBackStatus::CALL_START);
}

void CorvaneDownloadService::OnDownloadUpdate(const DownloadUpdateEventArgs& event) {
    Report(event, &DownloadData::CurrentLength, CallBackStatus::CALL_UPDATE);
}

void CorvaneDownloadService::OnDownloadSuccess(const DownloadSuccessEventArgs& event) {
    // The report must come before the erase, since it looks the record up in the map.
    Report(event, &DownloadData::CurrentLength, CallBackStatus::CALL_SUCCESS);
    if (_downloads.erase(event.serialId)) CorvaneDebug::LogD("DownloadSuccess={0}", event.downloadUri);
}

void CorvaneDownloadService::OnDownloadFailure(const DownloadFailureEventArgs& event) {
    // Here the record leaves the map first, and the extracted node keeps it alive for the
    // callback.
    const auto download = _downloads.extract(event.serialId);
    if (!download) return;
    CorvaneDebug::LogD(
        "Download failure, download serial id '{0}', download path '{1}', download uri '{2}', error message '{3}'.",
        event.serialId, event.downloadPath, event.downloadUri, event.errorMessage);
    download.mapped().Action(CallBackStatus::CALL_FALIED, download.mapped());
}

// `length` picks the member that receives the event's current length. The callback gets a
// reference into the map, which stays valid even if it adds further downloads.
void CorvaneDownloadService::Report(const DownloadInfo& event, int64_t DownloadData::*length, CallBackStatus status) {
    const auto download = _downloads.find(event.serialId);
    if (download == _downloads.end()) return;
    download->second.*length = event.currentLength;
    download->second.Action(status, download->second);
}

}  // namespace keepsake
